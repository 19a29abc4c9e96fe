/*
 * Grabs the button as an image and compares pixels, using solid-coloured pictures so that one
 * pixel tells which picture was drawn and where. StateCases() lists the ways to bring a button
 * into a state, with the picture and offset expected there; three tests run through that list with
 * pictures given in different ways and check the result with ExpectPictureAt(). The rest set
 * properties directly and probe chosen points for placement, bevel, background, arrow and caption
 * colours.
 */
#include <QFont>
#include <QMenu>
#include <functional>
#include <map>

#include "controls/tests/button_fixture.h"

namespace orbelia::test {

namespace {

using PaintTest = ButtonFixture;

struct StateCase {
  const char* name;
  std::function<void(PaintTest&)> reach;
  QColor picture;  // with all four pictures given
  bool shifted;    // pressed look with Border moves the picture by (1, 1)
};

const std::vector<StateCase>& StateCases() {
  static const std::vector<StateCase> cases = {
      {"up", [](PaintTest&) {}, PaintTest::kUp, false},
      {"hovered", [](PaintTest& t) { t.Move(PaintTest::kMiddle); }, PaintTest::kOver, false},
      {"pressed", [](PaintTest& t) { t.Press(); }, PaintTest::kDown, true},
      {"pressed without border",
       [](PaintTest& t) {
         t.button_->SetBorder(false);
         t.Press();
       },
       PaintTest::kDown, false},
      {"latched down", [](PaintTest& t) { t.button_->SetDown(true); }, PaintTest::kDown, true},
      {"disabled", [](PaintTest& t) { t.button_->setEnabled(false); }, PaintTest::kDisable, false},
      {"disabled while latched",
       [](PaintTest& t) {
         // Disabling takes over the picture but not the offset: a latched button stays sunken, so
         // its disabled picture is still moved by (1, 1).
         t.button_->SetDown(true);
         t.button_->setEnabled(false);
       },
       PaintTest::kDisable, true},
  };
  return cases;
}

void ExpectPictureAt(PaintTest& t, QColor color, bool shifted) {
  // A 20 x 20 picture centred in 40 x 40 covers 10 to 29 both ways, and 11 to 30 when shifted. So
  // (10, 10) has the colour only unshifted, (30, 30) only shifted, and (20, 20) in both cases.
  const QImage shot = t.Grab();
  EXPECT_EQ(PaintTest::Hex(shot.pixelColor(20, 20)), PaintTest::Hex(color));
  EXPECT_EQ(shot.pixelColor(10, 10) == color, !shifted) << "top-left corner of the picture";
  EXPECT_EQ(shot.pixelColor(30, 30) == color, shifted) << "one past its bottom-right corner";
}

TEST_F(PaintTest, EachStateShowsItsPicture) {
  for (const StateCase& c : StateCases()) {
    SCOPED_TRACE(c.name);
    NewButton();
    GiveAllPictures();
    c.reach(*this);
    ExpectPictureAt(*this, c.picture, c.shifted);
    Release({140, 140});  // lets go of a press far outside, if there was one
  }
}

// Pictures given as loaders: each is read the first time it is needed and only once, a button
// at rest reads only its up picture, and every state looks as with the pictures given at once.
TEST_F(PaintTest, PicturesReadOnFirstUseShowAsPicturesGivenAtOnce) {
  for (const StateCase& c : StateCases()) {
    SCOPED_TRACE(c.name);
    NewButton();
    std::map<QRgb, int> reads;
    const auto later = [&reads](QColor color) -> TVtPngButton::GlyphLoader {
      // The colour is captured by value because the loader runs after this call has returned; the
      // counter map is shared by reference.
      return [&reads, color] {
        ++reads[color.rgb()];
        return SolidPicture({20, 20}, color);
      };
    };
    button_->SetGlyphLoaders(later(kUp), later(kDown), later(kDisable), later(kOver));
    EXPECT_TRUE(reads.empty());
    Grab();
    EXPECT_EQ(reads, (std::map<QRgb, int>{{kUp.rgb(), 1}})) << "a button at rest";
    c.reach(*this);
    ExpectPictureAt(*this, c.picture, c.shifted);
    Release({140, 140});
    // A loader that was not run has no entry, since operator[] adds the key on the first read; so
    // this checks that no picture was read twice.
    for (const auto& [color, count] : reads) EXPECT_EQ(count, 1) << std::hex << color;
  }
  // A picture given afterwards wins over a loader not yet read.
  NewButton();
  button_->SetGlyphLoaders(
      []() -> QImage {
        ADD_FAILURE() << "read after it was replaced";
        return {};
      },
      nullptr, nullptr, nullptr);
  button_->SetGlyphUp(SolidPicture({20, 20}, kDown));
  ExpectPictureAt(*this, kDown, false);
}

// A state without a picture of its own falls back to the up picture but keeps its offset, which is
// why c.shifted is still used and c.picture is not.
TEST_F(PaintTest, OnlyTheUpPictureIsShownInEveryState) {
  for (const StateCase& c : StateCases()) {
    SCOPED_TRACE(c.name);
    NewButton();
    button_->SetGlyphUp(SolidPicture({20, 20}, kUp));
    c.reach(*this);
    ExpectPictureAt(*this, kUp, c.shifted);
    Release({140, 140});
  }
}

TEST_F(PaintTest, PicturePlacementFollowsTextPosition) {
  struct Case {
    TVtPngButton::TTextPos position;
    QPoint corner;
  };
  // Text on one side pushes the centred picture 10 pixels the other way, to the edge: with tpLeft
  // it goes from x = 10 to 20 and covers 20 to 39.
  const Case cases[] = {
      {TVtPngButton::tpNone, {10, 10}},  {TVtPngButton::tpOnGlyph, {10, 10}},
      {TVtPngButton::tpLeft, {20, 10}},  {TVtPngButton::tpRight, {0, 10}},
      {TVtPngButton::tpAbove, {10, 20}}, {TVtPngButton::tpBelow, {10, 0}},
  };
  button_->SetBorder(false);
  button_->SetGlyphUp(SolidPicture({20, 20}, kUp));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    button_->SetTextPosition(c.position);
    const QImage shot = Grab();
    EXPECT_EQ(shot.pixelColor(c.corner), kUp);
    EXPECT_EQ(shot.pixelColor(c.corner + QPoint(19, 19)), kUp);
    for (QPoint beyond : {c.corner + QPoint(20, 19), c.corner + QPoint(19, 20)})
      if (shot.rect().contains(beyond)) {
        EXPECT_NE(shot.pixelColor(beyond), kUp);
      }
  }
}

TEST_F(PaintTest, MarginMovesThePictureAndBelowMinusOneIsIgnored) {
  button_->SetGlyphUp(SolidPicture({20, 20}, kUp));
  // Margin 5 puts the picture at x = 10 + 5, so it covers 15 to 34. The -2 leaves it there, while
  // -1 is valid and brings back the centred place, 10 to 29.
  button_->SetMargin(5);
  button_->SetMargin(-2);
  EXPECT_EQ(button_->Margin(), 5);
  EXPECT_NE(PixelAt({14, 20}), Hex(kUp));
  EXPECT_EQ(PixelAt({15, 20}), Hex(kUp));
  EXPECT_EQ(PixelAt({34, 20}), Hex(kUp));

  button_->SetMargin(-1);
  EXPECT_EQ(PixelAt({10, 20}), Hex(kUp));
  EXPECT_NE(PixelAt({30, 20}), Hex(kUp));
}

TEST_F(PaintTest, BevelFollowsStyleBorderAndHover) {
  struct Case {
    TVtPngButton::TButtonStyle style;
    bool border;
    bool hovered;
    bool down;
    QColor corner;  // top-left pixel: light when raised, dark when sunken, nothing without bevel
  };
  // Plain styles show a bevel at rest when Border is set. Flat ones show none at rest but raise
  // one on hover, and btSpeedFlat does so, or sinks when down, even without Border.
  const Case cases[] = {
      {TVtPngButton::btSpeed, true, false, false, kLight},
      {TVtPngButton::btNormal, true, false, false, kLight},
      {TVtPngButton::btSpeed, false, false, false, Qt::transparent},
      {TVtPngButton::btSpeed, true, false, true, kDark},
      {TVtPngButton::btFlat, true, false, false, Qt::transparent},
      {TVtPngButton::btFlat, true, true, false, kLight},
      {TVtPngButton::btSpeedFlat, false, true, false, kLight},
      {TVtPngButton::btSpeedFlat, false, false, true, kDark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " border " << c.border << " hovered "
                                    << c.hovered << " down " << c.down);
    NewButton();
    button_->SetButtonStyle(c.style);
    button_->SetBorder(c.border);
    // After the style, because only the speed styles accept it.
    button_->SetDown(c.down);
    if (c.hovered) Move(kMiddle);
    EXPECT_EQ(PixelAt({0, 0}), Hex(c.corner));
  }
}

TEST_F(PaintTest, OpaqueButtonFillsItsBackground) {
  button_->SetBorder(false);
  EXPECT_EQ(Grab().pixelColor(5, 5).alpha(), 0);
  button_->SetTransparent(false);
  EXPECT_EQ(Grab().pixelColor(5, 5).alpha(), 255);
}

TEST_F(PaintTest, DropDownArrowSitsBesideThePicture) {
  QMenu menu;
  button_->SetBorder(false);
  button_->SetGlyphUp(SolidPicture({20, 20}, kUp));
  button_->SetDropDownMenu(&menu);
  // Picture at (10, 10), 20 x 20: the arrow's corner is (30, 20), its top row at y = 19.
  QImage shot = Grab();
  // The probes fit a triangle seven pixels wide at the top, x = 30 to 36, that narrows by one on
  // both sides per row to its tip at (33, 22).
  EXPECT_EQ(Hex(shot.pixelColor(30, 19)), Hex(kText));
  EXPECT_EQ(Hex(shot.pixelColor(36, 19)), Hex(kText));
  EXPECT_EQ(Hex(shot.pixelColor(33, 22)), Hex(kText));
  EXPECT_NE(Hex(shot.pixelColor(32, 22)), Hex(kText));

  // This switches off the mark beside a picture only; below, with no picture to show, the arrow is
  // drawn although the setting is still false.
  button_->SetMarkDropDown(false);
  EXPECT_NE(PixelAt({30, 19}), Hex(kText));

  button_->SetGlyphState(TVtPngButton::gsNone);  // no picture: the arrow alone, near the right
  shot = Grab();
  EXPECT_NE(Hex(shot.pixelColor(20, 20)), Hex(kUp));
  EXPECT_EQ(Hex(shot.pixelColor(30, 19)), Hex(kText));
  EXPECT_EQ(Hex(shot.pixelColor(33, 22)), Hex(kText));
}

bool Contains(const QImage& image, QColor color) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == color) return true;
  return false;
}

TEST_F(PaintTest, CaptionColoursShadowAndEngraving) {
  struct Case {
    const char* name;
    bool enabled;
    bool shadow;
    bool text, light, dark, gray;
  };
  // Shadow adds gray behind enabled text; a disabled caption is drawn in light and dark, and its
  // shadow setting adds no gray.
  const Case cases[] = {
      {"plain", true, false, true, false, false, false},
      {"shadowed", true, true, true, false, false, true},
      {"engraved when disabled", false, true, false, true, true, false},
  };
  QFont font("Liberation Sans", 20, QFont::Bold);
  font.setStyleStrategy(QFont::NoAntialias);  // exact colours, no blending with the background
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewButton();
    button_->resize(120, 40);
    // The bevel uses kLight and kDark too, and Contains() would find them there.
    button_->SetBorder(false);
    button_->setFont(font);
    button_->SetTextPosition(TVtPngButton::tpOnGlyph);
    button_->SetCaption("WWW");
    button_->SetShadow(c.shadow);
    button_->setEnabled(c.enabled);
    const QImage shot = Grab();
    EXPECT_EQ(Contains(shot, kText), c.text);
    EXPECT_EQ(Contains(shot, kLight), c.light);
    EXPECT_EQ(Contains(shot, kDark), c.dark);
    EXPECT_EQ(Contains(shot, QColor(128, 128, 128)), c.gray);
  }
}

}  // namespace

}  // namespace orbelia::test
