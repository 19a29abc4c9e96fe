/*
 * Drives the panel's countdown, colour, eraser and give-everything bonuses through the shared
 * fixture and checks the state, captions and cursor they leave. No real clock is waited for: the
 * tests call the timer methods by hand, and set a timer's Tag to 1 when the very next tick should
 * be the last. Settle lets moves and vanishing finish, so checks of the resulting board come after
 * it.
 */
#include <functional>

#include "bonuses/tests/panel_fixture.h"

namespace orbelia::test {
namespace {

using TimedBonusTest = PanelTest;

// The first caption splits the time into minutes and two-digit seconds: 69 is 1 x 60 + 9, hence
// "(1:09)". The four-ball caption pads the minutes to two digits as well.
TEST(CountdownCaptionTest, Formats) {
  EXPECT_EQ(BonusPanel::CountdownCaption(179), "(2:59)");
  EXPECT_EQ(BonusPanel::CountdownCaption(69), "(1:09)");
  EXPECT_EQ(BonusPanel::CountdownCaption(1), "(0:01)");
  EXPECT_EQ(BonusPanel::FourBallCaption(29), "(00:29)");
  EXPECT_EQ(BonusPanel::FourBallCaption(5), "(00:05)");
}

TEST_F(TimedBonusTest, CountdownsEndOnTheirLastTick) {
  // Pointers to members let one loop run the same checks on three bonuses whose methods and state
  // have different names.
  struct Case {
    const char* name;
    void (BonusPanel::*start)();
    void (BonusPanel::*tick)();
    int seconds;
    ButtonState GameState::*button;
    ShownState GameState::*label;
    std::string BonusPanelCaptions::*caption;
    const char* afterOneTick;
  };
  const Case cases[] = {
      {"x3", &BonusPanel::StartX3, &BonusPanel::TimerBonusX3Timer, 180, &GameState::Bonus4,
       &GameState::LBonus4, &BonusPanelCaptions::LBonus4, "(2:59)"},
      {"four balls", &BonusPanel::StartFourBalls, &BonusPanel::TimerBonusOOOOTimer, 30,
       &GameState::Bonus6, &GameState::LBonus6, &BonusPanelCaptions::LBonus6, "(00:29)"},
      {"black ball", &BonusPanel::StartBlackBall, &BonusPanel::TimerBonusBlackTimer, 180,
       &GameState::Bonus8, &GameState::LBonus8, &BonusPanelCaptions::LBonus8, "(2:59)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (panel.*c.start)();
    EXPECT_TRUE((game.state.*c.button).enabled);
    EXPECT_TRUE((game.state.*c.label).visible);
    (panel.*c.tick)();
    EXPECT_EQ(game.view.PanelCaptions.*c.caption, c.afterOneTick);
    // One tick is already spent, so for 180 seconds this adds 178 and stops after 179 in all; the
    // 180th, below, must be the one that ends the bonus.
    for (int i = 2; i < c.seconds; ++i) (panel.*c.tick)();
    EXPECT_TRUE((game.state.*c.button).enabled) << "still running after " << c.seconds - 1;
    (panel.*c.tick)();
    EXPECT_FALSE((game.state.*c.button).enabled);
    EXPECT_FALSE((game.state.*c.label).visible);
  }
  EXPECT_FALSE(game.state.TimerBonusX3.enabled || game.state.TimerBonusOOOO.enabled ||
               game.state.TimerBonusBlack.enabled);
}

TEST_F(TimedBonusTest, FourBallsAndX3Multiply) {
  SetUpBoard({"1111"});
  panel.StartFourBalls();
  panel.StartX3();
  // Scoring is called directly, with no move before it, so the 48 points come from the four balls
  // and the two running bonuses alone.
  game.Trafiony(1, 1, 1);
  EXPECT_EQ(game.state.score(), 48);
}

TEST_F(TimedBonusTest, BlackBallEndMarksBlacksAndTurnsTheirSlotsToColourOne) {
  game.SetAnnounced(2, 5);
  panel.StartBlackBall();
  SetUpBoard({"8...8", "", "..3"});
  // Starting the bonus turned slots 1 and 3 black and left slot 2 at 5. Slot 1 is recoloured here
  // to show that the end sets it to colour one whatever it holds by then.
  game.SetAnnounced(1, 4);
  game.state.TimerBonusBlack.Tag = 1;
  game.state.KulkaAnim.visible = true;
  panel.TimerBonusBlackTimer();
  EXPECT_EQ(game.state.KNew1.Tag, 1);
  EXPECT_EQ(game.state.KNew2.Tag, 5);
  EXPECT_EQ(game.state.KNew3.Tag, 1);
  EXPECT_FALSE(game.state.KulkaAnim.visible);
  EXPECT_TRUE(game.state.TimerZnik.enabled);
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(BoardString(game), Board({"", "", "..3"}));
}

TEST_F(TimedBonusTest, BlackBallEndWaitsForATravellingBall) {
  panel.StartBlackBall();
  SetUpBoard({"8"});
  Click(1, 1);
  Click(1, 5);
  game.state.TimerBonusBlack.Tag = 1;
  // The last tick falls while the ball is on its way, so the timer has to stay enabled; the same
  // call ends the bonus once the ball has arrived.
  panel.TimerBonusBlackTimer();
  EXPECT_TRUE(game.state.TimerBonusBlack.enabled);
  ASSERT_TRUE(Settle(game));
  panel.TimerBonusBlackTimer();
  EXPECT_FALSE(game.state.TimerBonusBlack.enabled);
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(game.state.BoardReady, 1);
}

TEST_F(TimedBonusTest, OtherColoursAndTwoMoves) {
  panel.StartBlackBall();
  game.state.Bonus2.enabled = true;
  // Draws count from zero and colours from one: the 1 gives colour 2 in slot 1, the 3 gives colour
  // 4 in slot 3, both replacing black.
  random.Script({1, 2, 3});
  panel.Bonus2Click();
  EXPECT_EQ(game.state.KNew1.Tag, 2);
  EXPECT_EQ(game.state.KNew3.Tag, 4);
  EXPECT_FALSE(game.state.Bonus2.enabled);

  game.state.Bonus3.enabled = true;
  game.state.Bonus3.Tag = 1;
  panel.Bonus3Click();
  EXPECT_EQ(game.state.Bonus3.Tag, 99);
  EXPECT_FALSE(game.state.Bonus3.enabled);
}

TEST_F(TimedBonusTest, ColourRemovalScores) {
  SetUpBoard({"2.2.2", "", "2.2.1", "8"});
  panel.StartX3();
  game.state.Bonus7.enabled = true;
  game.state.Bonus7.Tag = 2;
  game.state.ImageBonus7.visible = true;
  panel.Bonus7Click();
  // Five balls of colour 2 at 10 points each, tripled by the running bonus: 5 x 10 x 3 = 150.
  EXPECT_EQ(game.state.score(), 150);
  EXPECT_FALSE(game.state.Bonus7.enabled);
  EXPECT_FALSE(game.state.ImageBonus7.visible);
  EXPECT_EQ(game.state.Bonus7.Tag, 0);
  EXPECT_EQ(game.state.BoardGrid[1].targetX, 500);
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(BoardString(game), Board({"", "", "....1", "8"}));

  SetUpBoard({"1"});
  // One removed ball is worth at least 10 points, more than the 5 left below the maximum.
  game.SetScore(kMaxScore - 5);
  game.state.Bonus7.enabled = true;
  game.state.Bonus7.Tag = 1;
  panel.Bonus7Click();
  EXPECT_EQ(game.state.score(), kMaxScore) << "the score stops at the top";
}

TEST_F(TimedBonusTest, DeletionBonus) {
  SetUpBoard({"1"});
  game.state.Bonus5.enabled = true;
  game.state.Bonus5.Tag = 3;
  panel.Bonus5Click();
  EXPECT_EQ(BonusButtonStyle(game.state, "Bonus5"), ButtonStyle::btNormal)
      << "one ball: cannot arm";

  SetUpBoard({"123"});
  // The refused arming above cost nothing, so three deletions remain and the caption runs x2, x1,
  // x0. Each deletion disarms the eraser, which has to be armed again for the next.
  for (int deletion = 1; deletion <= 3; ++deletion) {
    SCOPED_TRACE(deletion);
    panel.Bonus5Click();
    EXPECT_EQ(BonusButtonStyle(game.state, "Bonus5"), ButtonStyle::btFlat);
    EXPECT_EQ(game.view.BoardCursor, Cursor::crCross);
    Click(5, 5);  // empty: still armed
    EXPECT_EQ(BonusButtonStyle(game.state, "Bonus5"), ButtonStyle::btFlat);
    Click(deletion, 1);
    EXPECT_EQ(BonusButtonStyle(game.state, "Bonus5"), ButtonStyle::btNormal);
    EXPECT_EQ(game.state.Bonus5.enabled, deletion < 3);
    EXPECT_EQ(game.state.LBonus5.visible, deletion < 3);
    EXPECT_EQ(game.view.PanelCaptions.LBonus5, "x" + std::to_string(3 - deletion));
    EXPECT_EQ(effects.sounds.back(), "SoundGunShot");
    ASSERT_TRUE(Settle(game));
    EXPECT_EQ(Color(deletion, 1), 0);
    // Two balls stay for the next arming only while there are two; add one back.
    game.state.cell(5, 9).color = 7;
  }
  EXPECT_EQ(game.state.score(), 0);
}

TEST_F(TimedBonusTest, SuperBonusGivesEverything) {
  random.Script({3});
  game.state.SuperBonus.enabled = true;
  panel.SuperBonusClick();
  EXPECT_EQ(Held(),
            "12345678"
            "9B");
  EXPECT_EQ(game.state.BonusBomba.Tag, 9);
  EXPECT_EQ(game.view.PanelCaptions.Bonus1, "???");
  EXPECT_EQ(game.state.Bonus3.Tag, 1);
  EXPECT_EQ(game.state.Bonus5.Tag, 3);
  EXPECT_EQ(game.state.Bonus7.Tag, 4);
  EXPECT_EQ(game.state.KNew1.Tag, 8);

  // Again while everything runs: only the countdowns start anew.
  panel.TimerBonusBlackTimer();
  // Colour 2 over the black of slot 1 would show a second blackening: the repeated click must
  // leave it alone.
  game.SetAnnounced(1, 2);
  panel.SuperBonusClick();
  EXPECT_EQ(game.state.TimerBonusBlack.Tag, 180);
  EXPECT_EQ(game.state.KNew1.Tag, 2);
}

}  // namespace
}  // namespace orbelia::test

namespace orbelia::test {
namespace {

// A new game and an undo put the bomb down; an armed eraser stays armed, and the board keeps
// showing its crosshair.
TEST_F(TimedBonusTest, TheArmedEraserKeepsItsCursorThroughANewGameAndAnUndo) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"new game", [&] { game.Restart(); }},
      {"undo",
       [&] {
         game.state.Bonus9.enabled = true;
         panel.Bonus9Click();
       }},
  };
  for (const auto& [name, end] : cases) {
    SCOPED_TRACE(name);
    SetUpBoard({"12"});
    panel.ZapiszCofnij();
    game.state.Bonus5.enabled = true;
    game.state.Bonus5.Tag = 3;
    panel.Bonus5Click();
    ASSERT_EQ(game.view.BoardCursor, Cursor::crCross);
    end();
    EXPECT_TRUE(game.state.DeletionArmed);
    EXPECT_EQ(game.view.BoardCursor, Cursor::crCross);
    // Neither ending disarms the eraser, so it is cleared by hand before the next pass.
    game.state.DeletionArmed = false;
  }
}

TEST_F(TimedBonusTest, EraserArmedAcrossANewGameDeletesNothing) {
  SetUpBoard({"12"});
  game.state.Bonus5.enabled = true;
  game.state.Bonus5.Tag = 3;
  panel.Bonus5Click();
  game.Restart();
  const std::string board = BoardString(game);
  // The test cannot know where the new game puts its balls, so it looks for the first occupied
  // cell; string positions start at 0 and cells at 1.
  const int ball = static_cast<int>(board.find_first_not_of('0')) + 1;
  Click(CellColumn(ball), CellRow(ball));
  // The new game emptied the count but left the eraser armed. With nothing to spend, the click
  // must only disarm it and bring the hand cursor back, leaving the ball unmarked.
  EXPECT_EQ(game.state.Bonus5.Tag, 0);
  EXPECT_EQ(BonusButtonStyle(game.state, "Bonus5"), ButtonStyle::btNormal);
  EXPECT_EQ(game.state.BoardGrid[ball].marked, 0);
  EXPECT_EQ(game.view.BoardCursor, Cursor::crHandPoint);
}

}  // namespace
}  // namespace orbelia::test
