// Every short sequence of window buttons ends where the player can go on: the player window or
// the settings window is showing, or the board takes a click. The windows are joined here as the
// program joins them, without Qt; the screen tests check those joints on the real windows.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/headless.h"
#include "engine/random.h"
#include "engine/testing/recording_effects.h"
#include "players/player_screen.h"
#include "players/players.h"
#include "players/user_store.h"
#include "session/game_session.h"

namespace orbelia {
namespace {

// The program at start without Qt, its windows joined as the program joins them. The player
// window is the roster; of the settings window only whether it shows matters here.
struct Windows : public PlayerScreen {
  Windows() {
    players = std::make_unique<Players>(session, store);
    session.StartUp();
    roster().PlugScreen(this);
    roster().FormCreate("PLK");
  }
  ~Windows() override { roster().PlugScreen(nullptr); }

  void OpenSettings() override { settingsShow = true; }
  void CloseSettings() {
    settingsShow = false;
    roster().SettingsClosed();
  }
  PlayerRoster& roster() { return players->roster(); }
  bool PlayerShows() { return roster().visible(); }

  // A ball in the middle of the board, clicked: selected or not.
  bool BoardTakesAClick() {
    GameState& s = session.game().state;
    if (s.BoardReady != 1) return false;
    if (!SetBoard(session.game(), std::string(40, '0') + "3" + std::string(40, '0'))) return false;
    const int middle = session.view().CellMiddle(5);
    session.ReleaseOnBoard(middle, middle);
    return s.KulkaAnim.visible && s.KulkaAnim.Tag == CellIndex(5, 5);
  }

  RecordingEffects effects;
  Random random{7};
  GameSession session{effects, random};
  UserStore store;
  std::unique_ptr<Players> players;
  bool settingsShow = false;
};

enum class Where { Main, Player, Settings };

struct Button {
  Where window;
  const char* name;
  void (*press)(Windows&);
};

const Button kButtons[] = {
    {Where::Main, "BtnUserChange", [](Windows& w) { w.roster().BtnUserChangeClick(); }},
    {Where::Main, "BtnSetting", [](Windows& w) { w.settingsShow = true; }},
    {Where::Player, "BtnUser1", [](Windows& w) { w.roster().BtnUserChange(1); }},
    {Where::Player, "BtnUser2", [](Windows& w) { w.roster().BtnUserChange(2); }},
    {Where::Player, "BtnUser3", [](Windows& w) { w.roster().BtnUserChange(3); }},
    {Where::Player, "BtnUser4", [](Windows& w) { w.roster().BtnUserChange(4); }},
    {Where::Player, "BtnUser5", [](Windows& w) { w.roster().BtnUserChange(5); }},
    {Where::Player, "BtnULevel1", [](Windows& w) { w.roster().BtnLevelClick(1); }},
    {Where::Player, "BtnULevel2", [](Windows& w) { w.roster().BtnLevelClick(2); }},
    {Where::Player, "BtnULevel3", [](Windows& w) { w.roster().BtnLevelClick(3); }},
    {Where::Player, "BtnUPlay", [](Windows& w) { w.roster().BtnUPlayClick(); }},
    {Where::Player, "BtnUClose", [](Windows& w) { w.roster().BtnUPlayClick(); }},
    {Where::Player, "BtnUSetting", [](Windows& w) { w.roster().BtnUSettingClick(); }},
    {Where::Settings, "BtnSSave", [](Windows& w) { w.CloseSettings(); }},
    {Where::Settings, "BtnSClose", [](Windows& w) { w.CloseSettings(); }},
};
constexpr int kLongestWalk = 4;

// Only a showing window's buttons can be pressed; the main window always shows.
bool CanPress(Windows& w, const Button& b) {
  return b.window == Where::Main || (b.window == Where::Player && w.PlayerShows()) ||
         (b.window == Where::Settings && w.settingsShow);
}

// Runs `walk` on a fresh program, checks where it ended, then goes on with every press the
// windows showing at its end allow. The walks that end at a dead board go to `dead`.
void Walk(std::vector<int>& walk, std::vector<std::string>& dead, int& walks) {
  std::vector<int> next;
  {
    Windows w;
    for (int i : walk) kButtons[i].press(w);
    ++walks;
    if (int(walk.size()) < kLongestWalk)
      for (int i = 0; i < int(std::size(kButtons)); ++i)
        if (CanPress(w, kButtons[i])) next.push_back(i);
    if (!w.PlayerShows() && !w.settingsShow && !w.BoardTakesAClick()) {
      std::string text = "start";
      for (int i : walk) text += std::string(" > ") + kButtons[i].name;
      dead.push_back(text);
    }
  }
  for (int i : next) {
    walk.push_back(i);
    Walk(walk, dead, walks);
    walk.pop_back();
  }
}

TEST(WindowWalk, EverySequenceOfButtonsEndsAtAWindowOrAPlayableBoard) {
  std::vector<int> walk;
  std::vector<std::string> dead;
  int walks = 0;
  Walk(walk, dead, walks);
  EXPECT_GT(walks, 1000);
  EXPECT_TRUE(dead.empty()) << dead.size() << " of " << walks << " walks end at a dead board, e.g. "
                            << dead.front();
}

}  // namespace
}  // namespace orbelia
