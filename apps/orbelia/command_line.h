// The game's command line, read before any window exists so that --help, --version and a wrong
// option answer without a display.
#pragma once

#include <QString>
#include <QStringList>

namespace orbelia {

struct GameCommandLine {
  enum class Action { Play, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Play;
  QString text;  // the help, the version line or the reason for refusing
  QString dumpFile;
  QString skin;
  QString scoreService;  // empty: the store's or the built-in address
};

// `arguments` as main() received them, the program's name first. The application name and
// version must be set already: the help and version texts show them.
GameCommandLine ReadGameCommandLine(const QStringList& arguments);

}  // namespace orbelia
