/*
 * Turns the program's arguments into one action, with either the text to print or the options for
 * play. The options are declared first, then the list is parsed once and the outcomes are tried in
 * a fixed order: parse error, help, version, stray argument, play. It prints nothing and never
 * exits, leaving both to the caller.
 */
#include "apps/orbelia/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "apps/qt_options.h"

namespace orbelia {

GameCommandLine ReadGameCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's options take one dash ("-platform offscreen"); ours take two.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral("Orbelia: move the balls, make lines of five."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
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
  // Must come before parsing, or options meant for Qt would be refused as unknown.
  AcceptQtOptions(parser);

  GameCommandLine line;
  // parse() only reports failure, whereas process() would print and end the program itself.
  if (!parser.parse(arguments)) {
    line.action = GameCommandLine::Action::Refuse;
    // Help is tested before the version and stray arguments, so `--help --version x` shows the
    // help.
    line.text = parser.errorText();
  } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    line.action = GameCommandLine::Action::ShowHelp;
    line.text = parser.helpText();
    // With no application object yet Qt cannot name the program in the usage line.
    line.text.replace(QStringLiteral("<executable_name>"), QCoreApplication::applicationName());
  } else if (parser.isSet(version)) {
    line.action = GameCommandLine::Action::ShowVersion;
    line.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                QCoreApplication::applicationVersion() + QLatin1Char('\n');
  } else if (!parser.positionalArguments().isEmpty()) {
    line.action = GameCommandLine::Action::Refuse;
    line.text =
        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  } else {
    // An option that was not given yields an empty string, which the caller reads as not set.
    line.dumpFile = parser.value(dump);
    line.skin = parser.value(skin);
    line.scoreService = parser.value(service);
  }
  return line;
}

}  // namespace orbelia
