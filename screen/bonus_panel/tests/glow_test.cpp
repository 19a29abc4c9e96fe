// A bonus earned by a strike lights up its own button, and only its own, for the frames the
// model counts; then the panel looks as before.
#include <QPixmap>
#include <algorithm>
#include <vector>

#include "engine/testing/strike_board.h"
#include "screen/bonus_panel/bonus_glow.h"
#include "screen/bonus_panel/tests/panel_view_fixture.h"

namespace orbelia::test {
namespace {

class GlowTest : public PanelViewTest {
 protected:
  GlowTest() : background(&window) {
    background.setPixmap(QPixmap(look::picturePath(look::kMainBackground)));
    background.setGeometry(0, 0, 1024, 768);
    background.lower();
    session.StartUp();
  }

  // The move that strikes `count` balls, through the session, and the board at rest.
  void Strike(int count) {
    const StrikeMove move = StrikeOf(count);
    ASSERT_TRUE(SetBoard(game, move.board));
    ASSERT_TRUE(session.ClickCell(move.from.col, move.from.row));
    ASSERT_TRUE(session.ClickCell(move.to.col, move.to.row));
    ASSERT_TRUE(Settle(game));
    view->SyncGlow();
  }
  BonusGlow* Glow(const char* button) const {
    return window.findChild<BonusGlow*>(QString::fromLatin1(button) + "Glow");
  }
  bool Glowing(const char* button) const {
    const BonusGlow* glow = Glow(button);
    return glow && !glow->isHidden() && glow->Strength() > 0;
  }
  // The ring just outside a button's edges, where the glow shows.
  QImage Ring(const QImage& shot, const char* button) const {
    const QRect around =
        Button(button)->geometry().adjusted(-BonusGlow::kReach, -BonusGlow::kReach, 0, 0);
    return shot.copy(QRect(around.topLeft(), QSize(around.width(), BonusGlow::kReach)));
  }
  QImage Shot() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QLabel background;
};

TEST_F(GlowTest, TheEarnedButtonsGlowAndNoOthers) {
  struct Case {
    int count;
    std::vector<const char*> lit;
  };
  const Case cases[] = {
      {7, {"Bonus2"}},
      {15, {"Bonus1", "Bonus2", "Bonus8"}},
      {19, {"SuperBonus"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    panel.ResetBonuses();
    Strike(c.count);
    for (const char* name : kButtonNames) {
      const bool expected = std::find_if(c.lit.begin(), c.lit.end(), [&](const char* lit) {
                              return std::string(lit) == name;
                            }) != c.lit.end();
      EXPECT_EQ(Glowing(name), expected) << name;
      if (!expected) continue;
      EXPECT_TRUE(Glow(name)->geometry().contains(Button(name)->geometry())) << name;
      EXPECT_GT(Glow(name)->geometry().width(), Button(name)->width()) << name;
    }
  }
}

TEST_F(GlowTest, TheGlowIsSeenAroundItsButtonAndFadesAway) {
  const QImage before = Shot();
  Strike(8);  // Dwa Ruchy
  const QImage lit = Shot();
  EXPECT_NE(Ring(lit, "Bonus3"), Ring(before, "Bonus3")) << "the glow shows around Bonus3";
  EXPECT_EQ(Ring(lit, "Bonus9"), Ring(before, "Bonus9")) << "and nowhere else";
  EXPECT_EQ(Ring(lit, "Bonus2"), Ring(before, "Bonus2"));
  // The frames run out: the glow is gone and the ring looks as before.
  const double first = Glow("Bonus3")->Strength();
  for (int i = 0; i < EarnedBonusState::kFrames && !game.view.EarnedBonus.glow.empty(); ++i) {
    session.Frame();
    view->SyncGlow();
    if (Glowing("Bonus3")) {
      EXPECT_LE(Glow("Bonus3")->Strength(), first);
    }
  }
  EXPECT_FALSE(Glowing("Bonus3"));
  EXPECT_EQ(Ring(Shot(), "Bonus3"), Ring(before, "Bonus3"));
}

}  // namespace
}  // namespace orbelia::test
