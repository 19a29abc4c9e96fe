// The skin editor. `--help` and `--version` answer without opening a window; a wrong option is
// refused with exit status 2.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPalette>
#include <QToolTip>
#include <cstdio>

#include "apps/desktop_platform.h"
#include "apps/qt_options.h"
#include "editor/skin_editor_window.h"
#include "skins/data_folders.h"

namespace {

constexpr const char* kVersion = "1.0";

// Answers --help, --version and wrong options; true when the editor should start.
bool ReadCommandLine(int argc, char** argv, int& status) {
  // No application object exists yet, so the list comes from argv; argv[0] stays in because
  // parse() skips the first entry.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  // Qt's own options are commonly written with one dash: read as a long option, "-platform xcb"
  // sets platform to xcb instead of being split into p, l, a and so on.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "Orbelia skin editor: move and dress the game's controls, save them as a skin."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  orbelia::AcceptQtOptions(parser);
  status = 0;
  // Errors are tested before --help, so "skinmaker --help extra" gives status 2, not the help
  // text.
  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    const QString reason =
        parser.positionalArguments().isEmpty()
            ? parser.errorText()
            : QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    std::fprintf(stderr, "skinmaker: %s\nTry 'skinmaker --help' for more information.\n",
                 qPrintable(reason));
    status = 2;
    return false;
  }
  // addHelpOption() registers help-all as well but returns only the help option, so this one is
  // asked for by name.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    QString text = parser.helpText();
    // helpText() writes this placeholder while there is no application object to take the
    // program's name from.
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("skinmaker"));
    text += QStringLiteral(
        "\nSkins are listed from the shipped skins folder and from\n"
        "$XDG_DATA_HOME/Orbelia/Skins, where the editor saves them.\n");
    std::fputs(qPrintable(text), stdout);
    return false;
  }
  if (parser.isSet(version)) {
    std::printf("skinmaker %s\n", kVersion);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("skinmaker"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  int status = 0;
  // False with status 0 means help or version was printed, which counts as success.
  if (!ReadCommandLine(argc, argv, status)) return status;

  // The platform plugin is picked while QApplication is constructed, so this must come first; the
  // result is kept for the call just after.
  const bool xwayland = orbelia::PreferXWayland();
  QApplication app(argc, argv);
  orbelia::ForgetPreferredPlatform(xwayland);
  QApplication::setApplicationDisplayName(QStringLiteral("Orbelia - skinmaker 1.0"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ORBELIA_SKINMAKER_ID));
  // Tooltips in the pale yellow of a balloon.
  QPalette tips = QToolTip::palette();
  tips.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
  tips.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(tips);

  orbelia::editor::SkinEditorWindow::Folders folders;
  folders.skinRoots = {
      QDir(orbelia::ShippedDataFolder(QStringLiteral("Skins"))).absolutePath().toStdString(),
      orbelia::PlayerDataFolder(QStringLiteral("Skins")).toStdString()};
  // Skins are saved in the last root, so the player's folder must stay at the end of the list.
  folders.saveRoot = folders.skinRoots.back();
  orbelia::editor::SkinEditorWindow window(folders);
  window.show();
  return app.exec();
}
