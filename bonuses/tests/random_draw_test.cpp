/*
 * Steers the random draw with scripted numbers and checks what each outcome does to the score, the
 * panel and the board. Most tests go through Draw, which sets the level of chance, queues the
 * numbers that lead to the wanted outcome ahead of those the outcome itself uses, and clicks the
 * button. The queue must be empty afterwards, so a change in how many numbers the code takes shows
 * up as a failure. The tests of the ranges and of the bomb's price script the click themselves.
 */
#include "bonuses/tests/panel_fixture.h"

namespace orbelia::test {
namespace {

class RandomDrawTest : public PanelTest {
 protected:
  // Draws outcome a: with "???" the first draw stands; above 26 the "??" range is used.
  void Draw(int a, std::vector<int> more = {}) {
    game.state.Bonus1.enabled = true;
    if (a <= 26) {
      game.state.ChanceLevel = 3;
      more.insert(more.begin(), a);
    } else {
      // The first number is thrown away at this level, so it can be 0. The second is the distance
      // from 10: outcome 27 needs 17, and 36 needs 26.
      game.state.ChanceLevel = 2;
      more.insert(more.begin(), {0, a - 10});
    }
    random.Script(more);
    panel.Bonus1Click();
    EXPECT_EQ(random.ScriptedLeft(), 0u) << "every scripted draw is used";
  }
};

// The salvos, the restart and the extra balls are left out of this table. They act on the board or
// the game and have tests of their own below.
TEST_F(RandomDrawTest, Outcomes) {
  struct Case {
    int a;
    int score;              // the score before the draw
    std::vector<int> more;  // further draws of the outcome
    const char* text;
    int scoreAfter;
    const char* held;  // the panel afterwards, starting empty
  };
  // Some rows pin the limits of a score change: 7000 moves by only 5000 for "x2" and "->0", and
  // 120 less 500 stops at 0. The rows with a score of 0 script no further number, because none is
  // taken then.
  const Case cases[] = {
      {0, 50, {}, "", 50, ""},
      {1, 50, {}, "???", 50, "1"},
      {2, 50, {}, "Inne Kolory", 50, "2"},
      {3, 50, {}, "Dwa Ruchy", 50, "3"},
      {4, 50, {}, "Cofnij Ruch", 50, "9"},
      {5, 50, {2}, "Usuń", 50, "7"},
      {6, 50, {}, "+3", 50, "5"},
      {7, 50, {}, "x3", 50, "4"},
      {8, 50, {}, "OOOO", 50, "6"},
      {9, 50, {}, "", 50, "8"},
      {10, 50, {}, "100", 150, ""},
      {11, 50, {}, "150", 200, ""},
      {12, 50, {}, "200", 250, ""},
      {13, 50, {}, "250", 300, ""},
      {14, 50, {}, "300", 350, ""},
      {15, 50, {}, "500", 550, ""},
      {16, 7000, {}, "x2", 12000, ""},
      {17, 50, {20}, "+20", 70, ""},
      {17, 0, {}, "+0", 0, ""},
      {22, 500, {}, "-100", 400, ""},
      {23, 500, {}, "-150", 350, ""},
      {24, 500, {}, "-200", 300, ""},
      {25, 500, {}, "-250", 250, ""},
      {26, 500, {}, "-300", 200, ""},
      {27, 120, {}, "-500", 0, ""},
      {28, 501, {}, "x/2", 251, ""},
      {29, 7000, {}, "->0", 2000, ""},
      {31, 50, {}, "END ALL BONUS", 50, ""},
      {33, 50, {}, "Czas", 50, ""},
      {34, 50, {}, "Czas", 50, ""},
      {36, 50, {9}, "-9", 41, ""},
      {36, 0, {}, "0", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "outcome " << c.a);
    // Each case needs an empty panel, since the held bonuses are compared as a whole and outcome 9
    // acts differently while the black ball runs.
    panel.ResetBonuses();
    game.SetScore(c.score);
    effects.sounds.clear();
    Draw(c.a, c.more);
    EXPECT_EQ(game.view.FloatingText.text, c.text);
    EXPECT_EQ(game.state.score(), c.scoreAfter);
    EXPECT_EQ(Held(), c.held);
    // Only the first sound is compared, because an outcome may play more after it.
    EXPECT_EQ(effects.sounds.front(), c.a >= 22 ? "Sounderror" : "SoundClap");
    EXPECT_EQ(game.state.TimerTrening.enabled, c.a == 33 || c.a == 34);
    // Outcome 36 comes after 33 and 34 in the table, so it also shows that a draw ends a time
    // limit still running.
    EXPECT_EQ(game.state.TimerTrening.Tag, c.a == 33 || c.a == 34 ? 180 : 0);
    EXPECT_EQ(game.view.PanelCaptions.Bonus1, c.a == 1 ? "???" : "?");
  }
}

TEST_F(RandomDrawTest, RestartAndExtraBalls) {
  SetUpBoard({"1"});
  Draw(30);
  EXPECT_EQ(game.state.GameNumber, 1u);
  // Restart puts its own text in place of the one the draw had cleared.
  EXPECT_EQ(game.view.FloatingText.text, "RESTART");

  SetUpBoard({"1"});
  game.SetAnnounced(1, 2);
  game.SetAnnounced(2, 3);
  game.SetAnnounced(3, 4);
  game.state.Bonus3.Tag = 99;  // a pending skip eats the placement, not the new colours
  // The three numbers go to Nastepne, and a draw of 0 announces colour 1 in place of the 2 set
  // above. Nowe then places nothing and takes no number.
  Draw(32, {0, 0, 0});
  EXPECT_EQ(BoardString(game), Board({"1"}));
  EXPECT_EQ(game.state.Bonus3.Tag, 9);
  EXPECT_EQ(game.state.KNew1.Tag, 1);

  // 80 empty cells: k = (random 0..39) div 3, here 39 div 3 = 13, so 14 batches of 3. Each
  // batch announces (3 draws), places on the first free cell (3 draws) and announces again
  // (3 draws). Colours cycle so that the row-by-row filling never makes a line.
  SetUpBoard({"1"});
  game.state.Bonus3.Tag = 0;
  std::vector<int> draws = {39};
  int cell = 1;
  for (int batch = 0; batch < 14; ++batch) {
    // Colours are the draw plus one and cell 1 already holds colour 1, so the first batch puts 2,
    // 3 and 4 in cells 2 to 4.
    for (int i = 0; i < 3; ++i) draws.push_back((cell + i) % 7);
    // Three zeros choose the places and three announce balls that the next batch's Nastepne
    // replaces at once.
    for (int i = 0; i < 6; ++i) draws.push_back(0);
    cell += 3;
  }
  effects.sounds.clear();
  Draw(35, draws);
  int balls = 0;
  for (int i = 1; i <= 81; ++i) balls += game.state.BoardGrid[i].color > 0;
  EXPECT_EQ(balls, 1 + 14 * 3);
  // Two clicks for each of the 14 batches, one before the announcement and one before the
  // placement.
  EXPECT_EQ(std::count(effects.sounds.begin(), effects.sounds.end(), "SoundClick"), 28);
  EXPECT_TRUE(game.state.MainWindowEnabled);
}

TEST_F(RandomDrawTest, SalvoStrikesEveryOtherLineOfItsSpan) {
  SetUpBoard({"123456712", "234567123"});
  // Columns from 3, span 1 + 4 = 5: columns 3, 5 and 7.
  Draw(18, {2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  std::vector<int> struck;
  // Row 5 holds no ball, so this also shows that a salvo strikes empty cells.
  for (int c = 1; c <= 9; ++c)
    if (game.state.cell(c, 5).vanishSize > 0) struck.push_back(c);
  EXPECT_EQ(struck, (std::vector<int>{3, 5, 7}));
  // Three columns cross two full rows, which makes six shots. The other struck cells are empty and
  // only click.
  EXPECT_EQ(std::count(effects.sounds.begin(), effects.sounds.end(), "SoundGunShot"), 6);
  EXPECT_EQ(game.state.score(), 0);
  EXPECT_TRUE(game.state.MainWindowEnabled);
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(Color(3, 1), 0);
  // Column 4 lies inside the span but between two struck lines, so its ball stays.
  EXPECT_EQ(Color(4, 1), 4);

  // A row salvo from row 9 covers only row 9.
  SetUpBoard({});
  // The draw of 8 makes 9 the first line. No number is taken for the span there, so the zeros that
  // follow all belong to the next balls.
  Draw(20, {8, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(game.state.cell(1, r).vanishSize > 0, r == 9) << r;
}

TEST_F(RandomDrawTest, SalvoTakesTheSelectedBallAndItsSelection) {
  SetUpBoard({"..3"});
  // Selects the ball that the salvo is about to strike.
  Click(3, 1);
  // Column 3 alone.
  Draw(18, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(Settle(game));
  EXPECT_FALSE(game.state.KulkaAnim.visible);
  for (int i = 1; i <= 81; ++i) EXPECT_EQ(game.state.BoardGrid[i].selected, 0) << i;
  effects.sounds.clear();
  // With a selection left behind, a click on an empty cell would be taken as a move. The error
  // sound shows that there is none.
  Click(5, 5);
  EXPECT_EQ(effects.sounds, std::vector<std::string>{"Sounderror"}) << "nothing is selected";
}

TEST_F(RandomDrawTest, LevelOfChanceSetsTheRange) {
  struct Case {
    int chance;
    std::vector<int> draws;
    const char* text;  // tells which outcome came
  };
  const Case cases[] = {
      {1, {26, 4}, "-100"},  // 18 + 4 = 22, although the first draw said 26
      {2, {0, 0}, "100"},    // 10 + 0
      {3, {10}, "100"},      // the first draw stands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    panel.ResetBonuses();
    game.SetScore(1000);
    game.state.Bonus1.enabled = true;
    game.state.ChanceLevel = c.chance;
    random.Script(c.draws);
    panel.Bonus1Click();
    EXPECT_EQ(game.view.FloatingText.text, c.text);
  }
}

// The counter pays for a click that is taken; a click refused (the bomb armed, a ball on its
// way) costs nothing.
TEST_F(RandomDrawTest, BombCounterPaysForTheDraw) {
  struct Case {
    int counter;
    bool armed, training, travelling;
    int after;
    bool drew;
  };
  // The third and fourth cases differ only in why nothing is drawn: an armed bomb refuses the
  // click and keeps 7, while Training accepts it and takes 3. In the last case the travelling ball
  // is checked before Training, so nothing is paid.
  const Case cases[] = {
      {2, false, false, false, 0, true}, {7, false, false, false, 4, true},
      {7, true, false, false, 7, false}, {7, false, true, false, 4, false},
      {7, false, false, true, 7, false}, {7, false, true, true, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.counter << (c.armed ? " armed" : "") << (c.training ? " training" : "")
                 << (c.travelling ? " travelling" : ""));
    panel.ResetBonuses();
    SetUpBoard({"1"});
    if (c.travelling) {
      Click(1, 1);
      Click(9, 9);
      ASSERT_TRUE(game.state.TimerRuch.enabled);
    }
    // Set after the clicks that start the ball. The colour count alone makes Bonus1Click treat the
    // button as the clock.
    game.state.ColorCount = c.training ? 5 : 7;
    game.state.Bonus1.enabled = true;
    game.state.ChanceLevel = 3;
    panel.ZmienBonusBomba(c.counter);
    game.state.BombArmed = c.armed;
    effects.sounds.clear();
    random.Script({0});
    panel.Bonus1Click();
    EXPECT_EQ(game.state.BonusBomba.Tag, c.after);
    EXPECT_EQ(game.state.BonusBomba.enabled, c.after != 0);
    EXPECT_EQ(random.ScriptedLeft(), c.drew ? 0u : 1u);
    EXPECT_EQ(game.state.Bonus1.enabled, !c.drew);
    if (c.armed) {
      EXPECT_EQ(effects.sounds, std::vector<std::string>{"Sounderror"});
    }
    random.Seed(1);  // drop what the refused draw left queued
    game.state.BombArmed = false;
    // Lets a travelling ball arrive before the next case sets up its board.
    ASSERT_TRUE(Settle(game));
  }
}

TEST_F(RandomDrawTest, EndAllBonusEndsTheBlackBallAndKeepsTheBomb) {
  panel.SuperBonusClick();
  // Set up after the bonus is started, so the black ball is on the board when the draw ends it.
  SetUpBoard({"8"});
  Draw(31);
  EXPECT_EQ(Held(), "B") << "the bomb counter and Bonus1 (spent by the draw) stay";
  // SuperBonusClick leaves the counter at 9 and the draw costs 3. Clearing the panel takes nothing
  // more.
  EXPECT_EQ(game.state.BonusBomba.Tag, 6);
  EXPECT_EQ(game.state.BoardGrid[1].marked, 1);
  EXPECT_EQ(game.state.KNew1.Tag, 1);
}

TEST_F(RandomDrawTest, BlackBallDrawnWhileRunningEndsIt) {
  // Started directly, so that the draw finds the timer running and takes the ending branch instead
  // of starting the bonus.
  panel.StartBlackBall();
  SetUpBoard({"8"});
  Draw(9);
  EXPECT_EQ(game.view.FloatingText.text, "Black End");
  EXPECT_FALSE(game.state.TimerBonusBlack.enabled);
  EXPECT_FALSE(game.state.Bonus8.enabled);
  EXPECT_EQ(game.state.BoardGrid[1].marked, 1);
}

}  // namespace
}  // namespace orbelia::test
