/*
 * Checks what Bonus9 puts back: the board, the announced balls, the score and the panel. The
 * snapshot dates from before the move, so whatever a test changes after moving should be gone once
 * it clicks the bonus. Several tests enable Bonus9 by hand instead of earning it.
 */
#include "bonuses/tests/panel_fixture.h"

namespace orbelia::test {
namespace {

class UndoTest : public PanelTest {
 protected:
  // A failing ASSERT leaves only this helper; the calling test goes on, so later failures may
  // merely follow from this one.
  void Move(int fc, int fr, int tc, int tr) {
    Click(fc, fr);
    Click(tc, tr);
    ASSERT_EQ(game.state.MoveFailed, 0);
    ASSERT_TRUE(Settle(game));
  }
};

TEST_F(UndoTest, TakesBackTheMoveThatEarnedIt) {
  // A row of nine earns Bonus9 with a count of 9.
  SetUpBoard({"", "", "", "", "1111.1111", "", "", "", "........1"});
  game.SetScore(30);
  game.SetAnnounced(1, 2);
  game.SetAnnounced(2, 3);
  game.SetAnnounced(3, 0);
  const std::string before = BoardString(game);
  // The corner ball closes the gap in row five: nine balls at two points each take the score from
  // 30 to 48.
  Click(9, 9);
  Click(5, 5);
  ASSERT_TRUE(Settle(game));
  ASSERT_TRUE(game.state.Bonus9.enabled);
  EXPECT_EQ(game.state.score(), 48);
  panel.Bonus9Click();
  EXPECT_EQ(BoardString(game), before);
  EXPECT_EQ(game.state.score(), 30);
  EXPECT_EQ(game.state.KNew1.Tag, 2);
  EXPECT_EQ(game.view.AnnouncedPicture(3), 0) << "an empty slot shows the special picture";
  EXPECT_FALSE(game.state.Bonus9.enabled);
  // Bonus9Click writes the old colours into BoardGrid; the copy kept by column and row has to
  // agree in every cell.
  for (int i = 1; i <= 81; ++i) {
    EXPECT_EQ(game.state.ColorGrid[CellColumn(i)][CellRow(i)], game.state.BoardGrid[i].color);
  }
}

TEST_F(UndoTest, UndoRightAfterTheStrikeBringsTheVanishingBallsBack) {
  SetUpBoard({"1111", "", "", "", "", "", "", "", "........1"});
  game.state.Bonus9.enabled = true;
  Click(9, 9);
  Click(5, 1);
  // Runs until the ball has stopped and the vanishing has begun. The two calls after the loop
  // advance it a little, so that the undo lands in the middle.
  while (game.state.TimerRuch.enabled || !game.state.TimerZnik.enabled) {
    if (!game.DXTimerTimer() && game.state.TimerRuch.enabled) game.TimerRuchTimer();
  }
  game.TimerZnikTimer();
  game.DXTimerTimer();
  panel.Bonus9Click();
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(BoardString(game), Board({"1111", "", "", "", "", "", "", "", "........1"}));
}

TEST_F(UndoTest, PanelComesBackFromTheSnapshot) {
  SetUpBoard({"1", "", "", "", "", "", "", "", "........2"});
  // Before the move: ×3 running with 100 s, Bonus1 "??", bomb 5, two moves in use.
  panel.StartX3();
  game.state.TimerBonusX3.Tag = 100;
  game.state.Bonus1.enabled = true;
  game.view.PanelCaptions.Bonus1 = "??";
  game.state.ChanceLevel = 2;
  panel.ZmienBonusBomba(5);
  game.state.Bonus3.Tag = 99;
  game.state.Bonus7.enabled = true;
  game.state.Bonus7.Tag = 4;
  game.BtnLevel2Click(false);  // a running clock is not part of the undo
  game.state.Level = 0;
  Move(1, 1, 2, 1);  // the two-moves bonus skips this placement
  // After the move: the four-ball bonus starts, ×3 ticks on.
  panel.StartFourBalls();
  for (int i = 0; i < 5; ++i) panel.TimerBonusX3Timer();
  game.state.Bonus9.enabled = true;
  panel.Bonus9Click();
  EXPECT_EQ(Held(), "147");
  EXPECT_EQ(game.view.PanelCaptions.Bonus1, "?");
  EXPECT_EQ(game.state.ChanceLevel, 1);
  EXPECT_EQ(game.state.BonusBomba.Tag, 0);
  EXPECT_EQ(game.state.Bonus3.Tag, 0) << "a two-moves bonus in use is not held: lost";
  // Five ticks had taken the countdown to 95; the snapshot's 100 replaces that.
  EXPECT_EQ(game.state.TimerBonusX3.Tag, 100);
  EXPECT_TRUE(game.state.TimerBonusX3.enabled);
  EXPECT_FALSE(game.state.TimerBonusOOOO.enabled);
  EXPECT_FALSE(game.state.LBonus6.visible);
  EXPECT_TRUE(game.state.TimerTrening.enabled);
  EXPECT_EQ(game.state.TimerTrening.Tag, 600);
  EXPECT_EQ(game.state.ImageBonus7.Tag, 4);
}

TEST_F(UndoTest, BlackBallsEarnedByTheMoveLeaveThePreview) {
  SetUpBoard({"1", "", "", "", "", "", "", "", "........2"});
  game.SetAnnounced(1, 3);
  game.SetAnnounced(2, 4);
  game.SetAnnounced(3, 5);
  game.state.Bonus3.Tag = 99;
  Move(1, 1, 2, 1);
  // This blackens slots 1 and 3 after the move, while the snapshot still holds 3 and 5 for them
  // and no seconds for the black countdown.
  panel.StartBlackBall();
  game.state.Bonus9.enabled = true;
  panel.Bonus9Click();
  EXPECT_EQ(game.state.KNew1.Tag, 3);
  EXPECT_EQ(game.state.KNew3.Tag, 5);
  EXPECT_FALSE(game.state.TimerBonusBlack.enabled);
  EXPECT_FALSE(game.state.Bonus8.enabled);
}

TEST_F(UndoTest, RefusedWhileABallTravels) {
  SetUpBoard({"1"});
  game.state.Bonus9.enabled = true;
  Click(1, 1);
  Click(9, 9);
  panel.Bonus9Click();
  // The refusal comes before the button is disabled, so the bonus is not spent.
  EXPECT_TRUE(game.state.Bonus9.enabled);
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(Color(9, 9), 1);
}

TEST_F(UndoTest, SnapshotBytes) {
  SetUpBoard({"123", "", "", "", "", "", "", "", "........8"});
  game.SetAnnounced(1, 4);
  game.SetAnnounced(2, 5);
  game.SetAnnounced(3, 0);
  game.SetScore(77);
  panel.SuperBonusClick();
  game.state.Bonus9.enabled = false;
  panel.ZapiszCofnij();
  // Bytes 1 to 81 hold the cells row by row, 82 to 84 the announced slots and 85 to 94 the panel;
  // the score has its own field.
  const UndoSnapshot& u = game.state.Cofnij;
  EXPECT_EQ(u.bytes[1], 1);
  EXPECT_EQ(u.bytes[3], 3);
  EXPECT_EQ(u.bytes[81], 8);
  EXPECT_EQ(u.bytes[82], 8) << "SuperBonus turned slot 1 black";
  EXPECT_EQ(u.bytes[83], 5);
  EXPECT_EQ(u.bytes[84], 8);
  EXPECT_EQ(u.score, 77);
  const std::vector<int> slots(u.bytes.begin() + 85, u.bytes.end());
  EXPECT_EQ(slots, (std::vector<int>{1, 1, 1, 0, game.state.Bonus7.Tag, 3, 180, 30, 180, 0}));
}

}  // namespace
}  // namespace orbelia::test
