#include <functional>

#include "bonuses/tests/panel_fixture.h"

namespace orbelia::test {
namespace {

class BombTest : public PanelTest {
 protected:
  // A player's click on the bomb; the button shows the model's armed state.
  void PressBomb() {
    panel.BonusBombaClick();
    EXPECT_EQ(game.state.BonusBomba.down, game.state.BombArmed);
  }
};

TEST_F(BombTest, Reach) {
  struct Case {
    int col, row, counter;
    int steps;
  };
  const Case cases[] = {
      {5, 5, 20, 4}, {1, 1, 20, 8}, {9, 1, 20, 8}, {1, 9, 20, 7},
      {9, 9, 20, 8}, {5, 5, 3, 3},  {3, 7, 20, 5}, {5, 5, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.col << "," << c.row << " counter " << c.counter);
    SetUpBoard({"1"});
    game.SetScore(0);
    panel.ResetBonuses();
    panel.ZmienBonusBomba(c.counter);
    random.Script({0});
    PressBomb();
    ASSERT_TRUE(game.state.BonusBomba.down);
    Click(c.col, c.row);
    EXPECT_FALSE(game.state.BonusBomba.down);
    EXPECT_EQ(game.state.BonusBomba.Tag, c.counter - c.steps);
    EXPECT_EQ(game.state.BonusBomba.enabled, c.counter != c.steps);
    EXPECT_EQ(game.state.score(), 10 * c.steps);
    EXPECT_EQ(game.view.BoardCursor, Cursor::crHandPoint);
    ASSERT_TRUE(Settle(game));
  }
}

TEST_F(BombTest, BlastStrikesTheColourAndEmptyCellsOnTheCross) {
  SetUpBoard({"....2", "....1", "..2.3.2", "....2", "....8"});
  panel.ZmienBonusBomba(20);
  random.Script({1});  // colour 2
  PressBomb();
  ASSERT_EQ(game.state.BBWybKolor.Tag, 2);
  game.state.Bonus1.enabled = true;
  Click(5, 3);  // a ball of colour 3: it stays, the arms are struck
  auto struck = [&](int c, int r) { return game.state.cell(c, r).vanishSize > 0; };
  EXPECT_FALSE(struck(5, 3));
  EXPECT_TRUE(struck(3, 3));
  EXPECT_TRUE(struck(7, 3));
  EXPECT_TRUE(struck(5, 4));
  EXPECT_FALSE(struck(5, 2)) << "another colour";
  EXPECT_TRUE(struck(5, 1)) << "beyond it, still on the cross";
  EXPECT_FALSE(struck(5, 5)) << "black balls stay";
  EXPECT_TRUE(struck(1, 3)) << "empty cells show the blast";
  EXPECT_FALSE(struck(4, 4));
  EXPECT_FALSE(game.state.Bonus1.enabled);
  EXPECT_EQ(game.view.PanelCaptions.Bonus1, "?");
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(BoardString(game), Board({"", "....1", "....3", "", "....8"}));
}

TEST_F(BombTest, CentreCellOfTheColourIsClearedAtOnce) {
  SetUpBoard({"", "", "", "", "....4"});
  panel.ZmienBonusBomba(20);
  random.Script({3});
  PressBomb();
  Click(5, 5);
  EXPECT_EQ(Color(5, 5), 0);
  EXPECT_EQ(game.state.ColorGrid[5][5], 0);
  EXPECT_GT(game.state.BoardGrid[CellIndex(5, 5)].vanishSize, 0) << "the blast spins there";
}

TEST_F(BombTest, OffersAndPurchases) {
  SetUpBoard({"1"});
  panel.ZmienBonusBomba(12);
  game.state.Bonus3.enabled = true;  // held: not offered
  random.Script({0});
  PressBomb();
  EXPECT_EQ(Held(), "239B");
  EXPECT_EQ(game.view.PanelCursors.Bonus2, Cursor::crSizeAll);
  EXPECT_EQ(game.view.PanelCursors.Bonus3, Cursor::crHandPoint);
  EXPECT_EQ(game.view.PanelCursors.Bonus9, Cursor::crSizeAll);
  EXPECT_EQ(game.view.BoardCursor, Cursor::crSizeAll);

  panel.Bonus9Click();  // buys the undo
  EXPECT_EQ(game.state.BonusBomba.Tag, 0);
  EXPECT_FALSE(game.state.BonusBomba.enabled);
  EXPECT_FALSE(game.state.BonusBomba.down);
  EXPECT_EQ(Held(), "39");
  EXPECT_EQ(game.view.PanelCursors.Bonus2, Cursor::crHandPoint);
  EXPECT_EQ(game.view.PanelCursors.Bonus9, Cursor::crHandPoint);
  EXPECT_EQ(game.view.BoardCursor, Cursor::crHandPoint);
}

TEST_F(BombTest, OfferThresholds) {
  struct Case {
    int counter;
    const char* offered;
  };
  const Case cases[] = {{9, ""},        {10, "2"},       {11, "23"},
                        {12, "239"},    {13, "2379"},    {14, "23579"},
                        {15, "234579"}, {16, "2345679"}, {17, "23456789"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    SetUpBoard({"1"});
    panel.ResetBonuses();
    panel.ZmienBonusBomba(c.counter);
    random.Script({0});
    PressBomb();
    EXPECT_EQ(Held(), std::string(c.offered) + "B");
    panel.UstawBonusBomba();
    EXPECT_EQ(Held(), "B") << "closing the offers withdraws them";
  }
}

TEST_F(BombTest, EveryPurchaseAtItsPrice) {
  struct Case {
    const char* name;
    void (BonusPanel::*click)();
    int price;
    const char* held;
  };
  const Case cases[] = {
      {"Bonus2", &BonusPanel::Bonus2Click, 10, "2"}, {"Bonus3", &BonusPanel::Bonus3Click, 11, "3"},
      {"Bonus9", &BonusPanel::Bonus9Click, 12, "9"}, {"Bonus7", &BonusPanel::Bonus7Click, 13, "7"},
      {"Bonus5", &BonusPanel::Bonus5Click, 14, "5"}, {"Bonus4", &BonusPanel::Bonus4Click, 15, "4"},
      {"Bonus6", &BonusPanel::Bonus6Click, 16, "6"}, {"Bonus8", &BonusPanel::Bonus8Click, 17, "8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBoard({"1"});
    panel.ResetBonuses();
    panel.ZmienBonusBomba(c.price + 1);
    random.Script({0, 0});
    PressBomb();
    (panel.*c.click)();
    EXPECT_EQ(Held(), std::string(c.held) + "B");
    EXPECT_EQ(game.state.BonusBomba.Tag, 1);
    EXPECT_EQ(game.state.ImageBonus7.visible, std::string(c.name) == "Bonus7");
    const BonusPanelCursors& cursors = game.view.PanelCursors;
    for (Cursor cursor : {cursors.Bonus4, cursors.Bonus6, cursors.Bonus8})
      EXPECT_NE(cursor, Cursor::crSizeAll);
    random.Seed(1);
  }
}

TEST_F(BombTest, ClickingTheArmedBomb) {
  SetUpBoard({"1.3"});
  panel.ZmienBonusBomba(1);
  random.Script({0});
  PressBomb();
  EXPECT_EQ(Held(), "B") << "counter 1 offers nothing";
  PressBomb();
  EXPECT_TRUE(game.state.BonusBomba.down);
  EXPECT_EQ(game.state.BonusBomba.Tag, 1) << "no new colour for the last point";
  EXPECT_EQ(game.state.BBWybKolor.Tag, 1);

  panel.ZmienBonusBomba(4);
  random.Script({1});  // colour 2 is not on the board: the next one that is, 3
  PressBomb();
  EXPECT_TRUE(game.state.BonusBomba.down);
  EXPECT_EQ(game.state.BonusBomba.Tag, 4);
  EXPECT_EQ(game.state.BBWybKolor.Tag, 3);
  EXPECT_TRUE(game.state.ImageBonusBomba.visible);
}

TEST_F(BombTest, NoBallToAimAtRefusesToArm) {
  SetUpBoard({"8"});
  panel.ZmienBonusBomba(5);
  PressBomb();
  EXPECT_FALSE(game.state.BonusBomba.down);
  EXPECT_EQ(game.state.BonusBomba.Tag, 5);
  EXPECT_EQ(effects.sounds, std::vector<std::string>{"Sounderror"});
  EXPECT_EQ(game.view.BoardCursor, Cursor::crHandPoint);
}

// An armed bomb belongs to the game and the move it was armed in. A new game (on any level) and
// an undo put it down and close its offers: the next board click selects a ball instead of
// setting off a blast that the counter can no longer pay for.
TEST_F(BombTest, ANewGameOrAnUndoDisarmsTheBomb) {
  struct Case {
    const char* name;
    std::function<void()> end;
    bool clock;  // Bonus1 is the Training clock and stays held
  };
  const Case cases[] = {
      {"new game", [&] { game.Restart(); }, false},
      {"Training level", [&] { game.BtnLevel2Click(/*byClick=*/true); }, true},
      {"undo", [&] { panel.Bonus9Click(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.BtnLevel1Click(/*byClick=*/false);
    SetUpBoard({"1.2"});
    panel.ResetBonuses();
    game.SetScore(0);
    panel.ZapiszCofnij();
    game.state.Bonus9.enabled = true;  // held: used, not offered
    panel.ZmienBonusBomba(12);
    random.Script({0});
    PressBomb();
    ASSERT_EQ(Held(), "239B");

    c.end();
    const GameState& s = game.state;
    EXPECT_FALSE(s.BombArmed);
    EXPECT_FALSE(s.BonusBomba.down);
    EXPECT_EQ(s.Offers, 0);
    EXPECT_FALSE(s.ImageBonusBomba.visible);
    EXPECT_EQ(game.view.BoardCursor, Cursor::crHandPoint);
    EXPECT_FALSE(s.Bonus2.enabled);
    EXPECT_FALSE(s.Bonus3.enabled);
    EXPECT_EQ(game.view.PanelCursors.Bonus2, Cursor::crHandPoint);
    EXPECT_EQ(game.view.PanelCursors.Bonus3, Cursor::crHandPoint);

    int ball = 1;
    while (ball <= kCellCount && s.BoardGrid[ball].color == 0) ++ball;
    ASSERT_LE(ball, kCellCount);
    Click(CellColumn(ball), CellRow(ball));
    EXPECT_TRUE(s.KulkaAnim.visible) << "the click selects";
    EXPECT_EQ(s.KulkaAnim.Tag, ball);
    EXPECT_EQ(s.score(), 0) << "no blast";
    EXPECT_EQ(s.Bonus1.enabled, c.clock);
    for (int i = 1; i <= kCellCount; ++i) EXPECT_EQ(s.BoardGrid[i].vanishSize, 0) << i;
  }
}

// The counter pays only for what it can afford. Whatever lowers it while the bomb is armed
// closes the offers above it, so that a button it leaves enabled is a bonus held, used by a click
// and never bought.
TEST_F(BombTest, OffersCloseWhenTheCounterDropsBelowTheirPrice) {
  using PC = BonusPanelCursors;
  const std::pair<Cursor PC::*, int> prices[] = {
      {&PC::Bonus2, 10}, {&PC::Bonus3, 11}, {&PC::Bonus9, 12}, {&PC::Bonus7, 13},
      {&PC::Bonus5, 14}, {&PC::Bonus4, 15}, {&PC::Bonus6, 16}, {&PC::Bonus8, 17}};
  struct Case {
    const char* name;
    std::function<void()> before;  // before arming
    int counter;                   // when arming
    std::function<void()> lower;   // lowers the counter while armed
    int counterAfter;
    const char* held;
  };
  const Case cases[] = {
      {"SuperBonus", [] {}, 17, [&] { panel.SuperBonusClick(); }, 9, "123456789B"},
      {"a new colour", [] {}, 10, [&] { PressBomb(); }, 9, "B"},
      {"undo",
       [&] {
         game.state.Bonus3.enabled = true;
         game.state.Bonus3.Tag = 1;
         panel.ZapiszCofnij();
         panel.Bonus3Click();  // used, so on offer once armed
         game.state.Bonus9.enabled = true;
       },
       12, [&] { panel.Bonus9Click(); }, 0, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBoard({"1.2"});
    panel.ResetBonuses();
    c.before();
    panel.ZmienBonusBomba(c.counter);
    random.Script({0});
    PressBomb();
    ASSERT_NE(game.state.Offers, 0);

    random.Script({0, 0, 0, 0, 0, 0, 0, 0});
    c.lower();
    GameState& s = game.state;
    EXPECT_EQ(s.BonusBomba.Tag, c.counterAfter);
    EXPECT_EQ(Held(), c.held);
    for (const auto& [button, price] : prices) {
      if (game.view.PanelCursors.*button == Cursor::crSizeAll) {
        EXPECT_GE(s.BonusBomba.Tag, price) << "on offer at " << price;
      }
    }
    // Every enabled bonus button is clicked: each is used, none is bought.
    for (void (BonusPanel::*click)() :
         {&BonusPanel::Bonus2Click, &BonusPanel::Bonus3Click, &BonusPanel::Bonus7Click,
          &BonusPanel::Bonus5Click, &BonusPanel::Bonus4Click, &BonusPanel::Bonus6Click,
          &BonusPanel::Bonus8Click}) {
      (panel.*click)();
    }
    EXPECT_EQ(s.BonusBomba.Tag, c.counterAfter) << "nothing bought";
    random.Seed(1);
  }
}

// A purchase pays from the counter as it stands at the click, however the counter got there.
TEST_F(BombTest, APurchaseChecksThePriceWhenItIsMade) {
  SetUpBoard({"1"});
  panel.ZmienBonusBomba(17);
  random.Script({0});
  PressBomb();
  ASSERT_EQ(Held(), "23456789B");
  game.state.BonusBomba.Tag = 12;  // written straight into the button, past the counter change
  effects.sounds.clear();
  panel.Bonus8Click();
  EXPECT_EQ(game.state.BonusBomba.Tag, 12);
  EXPECT_FALSE(game.state.Bonus8.enabled) << "withdrawn, not bought";
  EXPECT_EQ(game.view.PanelCursors.Bonus8, Cursor::crNo);
  EXPECT_FALSE(game.state.TimerBonusBlack.enabled);
  EXPECT_EQ(effects.sounds, std::vector<std::string>{"Sounderror"});
  panel.Bonus9Click();
  EXPECT_EQ(game.state.BonusBomba.Tag, 0) << "12 pays for the undo";
  EXPECT_EQ(Held(), "9");
}

// The bomb can be armed while a ball travels. A bonus that the ball's strike earns while its
// button is on offer is held from then on: not sold, and not taken away when the offers close.
TEST_F(BombTest, ABonusEarnedWhileOnOfferIsHeld) {
  SetUpBoard({"111.111", "", "", "", "", "", "", "", "........1"});
  panel.ZmienBonusBomba(10);
  Click(9, 9);
  Click(4, 1);  // seven in a row: Bonus2
  ASSERT_TRUE(game.state.TimerRuch.enabled);
  random.Script({0});
  PressBomb();
  ASSERT_EQ(game.view.PanelCursors.Bonus2, Cursor::crSizeAll);
  ASSERT_TRUE(Settle(game));

  EXPECT_TRUE(game.state.Bonus2.enabled);
  EXPECT_EQ(game.view.PanelCursors.Bonus2, Cursor::crHandPoint);
  EXPECT_FALSE(panel.Offered(game.state.Bonus2));
  EXPECT_TRUE(game.state.BombArmed);
  panel.UstawBonusBomba();
  EXPECT_TRUE(game.state.Bonus2.enabled) << "closing the offers leaves it held";
  const int next[] = {game.state.KNew1.Tag, game.state.KNew2.Tag, game.state.KNew3.Tag};
  random.Script({0, 0, 0});
  panel.Bonus2Click();
  EXPECT_EQ(game.state.BonusBomba.Tag, 10) << "used, not bought";
  EXPECT_FALSE(game.state.Bonus2.enabled);
  EXPECT_NE((std::vector<int>{game.state.KNew1.Tag, game.state.KNew2.Tag, game.state.KNew3.Tag}),
            (std::vector<int>(std::begin(next), std::end(next))))
      << "new colours announced";
}

}  // namespace
}  // namespace orbelia::test
