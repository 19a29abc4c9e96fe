// Real mouse presses and clicks on the widgets reach the panel's rules.
#include <QSignalSpy>
#include <functional>
#include <vector>

#include "engine/long_effect.h"
#include "screen/bonus_panel/tests/panel_view_fixture.h"

namespace orbelia::test {
namespace {

using InputTest = PanelViewTest;

// One row of the click table: `award` is a ball count that makes the rules put `button` on the
// panel, `pressSound` is compared before the mouse is released, and `after` judges the outcome
// once it is. `after` takes the view as well as the state because the deletion row has to read the
// board's cursor.
struct ClickCase {
  int award;  // ball count handed to the award rule first
  const char* button;
  const char* pressSound;  // nullptr: the press plays nothing
  std::function<bool(const GameState&, const GameView&)> after;
  const char* expectation;
};

TEST_F(InputTest, AClickOnAHeldBonusSoundsOnPressAndRunsItsRule) {
  const ClickCase cases[] = {
      {7, "Bonus2", "SoundClickBonus",
       [](const GameState& s, const GameView&) { return !s.Bonus2.enabled; },
       "colours changed and spent"},
      {8, "Bonus3", "SoundClickBonus",
       [](const GameState& s, const GameView&) { return !s.Bonus3.enabled && s.Bonus3.Tag == 99; },
       "two moves in use"},
      {9, "Bonus9", "SoundClickBonus",
       [](const GameState& s, const GameView&) { return !s.Bonus9.enabled; }, "undone and spent"},
      {10, "Bonus7", "SoundClickBonus",
       [](const GameState& s, const GameView&) {
         return !s.Bonus7.enabled && !s.ImageBonus7.visible;
       },
       "colour removed"},
      {11, "Bonus5", "SoundClickBonus",
       [](const GameState& s, const GameView& v) {
         return BonusButtonStyle(s, "Bonus5") == ButtonStyle::btFlat &&
                v.BoardCursor == Cursor::crCross;
       },
       "deletion armed"},
      {6, "Bonus1", "SoundClickBonus", [](const GameState&, const GameView&) { return true; },
       "drawn"},
      {19, "SuperBonus", "SoundBonus",
       [](const GameState& s, const GameView&) {
         // The click spends the super bonus itself and hands out the others, with the bomb's
         // counter at 9.
         return !s.SuperBonus.enabled && s.Bonus2.enabled && s.Bonus8.enabled &&
                s.BonusBomba.Tag == 9;
       },
       "every bonus given"},
      // Not on offer: a timed bonus ignores clicks and its press makes no sound.
      {12, "Bonus4", nullptr, [](const GameState& s, const GameView&) { return s.Bonus4.enabled; },
       "still runs"},
  };
  // The rows share one game, so each starts from a refilled board and a cleared panel; otherwise a
  // bonus left by one row could change the next.
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.button);
    FillBoard();
    panel.ResetBonuses();
    panel.AwardBonus(static_cast<uint8_t>(c.award));
    // AwardBonus changes the state alone. Without this Sync the button would still be disabled,
    // and Qt gives a disabled widget no press.
    view->Sync();
    effects.sounds.clear();
    changes = 0;

    // Press and release are sent apart, with the sounds copied in between, so a sound that came on
    // the release would miss the comparison below.
    QTest::mousePress(Button(c.button), Qt::LeftButton);
    const std::vector<std::string> pressSounds = effects.sounds;
    QTest::mouseRelease(Button(c.button), Qt::LeftButton);

    if (c.pressSound) {
      EXPECT_EQ(pressSounds, std::vector<std::string>{c.pressSound});
    } else {
      EXPECT_TRUE(pressSounds.empty());
    }
    EXPECT_TRUE(c.after(game.state, game.view)) << c.expectation;
    // Press and release together count as one input, and the timed Bonus4 counts too although its
    // rule ignores the click.
    EXPECT_EQ(changes, 1);
    // The view has shown the outcome itself.
    ExpectButtonsShowState();
  }
}

// Nothing is awarded here, so the buttons are still disabled as they were built. Sounds and
// changes are not cleared between buttons: one accepted click would fail the check for its own
// button and the ones after it.
TEST_F(InputTest, ADisabledButtonTakesNoPress) {
  FillBoard();
  for (const char* name : kButtonNames) {
    SCOPED_TRACE(name);
    const std::string board = BoardString(game);
    ClickOn(name);
    EXPECT_TRUE(effects.sounds.empty());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(BoardString(game), board);
    EXPECT_FALSE(game.state.BonusBomba.down);
    EXPECT_FALSE(Button(name)->Down());
  }
}

TEST_F(InputTest, TheBombArmsOnAClickAndStaysDownWhenClickedAgain) {
  FillBoard();
  FillPanel();
  effects.sounds.clear();
  ClickOn("BonusBomba");
  EXPECT_TRUE(game.state.BonusBomba.down);
  EXPECT_TRUE(Button("BonusBomba")->Down());
  EXPECT_FALSE(Label("ImageBonusBomba")->isHidden());
  EXPECT_EQ(game.view.BoardCursor, Cursor::crSizeAll);
  EXPECT_EQ(effects.sounds, std::vector<std::string>{"SoundClickBonus"});
  EXPECT_EQ(changes, 1);

  // Clicked while armed, the button flips up; the rules draw again for one and keep it down.
  ClickOn("BonusBomba");
  // The counter goes from 9 to 8: arming was free, and the second draw costs one.
  EXPECT_TRUE(game.state.BonusBomba.down);
  EXPECT_TRUE(Button("BonusBomba")->Down());
  EXPECT_EQ(game.state.BonusBomba.Tag, 8);
  EXPECT_EQ(Button("BonusBomba")->Caption(), "8");
  // The count runs on from the first click, so 2 means one change for each.
  EXPECT_EQ(changes, 2);
}

// While a long effect runs the session refuses clicks; the bomb button, up or held down, must not
// show for a moment a state the rules never had.
TEST_F(InputTest, AClickTheSessionRefusesLeavesTheButtonAsTheStateSays) {
  for (const bool armed : {false, true}) {
    SCOPED_TRACE(armed ? "armed" : "not armed");
    FillBoard();
    FillPanel();
    // Arming has to come before the LongEffect below, which makes the session refuse clicks. The
    // effect ends with the loop's body, so the next pass can arm again.
    if (armed) ClickOn("BonusBomba");
    ASSERT_EQ(game.state.BonusBomba.down, armed);
    changes = 0;
    const LongEffect effect(game);
    QSignalSpy downs(Button("BonusBomba"), &TVtPngButton::DownChanged);
    ClickOn("BonusBomba");
    EXPECT_EQ(changes, 0);
    // A button that flipped and flipped back would end in the right position but emit two signals,
    // so the signals are counted as well as the final state compared.
    EXPECT_EQ(downs.count(), 0);
    EXPECT_EQ(game.state.BonusBomba.down, armed);
    ExpectButtonsShowState();
  }
}

// FillBoard is left out on purpose: the counter of 5 lets the button be clicked, but there is no
// ball whose colour could be drawn.
TEST_F(InputTest, TheBombRefusedOnAnEmptyBoardComesBackUp) {
  panel.ZmienBonusBomba(5);
  view->Sync();
  ClickOn("BonusBomba");
  EXPECT_FALSE(game.state.BonusBomba.down);
  EXPECT_FALSE(Button("BonusBomba")->Down());
  EXPECT_TRUE(Label("ImageBonusBomba")->isHidden());
}

TEST_F(InputTest, AClickOnAnOfferBuysItAndClosesTheOtherOffers) {
  FillBoard();
  panel.ZmienBonusBomba(12);
  view->Sync();
  ClickOn("BonusBomba");
  // Bonus9 is enabled both as an offer and once bought, so the cursor is what tells the two apart:
  // four-way while offered, pointing hand when held.
  ASSERT_EQ(Button("Bonus9")->cursor().shape(), Qt::SizeAllCursor);
  ASSERT_TRUE(Button("Bonus9")->isEnabled());
  effects.sounds.clear();

  ClickOn("Bonus9");
  EXPECT_EQ(effects.sounds, std::vector<std::string>{"SoundClickBonus"});
  EXPECT_TRUE(Button("Bonus9")->isEnabled());
  EXPECT_EQ(Button("Bonus9")->cursor().shape(), Qt::PointingHandCursor);
  for (const char* name : {"Bonus2", "Bonus3"}) {
    EXPECT_FALSE(Button(name)->isEnabled()) << name;
    EXPECT_EQ(Button(name)->cursor().shape(), Qt::PointingHandCursor) << name;
  }
  EXPECT_FALSE(Button("BonusBomba")->Down());
  EXPECT_FALSE(Button("BonusBomba")->isEnabled()) << "12 spent";
  EXPECT_TRUE(Label("ImageBonusBomba")->isHidden());
}

TEST_F(InputTest, ClicksOnPicturesAndLabelsReachTheButtonsBelow) {
  FillBoard();
  panel.AwardBonus(10);
  view->Sync();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The part of Bonus7 that its colour picture covers, clicked through the window.
  const QPoint at(950, 330);
  // The picture spans x 940 to 973 and y 313 to 346, the button x 810 to 961 and y 319 to 338, so
  // (950, 330) lies in both. If either moves, choose a new point in the overlap.
  ASSERT_TRUE(Label("ImageBonus7")->geometry().contains(at));
  ASSERT_TRUE(Button("Bonus7")->geometry().contains(at));
  // The click goes to the native window, so Qt itself picks the widget under the point. ClickOn
  // hands the event straight to the button and would pass even if the picture blocked the mouse.
  // The native handle needs the window shown first.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(game.state.Bonus7.enabled);
  EXPECT_EQ(effects.sounds.front(), "SoundClickBonus");
}

}  // namespace
}  // namespace orbelia::test
