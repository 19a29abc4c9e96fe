#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/testing/recording_effects.h"
#include "session/game_session.h"

namespace orbelia {
namespace {

class CountingView : public SessionView {
 public:
  void StateChanged() override { ++changes; }
  int changes = 0;
};

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() : random(99), session(effects, random) {
    session.AddView(view);
    session.StartUp();
    view.changes = 0;
  }
  ~SessionTest() override { session.RemoveView(view); }

  int Balls() const {
    int n = 0;
    for (int i = 1; i <= kCellCount; ++i) n += session.state().BoardGrid[i].color > 0;
    return n;
  }
  void ExpectConsistentBoard() const {
    const GameState& s = session.state();
    for (int i = 1; i <= kCellCount; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(s.ColorGrid[CellColumn(i)][CellRow(i)], s.BoardGrid[i].color);
      EXPECT_EQ(s.BoardGrid[i].marked, 0);
      EXPECT_EQ(s.BoardGrid[i].vanishSize, 0);
    }
  }

  RecordingEffects effects;
  Random random;
  GameSession session;
  CountingView view;
};

// A name found twice, or two entries driving one field, would send a tick or a click to the
// wrong part of the rules.
TEST_F(SessionTest, EveryTimerAndButtonIsFoundByItsNameAndOwnsItsField) {
  // Member pointers have no order, only equality: a list stands in for a set.
  std::vector<TimerState GameState::*> timerFields;
  for (const SessionTimer& t : GameSession::Timers()) {
    EXPECT_EQ(GameSession::FindTimer(t.name), &t);
    EXPECT_EQ(std::count(timerFields.begin(), timerFields.end(), t.state), 0) << t.name;
    timerFields.push_back(t.state);
  }
  std::vector<ButtonState GameState::*> buttonFields;
  for (const SessionButton& b : GameSession::Buttons()) {
    EXPECT_EQ(GameSession::FindButton(b.name), &b);
    if (!b.state) continue;
    EXPECT_EQ(std::count(buttonFields.begin(), buttonFields.end(), b.state), 0) << b.name;
    buttonFields.push_back(b.state);
  }
  EXPECT_EQ(GameSession::FindTimer("Timer"), nullptr);
  EXPECT_EQ(GameSession::FindButton("Bonus"), nullptr);
}

TEST_F(SessionTest, RefusedInputChangesNothingAndTellsNoView) {
  const GameState before = session.state();
  EXPECT_FALSE(session.Press("NoSuchButton"));
  EXPECT_FALSE(session.Tick("NoSuchTimer"));
  EXPECT_FALSE(session.Press("Bonus2")) << "a disabled bonus takes no click";
  EXPECT_FALSE(session.ButtonDown("Bonus2"));
  EXPECT_FALSE(session.ClickCell(0, 5));
  EXPECT_FALSE(session.ClickCell(5, 10));
  EXPECT_EQ(view.changes, 0);
  EXPECT_TRUE(effects.sounds.empty());
  EXPECT_EQ(BoardString(session.game()), [&] {
    std::string out(kCellCount, '0');
    for (int i = 1; i <= kCellCount; ++i) out[i - 1] = char('0' + before.BoardGrid[i].color);
    return out;
  }());
}

TEST_F(SessionTest, AcceptedInputTellsTheViews) {
  ASSERT_TRUE(SetBoard(session.game(), std::string(kCellCount - 1, '0') + "3"));
  EXPECT_TRUE(session.ClickCell(9, 9));
  EXPECT_EQ(session.state().KulkaAnim.Tag, 81);
  EXPECT_TRUE(session.Key(U'f'));
  EXPECT_TRUE(session.Press("BtnLevel3"));
  EXPECT_EQ(session.state().ColorCount, 3);
  EXPECT_EQ(view.changes, 3);
}

TEST_F(SessionTest, ButtonDownPlaysThePressSoundOfAnEnabledBonus) {
  session.game().state.SuperBonus.enabled = true;
  session.game().state.Bonus2.enabled = true;
  EXPECT_TRUE(session.ButtonDown("SuperBonus"));
  EXPECT_TRUE(session.ButtonDown("Bonus2"));
  EXPECT_TRUE(session.ButtonDown("BtnRestart"));
  EXPECT_EQ(effects.sounds, (std::vector<std::string>{"SoundBonus", "SoundClickBonus"}));
}

TEST_F(SessionTest, BombButtonArmsAndDisarmsFromTheModelNotTheButton) {
  GameState& s = session.game().state;
  ASSERT_TRUE(SetBoard(session.game(), "1" + std::string(kCellCount - 1, '0')));
  s.BonusBomba.enabled = true;
  s.BonusBomba.Tag = 5;
  // Whatever the button shows, the first click arms and the bomb is held down.
  s.BonusBomba.down = true;
  ASSERT_TRUE(session.Press("BonusBomba"));
  EXPECT_TRUE(s.BombArmed);
  EXPECT_TRUE(s.BonusBomba.down);
  EXPECT_EQ(s.BBWybKolor.Tag, 1);
  EXPECT_TRUE(session.ClickCell(5, 5));
  EXPECT_FALSE(s.BombArmed);
  EXPECT_FALSE(s.BonusBomba.down);
}

// A tick that arrives while a long effect lets events run: the Training clock runs out in the
// middle of the bomb's blast. The new game must start clean: no points of the old game's blast,
// no strikes over the new board, and the window takes input again.
TEST_F(SessionTest, TrainingClockEndDuringABlastStartsACleanGame) {
  GameState& s = session.game().state;
  ASSERT_TRUE(session.Press("BtnLevel2"));
  // A row and a column of 1s through the centre, other colours elsewhere.
  std::string board(kCellCount, '2');
  for (int c = 1; c <= 9; ++c) board[CellIndex(c, 5) - 1] = '1';
  for (int r = 1; r <= 9; ++r) board[CellIndex(5, r) - 1] = '1';
  ASSERT_TRUE(SetBoard(session.game(), board));
  s.BonusBomba.enabled = true;
  s.BonusBomba.Tag = 9;
  random.Script({0});  // the bomb's colour: 1
  ASSERT_TRUE(session.Press("BonusBomba"));
  ASSERT_TRUE(s.BombArmed);
  s.TimerTrening.Tag = 1;

  int pumps = 0;
  bool refusedInside = false;
  effects.onProcessMessages = [&] {
    if (++pumps != 2) return;
    // Input from anywhere is refused while the blast runs; the clock still ticks.
    refusedInside = !session.ClickCell(1, 1) && !session.Press("BtnRestart");
    EXPECT_TRUE(session.Tick("TimerTrening"));
  };
  effects.enabledChanges.clear();
  ASSERT_TRUE(session.ClickCell(5, 5));
  effects.onProcessMessages = nullptr;

  EXPECT_TRUE(refusedInside);
  EXPECT_EQ(s.score(), 0);
  EXPECT_EQ(session.view().ScoreCaption, "0");
  EXPECT_EQ(s.TimerTrening.Tag, 600);
  EXPECT_TRUE(s.MainWindowEnabled);
  EXPECT_FALSE(session.Busy());
  ASSERT_FALSE(effects.enabledChanges.empty());
  EXPECT_TRUE(effects.enabledChanges.back());
  ASSERT_TRUE(Settle(session.game()));
  EXPECT_EQ(Balls(), 3) << "the new deal only";
  ExpectConsistentBoard();
  EXPECT_EQ(s.score(), 0);
}

// The same blast left alone scores its reach.
TEST_F(SessionTest, ABlastLeftAloneScoresItsReach) {
  GameState& s = session.game().state;
  std::string board(kCellCount, '2');
  for (int c = 1; c <= 9; ++c) board[CellIndex(c, 5) - 1] = '1';
  ASSERT_TRUE(SetBoard(session.game(), board));
  s.BonusBomba.enabled = true;
  s.BonusBomba.Tag = 9;
  random.Script({0});
  ASSERT_TRUE(session.Press("BonusBomba"));
  ASSERT_TRUE(session.ClickCell(5, 5));
  EXPECT_EQ(s.score(), 40);
  EXPECT_TRUE(s.MainWindowEnabled);
}

// Input waits for the blast, by whichever way it comes in: the session's own doors and the entry
// points of the game and the panel behind them. A ball sent off while the blast let events run
// was struck on its way; it vanished mid-segment and the board waited for it until the next game.
TEST_F(SessionTest, InputWaitsForTheBlastByEveryWayIn) {
  GameState& s = session.game().state;
  // Cell (6, 1), beside the selected ball, as a click and as a release at its pixels.
  const int x = 5 * session.view().CellSize + kBoardMargin + 1, y = kBoardMargin + 1;
  struct Case {
    const char* name;
    std::function<bool()> click;  // false when refused
  };
  const Case cases[] = {
      {"ClickCell", [&] { return session.ClickCell(6, 1); }},
      {"ReleaseOnBoard", [&] { return session.ReleaseOnBoard(x, y); }},
      {"Game::DXDrawMouseUp",
       [&] {
         session.game().DXDrawMouseUp(x, y);
         return s.TimerRuch.enabled;
       }},
      {"Game::SpeedButtonClick",
       [&] {
         s.ClickedCell = {6, 1};
         session.game().SpeedButtonClick();
         return s.TimerRuch.enabled;
       }},
      // The bonus buttons' clicks behind Press: an undo would put the board back under the blast.
      {"BonusPanel::Bonus9Click",
       [&] {
         s.Bonus9.enabled = true;
         session.bonusPanel().Bonus9Click();
         return !s.Bonus9.enabled;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SetBoard(session.game(), "00001" + std::string(67, '0') + std::string(9, '2')));
    session.bonusPanel().ResetBonuses();
    session.bonusPanel().ZapiszCofnij();
    session.bonusPanel().ZmienBonusBomba(9);
    session.game().SetScore(0);
    ASSERT_TRUE(session.ClickCell(5, 1));  // selected before the bomb is armed
    random.Script({0});                    // the bomb's colour: 1
    ASSERT_TRUE(session.Press("BonusBomba"));

    int pumps = 0;
    bool taken = false;
    effects.onProcessMessages = [&] {
      if (++pumps == 1) taken = c.click();
    };
    ASSERT_TRUE(session.ClickCell(5, 5));  // reach 4: the last step strikes (5, 1)
    effects.onProcessMessages = nullptr;

    ASSERT_GT(pumps, 0);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(s.TimerRuch.enabled);
    EXPECT_EQ(s.BoardReady, 1);
    EXPECT_EQ(s.score(), 40);
    ASSERT_TRUE(Settle(session.game()));
    EXPECT_EQ(BoardString(session.game()), std::string(72, '0') + std::string(9, '2'));
    ExpectConsistentBoard();
    EXPECT_TRUE(session.ClickCell(1, 9)) << "the board takes clicks again";
    EXPECT_EQ(s.KulkaAnim.Tag, CellIndex(1, 9));
  }
}

// Only a running timer ticks. A stopped one's tick, such as the window's timer firing just after
// the rules stopped it, is ignored: it would reach states the game cannot (the travel timer at
// rest places the announced balls, the Training clock on Normal deals a new game).
TEST_F(SessionTest, AStoppedTimerDoesNotTick) {
  GameState& s = session.game().state;
  ASSERT_TRUE(SetBoard(session.game(), "1" + std::string(kCellCount - 1, '0')));
  ASSERT_TRUE(session.ClickCell(1, 1));
  ASSERT_TRUE(session.ClickCell(2, 1));
  ASSERT_TRUE(Settle(session.game()));
  const std::string board = BoardString(session.game());
  const int next[] = {s.KNew1.Tag, s.KNew2.Tag, s.KNew3.Tag};
  effects.sounds.clear();
  view.changes = 0;
  for (const SessionTimer& t : GameSession::Timers()) {
    SCOPED_TRACE(t.name);
    ASSERT_FALSE((s.*t.state).enabled);
    const TimerState timer = s.*t.state;
    EXPECT_FALSE(session.Tick(t.name));
    EXPECT_EQ(s.*t.state, timer);
    EXPECT_EQ(BoardString(session.game()), board);
    EXPECT_EQ((std::vector<int>{s.KNew1.Tag, s.KNew2.Tag, s.KNew3.Tag}),
              (std::vector<int>(std::begin(next), std::end(next))));
    EXPECT_EQ(session.view().PanelCaptions.Bonus1, "?");
  }
  EXPECT_EQ(view.changes, 0);
  EXPECT_TRUE(effects.sounds.empty());

  s.TimerTrening = {true, 1000, 600};
  EXPECT_TRUE(session.Tick("TimerTrening")) << "a running timer ticks";
  EXPECT_EQ(s.TimerTrening.Tag, 599);
  EXPECT_EQ(view.changes, 1);
}

// The keyboard's board cursor: shown on the centre by the first arrow, moved a cell by the next
// ones and held at the edges; Space acts on its cell as a click does; a mouse click hides it.
TEST_F(SessionTest, KeyCursorPointsAndActsLikeAClick) {
  const KeyCursorState& k = session.view().KeyCursor;
  ASSERT_FALSE(k.visible);
  ASSERT_FALSE(session.ActOnKeyCursor());  // nothing to act on while hidden

  const struct {
    int dCol, dRow;
    int col, row;
  } steps[] = {{-1, 0, 5, 5}, {-1, 0, 4, 5}, {0, 1, 4, 6}, {9, 0, 9, 6}, {0, -9, 9, 1}};
  for (const auto& step : steps) {
    EXPECT_TRUE(session.MoveKeyCursor(step.dCol, step.dRow));
    EXPECT_TRUE(k.visible);
    EXPECT_EQ(k.col, step.col);
    EXPECT_EQ(k.row, step.row);
  }

  ASSERT_TRUE(SetBoard(session.game(),
                       "000000000"
                       "000000000"
                       "000000000"
                       "000000000"
                       "000020000"
                       "000000000"
                       "000000000"
                       "000000000"
                       "000000000"));
  session.MoveKeyCursor(-4, 4);  // to the ball at (5, 5)
  ASSERT_EQ(k.col, 5);
  ASSERT_EQ(k.row, 5);
  view.changes = 0;
  EXPECT_TRUE(session.ActOnKeyCursor());
  EXPECT_TRUE(session.state().KulkaAnim.visible);
  EXPECT_EQ(session.state().KulkaAnim.Tag, CellIndex(5, 5));
  EXPECT_GT(view.changes, 0);
  EXPECT_TRUE(k.visible);  // acting keeps it

  EXPECT_TRUE(session.ClickCell(5, 5));  // the mouse takes over
  EXPECT_FALSE(k.visible);
  session.MoveKeyCursor(1, 0);
  EXPECT_TRUE(k.visible);
  session.ReleaseOnBoard(kBoardMargin + 1, kBoardMargin + 1);
  EXPECT_FALSE(k.visible);
}

// The cursor is drawn with the frame, on its cell, and nowhere while hidden.
TEST_F(SessionTest, KeyCursorIsPartOfTheFrame) {
  session.Frame();
  EXPECT_EQ(session.game().lastFrame().cursorCell, 0);
  session.MoveKeyCursor(1, 0);
  session.MoveKeyCursor(1, 0);
  session.Frame();
  EXPECT_EQ(session.game().lastFrame().cursorCell, CellIndex(6, 5));
}

// A full board with no two neighbours of one colour in any direction: no line anywhere.
std::string FullBoardWithoutLines() {
  std::string cells;
  for (int row = 1; row <= kBoardSide; ++row)
    for (int col = 1; col <= kBoardSide; ++col) cells += char('1' + (col + 2 * row) % 7);
  return cells;
}

int FirstBall(const GameState& s) {
  for (int i = 1; i <= kCellCount; ++i)
    if (s.BoardGrid[i].color > 0) return i;
  return 0;
}

// A game that ends on its own leaves its card over the new board. The first click or key only
// takes it away; a button press takes it away and acts; a new game asked for shows no card.
TEST_F(SessionTest, TheGameOverCardTakesTheFirstClickOrKeyOnly) {
  Game& game = session.game();
  const GameState& s = session.state();
  const auto fillTheBoard = [&] {
    ASSERT_TRUE(SetBoard(game, FullBoardWithoutLines()));
    game.SetScore(340);
    game.Nastepne();
    ASSERT_TRUE(session.view().GameOver.visible);
    ASSERT_EQ(session.view().GameOver.score, 340);
    ASSERT_EQ(s.score(), 0);  // the new game is already there beneath
  };

  fillTheBoard();
  const int ball = FirstBall(s);
  ASSERT_GT(ball, 0);
  const int changes = view.changes;
  EXPECT_TRUE(session.ClickCell(CellColumn(ball), CellRow(ball)));
  EXPECT_FALSE(session.view().GameOver.visible);
  EXPECT_FALSE(s.KulkaAnim.visible);
  EXPECT_GT(view.changes, changes);
  EXPECT_TRUE(session.ClickCell(CellColumn(ball), CellRow(ball)));
  EXPECT_TRUE(s.KulkaAnim.visible);

  fillTheBoard();
  EXPECT_TRUE(session.Key(U'f'));
  EXPECT_FALSE(session.view().GameOver.visible);
  EXPECT_EQ(session.view().ShowFps, 0);

  fillTheBoard();
  EXPECT_TRUE(session.MoveKeyCursor(1, 0));
  EXPECT_FALSE(session.view().GameOver.visible);
  EXPECT_FALSE(session.view().KeyCursor.visible);

  fillTheBoard();
  const Point clicked = s.ClickedCell;
  EXPECT_TRUE(session.ReleaseOnBoard(100, 100));
  EXPECT_FALSE(session.view().GameOver.visible);
  EXPECT_EQ(s.ClickedCell, clicked);

  fillTheBoard();
  const uint32_t games = s.GameNumber;
  EXPECT_TRUE(session.Press("BtnRestart"));
  EXPECT_EQ(s.GameNumber, games + 1);
  EXPECT_FALSE(session.view().GameOver.visible);
  EXPECT_FALSE(session.DismissGameOver());
}

// The Training clock running out ends the game too: its card shows over the new Training game,
// whose clock runs beneath it.
TEST_F(SessionTest, TheTrainingClockRunningOutShowsTheCard) {
  ASSERT_TRUE(session.Press("BtnLevel2"));
  session.game().SetScore(55);
  for (int i = 0; i < 600; ++i) ASSERT_TRUE(session.Tick("TimerTrening"));
  const GameState& s = session.state();
  EXPECT_TRUE(session.view().GameOver.visible);
  EXPECT_EQ(session.view().GameOver.score, 55);
  EXPECT_EQ(session.view().GameOver.level, 1);
  EXPECT_TRUE(session.Tick("TimerTrening"));
  EXPECT_EQ(s.TimerTrening.Tag, 599);
}

// A refused target flashes for 0.6 s at 50 frames/s; the line that says why stays up longer,
// then goes by itself.
TEST_F(SessionTest, ARefusedMoveShowsLongEnoughToBeSeen) {
  ASSERT_TRUE(SetBoard(session.game(),
                       "100000000"
                       "000000000"
                       "000000000"
                       "000000000"
                       "000020000"
                       "000202000"
                       "000020000"
                       "000000000"
                       "000000000"));
  ASSERT_TRUE(session.ClickCell(1, 1));
  ASSERT_TRUE(session.ClickCell(5, 6));  // enclosed
  int flashFrames = 0, hintFrames = 0;
  for (int frame = 0; frame < 300; ++frame) {
    if (session.view().Refusal.hintFramesLeft > 0) ++hintFrames;
    session.Frame();
    if (session.game().lastFrame().flashCell == CellIndex(5, 6)) ++flashFrames;
  }
  EXPECT_EQ(flashFrames, 30);
  EXPECT_EQ(hintFrames, 100);
  EXPECT_EQ(session.view().Refusal.hintFramesLeft, 0);
  EXPECT_TRUE(session.state().KulkaAnim.visible);
}

// The player window holds the board while it shows: a ball picked up there would belong to the
// game that the chosen player's saved game is about to replace.
TEST_F(SessionTest, AHeldBoardIgnoresClicksUntilPlayReleasesIt) {
  session.StartNewPlayerGame();
  view.changes = 0;
  int ball = 1;
  while (ball < kCellCount && session.state().BoardGrid[ball].color == 0) ++ball;
  ASSERT_GT(session.state().BoardGrid[ball].color, 0);
  session.HoldBoard();
  EXPECT_EQ(view.changes, 0) << "the player window tells the views once its click is done";
  session.ClickCell(CellColumn(ball), CellRow(ball));
  EXPECT_FALSE(session.state().KulkaAnim.visible);
  const int changes = view.changes;
  session.ReleaseBoard();
  EXPECT_EQ(view.changes, changes);
  session.ClickCell(CellColumn(ball), CellRow(ball));
  EXPECT_TRUE(session.state().KulkaAnim.visible);
  EXPECT_EQ(session.state().KulkaAnim.Tag, ball);
}

// A driver's score for the tables to record stays a score the tables can hold.
TEST_F(SessionTest, TheLastScoreIsHeldWithinTheScoresRange) {
  const struct {
    int32_t given, kept;
  } cases[] = {{1234, 1234}, {0, 0}, {-1, 0}, {kMaxScore + 1, kMaxScore}};
  for (const auto& c : cases) {
    session.SetLastScore(c.given);
    EXPECT_EQ(session.state().LastScore, c.kept) << c.given;
  }
}

// The window's reports of its display are no input: a view told of each would refresh the
// whole window with every frame.
TEST_F(SessionTest, DisplayReportsReachTheRulesWithoutTellingViews) {
  session.ReportFrameRate(37);
  EXPECT_EQ(session.view().FrameRate, 37);
  session.ReportFrameRate(-1);
  EXPECT_EQ(session.view().FrameRate, 37) << "none measured yet keeps the last rate";
  session.SetCellSize(40);
  EXPECT_EQ(session.view().CellSize, 40);
  session.SetFrameLoopRunning(true);
  EXPECT_TRUE(session.state().DXTimer.enabled);
  session.SetFrameLoopRunning(false);
  EXPECT_FALSE(session.state().DXTimer.enabled);
  EXPECT_EQ(view.changes, 0);
}

// The main window's own steps come from its painting and its skins, never from play: a view told
// of them would refresh the window while it is being built or repainting.
TEST_F(SessionTest, TheWindowsDisplayStepsReachTheRulesWithoutTellingViews) {
  GameSession fresh(effects, random);
  CountingView freshView;
  fresh.AddView(freshView);
  fresh.StartUpForWindow();
  EXPECT_FALSE(fresh.state().SuperBonus.enabled);
  EXPECT_FALSE(fresh.game().surfaceReady);
  EXPECT_FALSE(fresh.Frame()) << "no frame before the surface starts";
  EXPECT_GT(fresh.state().KNew(1).Tag, 0) << "the first balls are announced";
  EXPECT_EQ(fresh.state().BoardReady, 1);
  EXPECT_EQ(freshView.changes, 0);
  fresh.RemoveView(freshView);

  session.game().state.BoardGrid[7].moving = 3;
  session.BoardSurfaceStarted(true);
  EXPECT_TRUE(session.game().surfaceReady);
  for (int i = 1; i <= kCellCount; ++i) EXPECT_EQ(session.state().BoardGrid[i].moving, 0) << i;
  session.BoardSurfaceStopped();
  EXPECT_FALSE(session.game().surfaceReady);
  session.BoardSurfaceStarted(false);
  EXPECT_FALSE(session.game().surfaceReady) << "a surface that could not start draws nothing";

  EXPECT_TRUE(session.SetButtonCaption("Bonus7", "Colour"));
  EXPECT_EQ(session.bonusPanel().Caption("Bonus7"), "Colour");
  EXPECT_FALSE(session.SetButtonCaption("BtnRestart", "Again")) << "keeps no caption";
  EXPECT_FALSE(session.SetButtonCaption("NoSuchButton", "x"));
  EXPECT_EQ(view.changes, 0);
}

}  // namespace
}  // namespace orbelia
