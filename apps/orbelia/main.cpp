// The game. `--dump-controls FILE [--apply-skin NAME]` starts it as usual, applies the skin as a
// choice in the skin list would, writes its windows' controls to FILE as JSON and quits.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "control_dump.h"
#include "main_window.h"
#include "program.h"
#include "skin_messages.h"

namespace {

int DumpControls(orbelia::Program& program, const QString& file, const QString& skin) {
  nlohmann::json dump;
  QString error;
  if (!skin.isEmpty()) {
    const int index = program.SkinIndexOf(skin);
    error = index < 0 ? QStringLiteral("No skin named %1").arg(skin) : program.ApplySkin(index);
  }
  dump =
      orbelia::DumpControls(program.mainWindow(), program.playerWindow(), program.settingsWindow(),
                            program.messages(), program.game().state.CellSize);
  if (!error.isEmpty()) dump["error"] = error.toStdString();
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "orbelia: cannot write %s\n", qPrintable(file));
    return 1;
  }
  out.write(QByteArray::fromStdString(dump.dump()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Orbelia: move the balls, make lines of five."));
  const QCommandLineOption dump(
      QStringLiteral("dump-controls"),
      QStringLiteral("Write the windows' controls as JSON to FILE and quit."),
      QStringLiteral("FILE"));
  const QCommandLineOption skin(QStringLiteral("apply-skin"),
                                QStringLiteral("With --dump-controls: apply skin NAME first."),
                                QStringLiteral("NAME"));
  const QCommandLineOption service(QStringLiteral("score-service"),
                                   QStringLiteral("The score service's address (scheme and host)."),
                                   QStringLiteral("URL"));
  parser.addOption(dump);
  parser.addOption(skin);
  parser.addOption(service);
  parser.process(app);

  orbelia::Program::Options options;
  options.scoreService = parser.value(service).toStdString();
  orbelia::Program program(options);
  program.Start();
  if (parser.isSet(dump)) return DumpControls(program, parser.value(dump), parser.value(skin));
  return app.exec();
}
