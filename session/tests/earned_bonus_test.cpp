// A bonus earned by a strike is shown: its button glows and its name floats beside the points,
// both fading after their frames.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/headless.h"
#include "engine/testing/recording_effects.h"
#include "engine/testing/strike_board.h"
#include "session/game_session.h"

namespace orbelia {
namespace {

// Plays prepared strikes through a real session with a fixed random seed, then reads the glow and
// the floating names from the view. Strike sets a board, makes the move and settles it, so the
// checks that follow see a show that has already begun. The panel keeps its bonuses between
// strikes unless a test resets it.
class EarnedBonusTest : public ::testing::Test {
 protected:
  EarnedBonusTest() : random(7), session(effects, random) { session.StartUp(); }

  const GameState& s() const { return session.state(); }
  const GameView& v() const { return session.view(); }
  // Plays the move that strikes `count` balls and lets the board come to rest.
  void Strike(int count) {
    // The first click selects the ball and the second sends it. A failed ASSERT leaves only this
    // helper, so the calling test still runs on.
    const test::StrikeMove move = test::StrikeOf(count);
    ASSERT_TRUE(SetBoard(session.game(), move.board));
    ASSERT_TRUE(session.ClickCell(move.from.col, move.from.row));
    ASSERT_TRUE(session.ClickCell(move.to.col, move.to.row));
    ASSERT_TRUE(Settle(session.game()));
  }
  // Each name is followed by a space, the last one too, so expected strings end in one: "Bonus1
  // BonusBomba ".
  std::string Glowing() const {
    std::string out;
    for (const auto& [name, frames] : v().EarnedBonus.glow) out += name + " ";
    return out;
  }

  // The session is built from the two members above it, so they must be declared first and are
  // destroyed after it.
  RecordingEffects effects;
  Random random;
  GameSession session;
};

TEST_F(EarnedBonusTest, AStrikeLightsTheButtonsItEarnedAndNamesThem) {
  struct Case {
    int count;
    const char* glowing;  // in name order
    const char* text;
  };
  const Case cases[] = {
      {0, "", ""},
      {5, "", ""},
      {7, "Bonus2 ", "Inne Kolory"},
      {11, "Bonus5 ", "Skasuj x0"},
      {13, "Bonus6 ", "OOOO"},  // a button with a picture only goes by its draw's text
      {15, "Bonus1 Bonus2 Bonus8 ", "?\nInne Kolory\nCzarna"},
      {19, "SuperBonus ", "Super Bonus !!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    session.bonusPanel().ResetBonuses();
    Strike(c.count);
    EXPECT_EQ(Glowing(), c.glowing);
    EXPECT_EQ(v().EarnedBonus.text.text, c.text);
  }
}

TEST_F(EarnedBonusTest, TheNamesAreTheCaptionsTheSkinGaveAndTheRaisedChance) {
  ASSERT_TRUE(session.SetButtonCaption("Bonus2", "Other colours"));
  ASSERT_TRUE(session.SetButtonCaption("Bonus4", "Points x3"));
  Strike(12);
  EXPECT_EQ(v().EarnedBonus.text.text, "Points x3");
  // The exact match below also shows that the earlier "Points x3" is not kept beside the new name.
  Strike(7);
  EXPECT_EQ(v().EarnedBonus.text.text, "Other colours");
  // The random bonus earned again: the bomb's counter rises with it, and the name is the chance.
  Strike(6);
  Strike(6);
  // The bomb glows but adds no line to the text.
  EXPECT_EQ(Glowing(), "Bonus1 BonusBomba ");
  EXPECT_EQ(v().EarnedBonus.text.text, "??");
}

TEST_F(EarnedBonusTest, TheNamesFloatBesideThePointsInsideTheBoard) {
  Strike(7);
  const FloatingTextState& points = v().FloatingText;
  const FloatingTextState& names = v().EarnedBonus.text;
  EXPECT_EQ(names.centerX, points.centerX);
  // Y grows downwards, so a greater centre lies lower.
  EXPECT_GT(names.centerY, points.centerY) << "below the points, away from the board's foot";
  EXPECT_LT(names.centerY - points.centerY, 2 * session.view().CellSize);
}

TEST_F(EarnedBonusTest, GlowAndNamesFadeAfterTheirFramesAndStopTheAnimation) {
  Strike(16);
  ASSERT_FALSE(v().EarnedBonus.glow.empty());
  // Read after settling, which may already have used some frames, hence a range and not an exact
  // count. One button stands for all: no other may glow longer.
  const int left = v().EarnedBonus.glow.begin()->second;
  ASSERT_GT(left, 0);
  ASSERT_LE(left, EarnedBonusState::kFrames);
  EXPECT_TRUE(session.Animating()) << "the frames go on while the show lasts";
  // Starts above 255, the top of an 8-bit alpha, so the first value read passes.
  int lastAlpha = 256;
  // Runs one frame fewer than remain: with 3 left it draws 2, the glow must still be there, and
  // the single Frame after the loop must end it.
  for (int i = 1; i < left; ++i) {
    session.Frame();
    // The names may run out before the glow, so their text is checked only while they have frames
    // left.
    if (v().EarnedBonus.text.framesLeft > 0) {
      const FrameDraw& f = session.game().lastFrame();
      ASSERT_NE(f.bonusText, "");
      EXPECT_LE(f.bonusTextAlpha, lastAlpha);
      lastAlpha = f.bonusTextAlpha;
    }
  }
  EXPECT_FALSE(v().EarnedBonus.glow.empty());
  session.Frame();
  EXPECT_TRUE(v().EarnedBonus.glow.empty());
  EXPECT_EQ(v().EarnedBonus.text.framesLeft, 0);
  EXPECT_EQ(session.game().lastFrame().bonusText, "");
  // The board was at rest before these frames, so the show was what kept the animation going.
  EXPECT_FALSE(session.Animating());
}

TEST_F(EarnedBonusTest, ANewGameEndsTheShow) {
  Strike(8);
  ASSERT_FALSE(v().EarnedBonus.glow.empty());
  // No Frame call follows, so the restart itself must clear the show; fading cannot account for
  // it.
  ASSERT_TRUE(session.Press("BtnRestart"));
  EXPECT_TRUE(v().EarnedBonus.glow.empty());
  EXPECT_EQ(v().EarnedBonus.text.framesLeft, 0);
}

}  // namespace
}  // namespace orbelia
