// The game started on a store its player may not write (a file left by a run as another user):
// the windows come up, the player hears once why nothing is kept, and the file stays as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "players/players.h"
#include "players/store_layout.h"
#include "players/store_trouble.h"
#include "players/user_store.h"
#include "players/window/player_window.h"
#include "screen/help_window.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/tests/recording_output.h"

namespace orbelia {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The notices about the store the program shows now.
int StoreNotices(const QString& why) {
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const auto* box = qobject_cast<QMessageBox*>(w);
    if (box && box->isVisible() && box->text().contains(why)) ++shown;
  }
  return shown;
}

// In the child: the program on the read-only store, started, the player changed and the
// program closed. 0 when all went as it should.
int PlayOnTheStore() {
  test::RecordingOutput output;
  Program program(Program::Options{.seed = 3, .soundOutput = &output, .siteAddress = {}});
  program.Start();
  QApplication::processEvents();
  if (!program.playerWindow().isVisible()) return 3;
  const bool english = program.mainWindow().HelpLanguage().value_or(HelpWindow::English());
  const QString why = QString::fromStdString(
      StoreProblemNotice({StoreFailure::kNoRights, ""}, english).substr(0, 30));
  if (StoreNotices(why) != 1) return 4;
  program.players().roster().BtnUPlayClick();
  program.mainWindow().UserChangeRequested();  // "Zmień Gracza": the game is saved
  QApplication::processEvents();
  if (StoreNotices(why) != 1) return 5;  // told once only
  if (!program.players().roster().visible()) return 6;
  program.mainWindow().close();
  QApplication::processEvents();
  return 0;
}

// The child is this test program again, started afresh: a process with threads may not fork
// and go on with Qt.
constexpr const char* kChildHome = "ORBELIA_STORE_NOTICE_HOME";

TEST(StoreNotice, AStoreThePlayerMayNotWriteStartsTheGameAndSaysSoOnce) {
  if (const char* childHome = std::getenv(kChildHome)) {
    const std::string home = childHome;
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    int result = 10;  // an error escaped: the game would have ended
    try {
      result = PlayOnTheStore();
    } catch (...) {
    }
    _exit(result);
  }

  QTemporaryDir home;
  const fs::path config = home.path().toStdString() + "/config";
  const fs::path file = config / "Orbelia" / "orbelia.sqlite";
  {
    // Left by a run as another user: players and their games, in a file only they may write.
    UserStore store(file);
    store.OpenKey(kProgramKey, true)->WriteString("User1Name", "Ala");
    store.OpenKey(kProgramKey, true)->WriteInteger("LastUser", 1);
  }
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(home.path().toStdString(), fs::perms::all);
  fs::permissions(config, fs::perms::all);
  fs::permissions(config / "Orbelia", fs::perms::all);
  const std::string before = FileBytes(file);
  ASSERT_FALSE(before.empty());

  // Everything the child needs is made before the fork: after it, only the exec.
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.push_back(std::string(kChildHome) + "=" + home.path().toStdString());
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string filter =
      "--gtest_filter=StoreNotice.AStoreThePlayerMayNotWriteStartsTheGameAndSaysSoOnce";
  char* argv[] = {self.data(), filter.data(), nullptr};

  const pid_t child = fork();
  if (child == 0) {
    // File modes do not stop root: the child plays as nobody.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    execve(argv[0], argv, envp.data());
    _exit(3);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      FAIL() << "the game did not come up and close within a minute";
    }
    usleep(20000);
  }
  ASSERT_TRUE(WIFEXITED(status)) << "the game ended on signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(FileBytes(file) == before) << "the store file changed";
}

}  // namespace
}  // namespace orbelia
