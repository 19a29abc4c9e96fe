/*
 * Checks what a strike of a given size earns and how a repeated award adds to a bonus already
 * held. The tests call AwardBonus directly, except one that lets Nowe complete a row, so the path
 * from placed ball to award is covered too. Held() sums up the enabled buttons, while counters and
 * captions are compared one by one. The last test covers ResetBonuses, on which the table test
 * relies for an empty panel between its cases.
 */
#include "bonuses/tests/panel_fixture.h"

namespace orbelia::test {
namespace {

using AwardTest = PanelTest;

TEST_F(AwardTest, TableByBallCount) {
  struct Case {
    int count;
    const char* held;  // enabled buttons after the award, on an empty panel
  };
  const Case cases[] = {
      {0, ""},        {5, ""},         {6, "1"},         {7, "2"},  {8, "3"},  {9, "9"},
      {10, "7"},      {11, "5"},       {12, "4"},        {13, "6"}, {14, "8"}, {15, "128"},
      {16, "123789"}, {17, "1235789"}, {18, "12345789"}, {19, "S"}, {40, "S"},
  };
  // Levels 0 and 1 share one table. Level 2 awards nothing for any count and stays silent.
  for (int level : {0, 1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "level " << level << " count " << c.count);
      panel.ResetBonuses();
      game.state.Level = level;
      // Gives 7, 5 and 3 colours for levels 0, 1 and 2.
      game.state.ColorCount = 7 - 2 * level;
      effects.sounds.clear();
      panel.AwardBonus(static_cast<uint8_t>(c.count));
      EXPECT_EQ(Held(), level == 2 ? "" : c.held);
      const bool super = level != 2 && c.count >= 19;
      EXPECT_EQ(effects.sounds,
                super ? std::vector<std::string>{"SoundBonus"} : std::vector<std::string>{});
    }
  }
}

TEST_F(AwardTest, RepeatedRandomBonusRaisesTheChanceAndTheBomb) {
  panel.AwardBonus(6);
  EXPECT_EQ(game.view.PanelCaptions.Bonus1, "?");
  EXPECT_EQ(game.state.BonusBomba.Tag, 0);
  const char* captions[] = {"??", "???", "???"};
  for (int i = 0; i < 3; ++i) {
    panel.AwardBonus(6);
    EXPECT_EQ(game.view.PanelCaptions.Bonus1, captions[i]);
    EXPECT_EQ(game.state.BonusBomba.Tag, i + 1);
    EXPECT_EQ(panel.Caption("BonusBomba"), std::to_string(i + 1));
    EXPECT_TRUE(game.state.BonusBomba.enabled);
  }
}

TEST_F(AwardTest, HeldBonusesAccumulate) {
  // The colour is the draw plus one: 1 gives colour 2, then 4 gives colour 5.
  random.Script({1, 4});
  panel.AwardBonus(10);
  EXPECT_EQ(game.state.Bonus7.Tag, 2);
  panel.AwardBonus(10);
  EXPECT_EQ(game.state.Bonus7.Tag, 5) << "a colour already held is replaced";
  EXPECT_EQ(game.state.ImageBonus7.Tag, 5);
  EXPECT_TRUE(game.state.ImageBonus7.visible);

  // Each award adds three deletions, so two awards make 6.
  panel.AwardBonus(11);
  panel.AwardBonus(11);
  EXPECT_EQ(game.state.Bonus5.Tag, 6);
  EXPECT_EQ(game.view.PanelCaptions.LBonus5, "x6");
  EXPECT_TRUE(game.state.LBonus5.visible);
}

TEST_F(AwardTest, BlackBallEarnedAgainOnlyResetsItsCountdown) {
  game.SetAnnounced(2, 4);
  panel.AwardBonus(14);
  EXPECT_EQ(game.state.KNew1.Tag, 8);
  EXPECT_EQ(game.state.KNew2.Tag, 4);
  EXPECT_EQ(game.state.KNew3.Tag, 8);
  // Runs the countdown well below 180, so that the check after the second award can tell a reset
  // from a clock left alone.
  for (int i = 0; i < 50; ++i) panel.TimerBonusBlackTimer();
  game.SetAnnounced(1, 3);
  // Fifteen balls earn Bonus1, Bonus2 and Bonus8 together, so the black ball is awarded again by
  // another row of the table.
  panel.AwardBonus(15);
  EXPECT_EQ(game.state.TimerBonusBlack.Tag, 180);
  EXPECT_EQ(game.view.PanelCaptions.LBonus8, "(3:00)");
  EXPECT_EQ(game.state.KNew1.Tag, 3) << "the announced balls stay as they are";
}

TEST_F(AwardTest, TrainingClockCountsAsAHeldRandomBonus) {
  game.BtnLevel2Click(true);
  game.TimerTreningTimer();
  // Bonus1 is enabled as the clock, so this award counts as a repeat and raises the bomb. The
  // question mark joins the caption only until the next tick rewrites it.
  panel.AwardBonus(6);
  EXPECT_EQ(game.state.BonusBomba.Tag, 1);
  EXPECT_EQ(game.view.PanelCaptions.Bonus1, "9:59?");
  game.TimerTreningTimer();
  EXPECT_EQ(game.view.PanelCaptions.Bonus1, "9:58");
}

TEST_F(AwardTest, PlacedBallLineStillAwards) {
  // The supply completes a row of six: no points, but six balls earn the random bonus.
  SetUpBoard({"11111"});
  game.SetAnnounced(1, 1);
  // Colour 0 leaves the second and third places without a ball, so only the first one can complete
  // the row.
  game.SetAnnounced(2, 0);
  game.SetAnnounced(3, 0);
  random.Script({0});
  game.Nowe();
  EXPECT_EQ(Held(), "1");
  EXPECT_EQ(game.state.score(), 0);
}

TEST_F(AwardTest, ResetClearsThePanelAndPutsTheBombDownButNotTheEraser) {
  panel.SuperBonusClick();
  // Set by hand instead of through BonusBombaClick, which refuses to arm when the board has no
  // ball to aim at.
  game.state.BombArmed = game.state.BonusBomba.down = true;
  game.state.DeletionArmed = true;
  panel.ResetBonuses();
  EXPECT_EQ(Held(), "");
  EXPECT_EQ(panel.Caption("BonusBomba"), "0");
  EXPECT_EQ(game.view.PanelCaptions.Bonus1, "?");
  EXPECT_FALSE(game.state.TimerBonusX3.enabled || game.state.TimerBonusOOOO.enabled ||
               game.state.TimerBonusBlack.enabled);
  EXPECT_FALSE(game.state.LBonus4.visible || game.state.LBonus5.visible ||
               game.state.LBonus6.visible || game.state.LBonus8.visible ||
               game.state.ImageBonus7.visible);
  EXPECT_FALSE(game.state.BombArmed);
  EXPECT_FALSE(game.state.BonusBomba.down);
  EXPECT_TRUE(game.state.DeletionArmed);
  EXPECT_EQ(game.state.ChanceLevel, 1);
}

}  // namespace
}  // namespace orbelia::test
