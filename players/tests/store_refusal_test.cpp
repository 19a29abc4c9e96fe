// A store that refuses to write never ends the game: the player window's clicks, a finished
// game's result and the close go on in memory, the player is told once why nothing is kept,
// the file stays as it was, and a later save that can write does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "players/saved_game_codec.h"
#include "players/tests/players_fixture.h"
#include "players/tests/run_without_root.h"
#include "players/tests/store_temp_dir.h"

namespace orbelia {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kPlayed =
    "1200000000"
    "0000300000"
    "0000000040"
    "0000000000";

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoreRefusalTest : public PlayersTest {
 protected:
  void OpenFile(std::chrono::milliseconds patience = UserStore::kBusyTimeout) {
    players.reset();
    store = std::make_unique<UserStore>(file, patience);
    Attach();
  }
  // The board as player 1's saved game holds it.
  std::string StoredBoard() {
    const std::string codes = CodesOfStoredText(Key(1).ReadString("SaveP")).value_or("");
    std::string board;
    for (const char code : codes) board += char('0' + DecodeSmall(code));
    return board;
  }
  void Play(const char* cells) {
    std::string board = cells;
    board.resize(kCellCount, '0');
    ASSERT_TRUE(SetBoard(session.game(), board));
  }

  testing::StoreTempDir dir;
  fs::path file = dir.path() / "orbelia.sqlite";
};

TEST_F(StoreRefusalTest, AFileThePlayerMayNotWriteLeavesTheGameGoingAndIsLeftAsItWas) {
  // Player 1's game, saved by a run as another user; the file is the player's to read only.
  OpenFile();
  roster().FormCreate("PLK");
  roster().BtnUserChangeClick();
  const std::string saved = BoardString(session.game());
  players.reset();
  store.reset();
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir.path(), fs::perms::all);
  const std::string before = FileBytes(file);

  EXPECT_TRUE(testing::RunWithoutRoot([&] {
    OpenFile();
    roster().FormCreate("PLK");  // the names are written at once: refused
    if (BoardString(session.game()) != saved) return false;
    Play(kPlayed);
    const std::string played = BoardString(session.game());
    roster().BtnUserChangeClick();  // "Zmień Gracza" saves: refused
    roster().BtnUPlayClick();       // the game goes on as it was, not as the file has it
    if (BoardString(session.game()) != played) return false;
    Record(5000);               // a finished game's result
    roster().BtnLevelClick(2);  // a new Training game, saved
    roster().BtnUserChange(3);  // a new player, saved
    if (roster().slot() != 3 || Balls() == 0) return false;
    roster().ProgramClose();
    // One notice, saying why.
    const std::optional<StoreProblem> notice = players->trouble().TakeNotice();
    return notice && notice->failure == StoreFailure::kNoRights &&
           !players->trouble().TakeNotice() && players->trouble().failed();
  }));
  EXPECT_EQ(FileBytes(file), before);
}

TEST_F(StoreRefusalTest, ASaveRefusedWhileAnotherProgramHoldsTheFileIsMadeByTheNextSave) {
  OpenFile(50ms);
  roster().FormCreate("PLK");
  Play(kPlayed);
  const std::string played = BoardString(session.game());
  {
    // Another program in the middle of a long save.
    UserStore other(file);
    StoreTransaction holding(other);
    roster().BtnUserChangeClick();
    const std::optional<StoreProblem> notice = players->trouble().TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->failure, StoreFailure::kBusy);
    EXPECT_NE(StoredBoard(), played);
  }
  roster().BtnUPlayClick();
  EXPECT_EQ(BoardString(session.game()), played);
  roster().BtnUserChangeClick();
  EXPECT_EQ(StoredBoard(), played);
  EXPECT_FALSE(players->trouble().TakeNotice().has_value()) << "the player was told once";
}

TEST_F(StoreRefusalTest, ASaveTheDiskRefusesIsMadeOnceItTakesWritesAgain) {
  OpenFile();
  roster().FormCreate("PLK");
  Play(kPlayed);
  const std::string played = BoardString(session.game());
  // A child, so that the limit on file sizes stays there: no file may grow (the disk reports
  // a write error, much as a full disk does).
  EXPECT_TRUE(testing::RunInChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    roster().BtnUserChangeClick();
    const std::optional<StoreProblem> notice = players->trouble().TakeNotice();
    setrlimit(RLIMIT_FSIZE, &limit);
    if (!notice) return false;
    roster().BtnUPlayClick();
    if (BoardString(session.game()) != played) return false;
    roster().BtnUserChangeClick();
    return StoredBoard() == played;
  }));
}

TEST(StoreProblemNotice, SaysWhyInTheWindowsLanguage) {
  const StoreProblem readOnly{StoreFailure::kNoRights, "attempt to write a readonly database"};
  EXPECT_NE(StoreProblemNotice(readOnly, false).find("brak prawa zapisu"), std::string::npos);
  EXPECT_NE(StoreProblemNotice(readOnly, true).find("may not write"), std::string::npos);
  EXPECT_NE(StoreProblemNotice({StoreFailure::kDiskFull, ""}, true).find("disk is full"),
            std::string::npos);
  EXPECT_NE(StoreProblemNotice({StoreFailure::kBusy, ""}, false).find("inny program"),
            std::string::npos);
}

}  // namespace
}  // namespace orbelia
