// Qt's own command-line options, which QApplication takes off the command line later: a program
// reading its options before any window accepts them so that they do not count as wrong, hidden
// because Qt documents them.
#pragma once

#include <QCommandLineParser>

namespace orbelia {

inline void AcceptQtOptions(QCommandLineParser& parser) {
  for (const char* name : {"platform", "platformtheme", "display", "style", "stylesheet",
                           "qwindowgeometry", "geometry", "qwindowtitle", "title"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  QCommandLineOption reverse(QStringLiteral("reverse"));
  reverse.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(reverse);
}

}  // namespace orbelia
