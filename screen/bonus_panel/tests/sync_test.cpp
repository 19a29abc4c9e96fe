// Sync shows the panel's state: enabled, captions, cursors, styles, Down, labels, pictures.
#include <QEvent>
#include <QPixmap>
#include <functional>
#include <map>

#include "screen/bonus_panel/tests/panel_view_fixture.h"

namespace orbelia::test {
namespace {

// Changes the game behind the panel, through its rules or by writing the state directly, then
// calls Sync and reads the widgets back. Rules called directly do not update the widgets, so a
// missing Sync would leave the checks looking at the previous state; a new ball set is the
// exception and shows at once. Pictures are compared pixel by pixel, with the helpers here
// bringing the shown picture and the expected tile to one format first, since QImage treats
// different formats as unequal.
class SyncTest : public PanelViewTest {
 protected:
  QImage Shown(const char* picture) const {
    return Label(picture)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // Builds the expected picture from the fixture's tile, smoothly scaled when `size` is not the
  // tile's own 45. The bomb's picture is compared at 25.
  QImage Ball(int tile, int size = 45) const {
    return balls[tile]
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
};

TEST_F(SyncTest, AFullPanelShowsEveryBonusItsLabelsAndTheColourToRemove) {
  panel.AwardBonus(19);
  view->Sync();
  EXPECT_TRUE(Button("SuperBonus")->isEnabled());
  // 19 balls earn the super bonus alone; the others arrive when it is clicked.
  EXPECT_FALSE(Button("Bonus2")->isEnabled());

  panel.SuperBonusClick();
  view->Sync();
  ExpectButtonsShowState();
  for (const char* name : kButtonNames)
    EXPECT_EQ(Button(name)->isEnabled(), std::string(name) != "SuperBonus") << name;
  EXPECT_EQ(Button("Bonus1")->Caption(), "???");
  EXPECT_EQ(Button("BonusBomba")->Caption(), "9");

  const std::pair<const char*, const char*> labels[] = {
      {"LBonus4", "(3:00)"}, {"LBonus5", "x3"}, {"LBonus6", "(0:30)"}, {"LBonus8", "(3:00)"}};
  for (const auto& [name, caption] : labels) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Label(name)->isHidden());
    EXPECT_EQ(Label(name)->text(), caption);
  }
  EXPECT_FALSE(Label("ImageBonus7")->isHidden());
  // The state's Tag is the index of the tile. The pixmap keeps its 45 pixels although the label is
  // 34 wide, because the label scales while painting.
  EXPECT_EQ(Shown("ImageBonus7"), Ball(game.state.ImageBonus7.Tag));
  EXPECT_TRUE(Label("ImageBonusBomba")->isHidden());
}

TEST_F(SyncTest, CountdownsTickOnTheLabelsAndEndByHidingThem) {
  FillPanel();
  panel.TimerBonusX3Timer();
  panel.TimerBonusOOOOTimer();
  view->Sync();
  EXPECT_EQ(Label("LBonus4")->text(), "(2:59)");
  // Once ticking, this countdown writes two digits for the minutes: "(0:30)" becomes "(00:29)",
  // while LBonus4 goes from "(3:00)" to "(2:59)".
  EXPECT_EQ(Label("LBonus6")->text(), "(00:29)");

  // Leaves a single tick, so the next call ends this bonus without running through the rest. The
  // other countdown must go on untouched.
  game.state.TimerBonusOOOO.Tag = 1;
  panel.TimerBonusOOOOTimer();
  view->Sync();
  EXPECT_TRUE(Label("LBonus6")->isHidden());
  EXPECT_FALSE(Button("Bonus6")->isEnabled());
  EXPECT_FALSE(Label("LBonus4")->isHidden());
}

TEST_F(SyncTest, LabelsGrowToShowTheirWholeText) {
  struct Case {
    const char* label;
    const char* caption;
  };
  // The two LBonus5 rows run in this order on the same label, so "x99" starts from the width "x12"
  // left behind.
  const Case cases[] = {{"LBonus5", "x12"},
                        {"LBonus5", "x99"},
                        {"LBonus6", "(00:29)"},
                        {"LBonus4", "(2:59)"},
                        {"LBonus8", "(0:08)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    GameState& s = game.state;
    BonusPanelCaptions& shown = game.view.PanelCaptions;
    const std::string name = c.label;
    // The flag and the caption are picked by the same name; both chains must agree, or the test
    // would show one label and fill another.
    ShownState& state = name == "LBonus5"   ? s.LBonus5
                        : name == "LBonus6" ? s.LBonus6
                        : name == "LBonus4" ? s.LBonus4
                                            : s.LBonus8;
    std::string& caption = name == "LBonus5"   ? shown.LBonus5
                           : name == "LBonus6" ? shown.LBonus6
                           : name == "LBonus4" ? shown.LBonus4
                                               : shown.LBonus8;
    const QRect before = Label(c.label)->geometry();
    caption = c.caption;
    state.visible = true;
    view->Sync();
    QLabel* label = Label(c.label);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(c.caption));
    // A label may widen but not shrink, and it grows to the right and keeps its height: the checks
    // below hold its top left corner and height fixed.
    EXPECT_GE(label->width(), before.width());
    EXPECT_EQ(label->pos(), before.topLeft());
    EXPECT_EQ(label->height(), before.height());
  }
}

TEST_F(SyncTest, ArmedBombShowsDownWithItsColourAndOffersTakeTheFourWayCursor) {
  FillBoard();
  panel.ZmienBonusBomba(20);
  panel.BonusBombaClick();
  view->Sync();
  ExpectButtonsShowState();
  EXPECT_TRUE(Button("BonusBomba")->Down());
  QLabel* bombPicture = Label("ImageBonusBomba");
  EXPECT_FALSE(bombPicture->isHidden());
  EXPECT_EQ(bombPicture->pixmap().size(), QSize(25, 25));
  // The bomb's picture arrives already scaled to its 25 pixel place, and its tile is the colour
  // drawn, kept in BBWybKolor's Tag.
  EXPECT_EQ(Shown("ImageBonusBomba"), Ball(game.state.BBWybKolor.Tag, 25));
  // A counter of 20 is enough to put all eight on offer at once.
  for (const char* offered :
       {"Bonus2", "Bonus3", "Bonus9", "Bonus7", "Bonus5", "Bonus4", "Bonus6", "Bonus8"}) {
    SCOPED_TRACE(offered);
    EXPECT_TRUE(Button(offered)->isEnabled());
    EXPECT_EQ(Button(offered)->cursor().shape(), Qt::SizeAllCursor);
  }
  // An offered colour removal shows the special ball.
  EXPECT_FALSE(Label("ImageBonus7")->isHidden());
  EXPECT_EQ(Shown("ImageBonus7"), Ball(0));

  panel.UstawBonusBomba();
  view->Sync();
  ExpectButtonsShowState();
  EXPECT_FALSE(Button("BonusBomba")->Down());
  EXPECT_TRUE(bombPicture->isHidden());
  EXPECT_TRUE(Label("ImageBonus7")->isHidden());
  for (const char* name : {"Bonus2", "Bonus3", "Bonus9", "Bonus7", "Bonus5"})
    EXPECT_EQ(Button(name)->cursor().shape(), Qt::PointingHandCursor) << name;
  // The three bonuses with a countdown end on the forbidden cursor, not on the pointing hand they
  // have when the panel is built.
  for (const char* name : {"Bonus4", "Bonus6", "Bonus8"})
    EXPECT_EQ(Button(name)->cursor().shape(), Qt::ForbiddenCursor) << name;
}

TEST_F(SyncTest, ArmedDeletionShowsAsAFlatButton) {
  FillBoard();
  panel.AwardBonus(11);
  panel.Bonus5Click();
  view->Sync();
  EXPECT_EQ(Button("Bonus5")->ButtonStyle(), TVtPngButton::btFlat);
  // The button is disabled while the deletion waits for its ball, so the flat style is what shows
  // it as armed; its label stays up.
  EXPECT_FALSE(Button("Bonus5")->isEnabled());
  EXPECT_FALSE(Label("LBonus5")->isHidden());
}

TEST_F(SyncTest, ResetClearsThePanel) {
  FillPanel();
  panel.ResetBonuses();
  view->Sync();
  ExpectButtonsShowState();
  for (const char* name : kButtonNames) EXPECT_FALSE(Button(name)->isEnabled()) << name;
  for (const char* name : {"LBonus4", "LBonus5", "LBonus6", "LBonus8", "ImageBonus7"})
    EXPECT_TRUE(Label(name)->isHidden()) << name;
}

// The steps build on each other with no reset between them, so widgets must also follow from a
// panel already in use. A failure names its step by index: step 5 is the tick of
// TimerBonusBlackTimer.
TEST_F(SyncTest, ShownButtonsAgreeWithTheStateThroughARunOfBonuses) {
  FillBoard();
  // Each step changes the panel in its own way; after each the widgets must follow.
  const std::function<void()> steps[] = {
      [&] { panel.AwardBonus(6); },  [&] { panel.AwardBonus(6); },
      [&] { panel.AwardBonus(16); }, [&] { panel.Bonus3Click(); },
      [&] { panel.AwardBonus(18); }, [&] { panel.TimerBonusBlackTimer(); },
      [&] { panel.Bonus2Click(); },  [&] { panel.ResetBonuses(); },
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << i);
    steps[i]();
    view->Sync();
    ExpectButtonsShowState();
  }
}

TEST_F(SyncTest, ANewBallSetChangesTheShownColourAndKeysTilesWithoutAlpha) {
  FillPanel();
  // A set drawn without alpha: the top-left colour marks what is transparent.
  std::array<QImage, 9> flat;
  for (QImage& tile : flat) {
    tile = QImage(45, 45, QImage::Format_RGB32);
    tile.fill(qRgb(255, 0, 255));
    for (int y = 10; y < 35; ++y)
      for (int x = 10; x < 35; ++x) tile.setPixel(x, y, qRgb(0, 200, 0));
  }
  // No Sync follows: the view has to redraw the ball it is already showing by itself. It takes a
  // bare pointer, so the array must hold the full set of nine.
  view->SetBallImages(flat.data());
  const QImage shown = Shown("ImageBonus7");
  ASSERT_EQ(shown.size(), QSize(45, 45));
  // The corner has the key colour and turns transparent. The point (20, 20) lies inside the green
  // square, which covers 10 to 34 both ways, and must stay fully opaque.
  EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
  EXPECT_EQ(shown.pixel(20, 20), qRgb(0, 200, 0));
}

// Tiles run from 0 to 8, so 42 has no picture. The label still follows the state's visible flag
// but holds an empty pixmap, not one kept from before.
TEST_F(SyncTest, PicturesOfColoursOutsideTheSetShowNothing) {
  game.state.ImageBonus7.Tag = 42;
  game.state.ImageBonus7.visible = true;
  view->Sync();
  EXPECT_FALSE(Label("ImageBonus7")->isHidden());
  EXPECT_TRUE(Label("ImageBonus7")->pixmap().isNull());
}

// Counts paints of the panel's widgets.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints[watched->objectName().toStdString()];
    // False lets the event travel on, so the widgets paint as usual while being counted.
    return false;
  }
  int Total() const {
    int total = 0;
    for (const auto& [name, n] : paints) total += n;
    return total;
  }
  std::map<std::string, int> paints;
};

TEST_F(SyncTest, SyncWithNothingChangedRepaintsAndReloadsNothing) {
  FillBoard();
  FillPanel();
  panel.ZmienBonusBomba(1);
  panel.BonusBombaClick();
  view->Sync();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The first paints after showing the window must be over before the counting starts.
  QCoreApplication::processEvents();

  // Hides the fixture's `counter` of session changes for the rest of this test.
  PaintCounter counter;
  for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(&counter);
  // The cache key changes when a pixmap is replaced, even by one with the same pixels, so it
  // reveals a needless reload that comparing pictures would miss.
  const qint64 bombPixmap = Label("ImageBonusBomba")->pixmap().cacheKey();
  const qint64 colourPixmap = Label("ImageBonus7")->pixmap().cacheKey();
  for (int i = 0; i < 5; ++i) view->Sync();
  // Qt queues repaints, so they are delivered here; without this the total would be 0 whatever
  // Sync did.
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.Total(), 0);
  EXPECT_EQ(Label("ImageBonusBomba")->pixmap().cacheKey(), bombPixmap);
  EXPECT_EQ(Label("ImageBonus7")->pixmap().cacheKey(), colourPixmap);

  // One change repaints the one widget that shows it.
  panel.TimerBonusX3Timer();
  view->Sync();
  QCoreApplication::processEvents();
  EXPECT_GE(counter.paints["LBonus4"], 1);
  // Counts run on from the zero total above. The widgets checked here lie clear of LBonus4, which
  // covers y 373 to 393; one beneath it could rightly be repainted along with it.
  EXPECT_EQ(counter.paints["Bonus1"], 0);
  EXPECT_EQ(counter.paints["ImageBonus7"], 0);
}

}  // namespace
}  // namespace orbelia::test
