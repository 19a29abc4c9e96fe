// The game. `--dump-controls FILE [--apply-skin NAME]` starts it as usual, applies the skin as a
// choice in the skin list would, writes its windows' controls to FILE as JSON and quits.
// `--help` and `--version` answer without opening a window.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "apps/desktop_platform.h"
#include "apps/orbelia/command_line.h"
#include "apps/orbelia/early_font_config.h"
#include "apps/orbelia/early_session_bus.h"
#include "players/store_opening.h"
#include "screen/app_setup.h"
#include "screen/control_dump.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/skin_read_ahead.h"
#include "screen/start_phases.h"
#include "skins/apply/skin_messages.h"

namespace {

// Returns the exit status: 1 if the file cannot be opened, otherwise 0. An unknown skin or one
// that fails to apply does not stop the dump; the reason goes into the JSON under "error", so a
// reader has to look there as well as at the status.
int DumpControls(orbelia::Program& program, const QString& file, const QString& skin) {
  nlohmann::json dump;
  QString error;
  if (!skin.isEmpty()) {
    const int index = program.SkinIndexOf(skin);
    error = index < 0 ? QStringLiteral("No skin named %1").arg(skin) : program.ApplySkin(index);
  }
  // Taken after the skin is applied, so that the controls are written as the skin left them.
  dump =
      orbelia::DumpControls(program.mainWindow(), program.playerWindow(), program.settingsWindow(),
                            program.messages(), program.game().view.CellSize);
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
  orbelia::MarkStartPhase("program loaded");
  QCoreApplication::setApplicationName(QStringLiteral("orbelia"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(orbelia::kVersion));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const orbelia::GameCommandLine line = orbelia::ReadGameCommandLine(arguments);
  switch (line.action) {
    case orbelia::GameCommandLine::Action::ShowHelp:
    case orbelia::GameCommandLine::Action::ShowVersion:
      std::fputs(qPrintable(line.text), stdout);
      return 0;
    case orbelia::GameCommandLine::Action::Refuse:
      std::fprintf(stderr, "orbelia: %s\nTry 'orbelia --help' for more information.\n",
                   qPrintable(line.text));
      return 2;
    case orbelia::GameCommandLine::Action::Play:
      break;
  }

  orbelia::PreferSocketImageTransfer();
  std::error_code ignored;
  const bool xwayland = orbelia::PreferXWayland();
  std::optional<orbelia::EarlyFontConfig> fonts(std::in_place);
  // The store opens while the toolkit starts, and the moment it is open the last player's skin
  // starts being read: its backgrounds are the longest wait on the way to the first window.
  auto skinAhead = std::make_shared<std::unique_ptr<orbelia::SkinReadAhead>>();
  const QString programFolder = QString::fromStdString(
      std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path());
  auto store = std::make_shared<std::future<orbelia::OpenedStore>>(
      orbelia::OpenUserStoreEarly([skinAhead, programFolder](orbelia::UserStore& opened) {
        *skinAhead = orbelia::Program::ReadLastSkinEarly(opened, programFolder);
      }));
  QApplication app(argc, argv);
  const orbelia::EarlySessionBus bus;
  fonts.reset();
  orbelia::ForgetPreferredPlatform(xwayland);
  orbelia::MarkStartPhase("application");
  // Lets the desktop match the windows to the installed launcher and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(ORBELIA_APP_ID));
  orbelia::Program::Options options;
  options.scoreService = line.scoreService.toStdString();
  options.openStore = [store] { return store->get(); };
  // Filled before the store was handed over.
  options.readAhead = [skinAhead] { return std::move(*skinAhead); };
  orbelia::Program program(options);
  program.Start();
  if (!line.dumpFile.isEmpty()) return DumpControls(program, line.dumpFile, line.skin);
  return app.exec();
}
