// Every control at its built-in place with its caption, hint, cursor, style, pictures and font.
#include <QAnyStringView>

#include "screen/bonus_panel/tests/panel_view_fixture.h"

namespace orbelia::test {
namespace {

using TP = TVtPngButton;

// What one button must look like before any bonus is earned. `place` is in the window's
// coordinates, and the rows below fill the fields by position, so a field added or moved here
// means editing every row.
struct ButtonCase {
  const char* name;
  QRect place;
  const char* caption;
  const char* hint;
  TP::TTextPos textPosition;
  Qt::CursorShape cursor;
  TP::TButtonStyle style;
  bool pictures;
  // The inverse of the button's Transparent(). It is false for Bonus1 and BonusBomba, which let
  // the background's slots show through.
  bool opaque;
};

// The expected values are written out instead of being read from the panel's own tables, so a
// change there has to be repeated here. Captions are those of an empty panel, such as "0" for the
// bomb's counter and "Skasuj x0" for no deletions.
const ButtonCase kButtonCases[] = {
    {"Bonus1",
     {810, 196, 54, 19},
     "?",
     "Bonus Losowy:\n? małe szanse na dobry Bonus\n?? szanse 50/50\n??? duże szanse na dobry "
     "Bonus!",
     TP::tpAbove,
     Qt::WhatsThisCursor,
     TP::btNormal,
     true,
     false},
    {"BonusBomba",
     {901, 196, 47, 19},
     "0",
     "Kasuj po bokach, w górze i w dół\nwylosowany Kolor!",
     TP::tpRight,
     Qt::PointingHandCursor,
     TP::btSpeed,
     true,
     false},
    {"Bonus2",
     {810, 241, 152, 16},
     "Inne Kolory",
     "Zmień nadchodzące kolory!",
     TP::tpNone,
     Qt::PointingHandCursor,
     TP::btNormal,
     true,
     true},
    {"Bonus3",
     {810, 269, 152, 15},
     "Dwa Ruchy",
     "Wykonaj dwa ruchy!",
     TP::tpNone,
     Qt::PointingHandCursor,
     TP::btNormal,
     true,
     true},
    {"Bonus9",
     {810, 294, 152, 16},
     "Cofnij Ruch",
     "Cofnij ostatni ruch",
     TP::tpNone,
     Qt::PointingHandCursor,
     TP::btNormal,
     true,
     true},
    {"Bonus7",
     {810, 319, 152, 20},
     "Usuń",
     "Usuń wszystkie orbelia \no podanym kolorze z planszy!",
     TP::tpNone,
     Qt::PointingHandCursor,
     TP::btNormal,
     true,
     true},
    {"Bonus5",
     {842, 354, 86, 16},
     "Skasuj x0",
     "Skasuj jedną dowolną kulkę",
     TP::tpNone,
     Qt::PointingHandCursor,
     TP::btNormal,
     true,
     true},
    {"Bonus4",
     {810, 378, 152, 15},
     "",
     "Wszystkie zdobywane punkty mnożone przez 3!",
     TP::tpOnGlyph,
     Qt::PointingHandCursor,
     TP::btNormal,
     true,
     true},
    {"Bonus6",
     {809, 402, 152, 15},
     "",
     "4 orbelia wystarczą do zniknięcia",
     TP::tpOnGlyph,
     Qt::PointingHandCursor,
     TP::btNormal,
     true,
     true},
    {"Bonus8",
     {811, 427, 151, 17},
     "Czarna",
     "Kulka \"czarna\" zastępuje\ndowolną kulkę",
     TP::tpRight,
     Qt::PointingHandCursor,
     TP::btNormal,
     true,
     true},
    {"SuperBonus",
     {810, 456, 152, 16},
     "Super Bonus !!!",
     "Wszystkie Bonusy!",
     TP::tpNone,
     Qt::PointingHandCursor,
     TP::btNormal,
     true,
     true},
};

using LayoutTest = PanelViewTest;

// The test awards nothing and never calls Sync, so it sees what the view sets up when it is built.
TEST_F(LayoutTest, ButtonsStartDisabledAtTheirPlacesWithCaptionHintCursorAndStyle) {
  for (const ButtonCase& c : kButtonCases) {
    SCOPED_TRACE(c.name);
    TVtPngButton* b = Button(c.name);
    // Button() reports a missing control but still returns null, so the row has to stop here
    // before the pointer is used.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->objectName(), c.name);
    // Geometry is relative to the parent, so the places in the table hold only while the window is
    // the direct parent.
    EXPECT_EQ(b->parentWidget(), &window);
    EXPECT_EQ(b->geometry(), c.place);
    EXPECT_EQ(b->Caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.hint));
    EXPECT_EQ(b->TextPosition(), c.textPosition);
    EXPECT_EQ(b->cursor().shape(), c.cursor);
    EXPECT_EQ(b->ButtonStyle(), c.style);
    EXPECT_EQ(b->Transparent(), !c.opaque);
    EXPECT_FALSE(b->Border());
    EXPECT_FALSE(b->isEnabled());
    // The window is never shown in this test, so isVisible() would be false for every child.
    // isHidden() tells whether the button itself was hidden.
    EXPECT_FALSE(b->isHidden());
  }
}

TEST_F(LayoutTest, ButtonsCarryTheFourPicturesOfTheBuiltInLook) {
  for (const ButtonCase& c : kButtonCases) {
    SCOPED_TRACE(c.name);
    TVtPngButton* b = Button(c.name);
    ASSERT_NE(b, nullptr);
    if (!c.pictures) {
      // Its caption needs the whole slot.
      EXPECT_TRUE(b->GlyphUp().isNull());
      EXPECT_TRUE(b->GlyphDown().isNull());
      EXPECT_TRUE(b->GlyphOver().isNull());
      EXPECT_TRUE(b->GlyphDisable().isNull());
      continue;
    }
    const QString name = QString::fromLatin1(c.name);
    EXPECT_EQ(b->GlyphUp(), QImage(look::glyphPath(name, look::Glyph::Up)));
    EXPECT_EQ(b->GlyphDown(), QImage(look::glyphPath(name, look::Glyph::Down)));
    EXPECT_EQ(b->GlyphOver(), QImage(look::glyphPath(name, look::Glyph::Over)));
    EXPECT_EQ(b->GlyphDisable(), QImage(look::glyphPath(name, look::Glyph::Disable)));
    // Two images that failed to load are both null and compare equal, so without this check a
    // missing file would pass the comparison above.
    EXPECT_FALSE(b->GlyphUp().isNull());
  }
}

TEST_F(LayoutTest, OpaqueButtonsFillWithThePanelColour) {
  for (const ButtonCase& c : kButtonCases) {
    if (!c.opaque) continue;
    SCOPED_TRACE(c.name);
    TVtPngButton* b = Button(c.name);
    ASSERT_NE(b, nullptr);
    // The role is asked of the button because MakeButton colours both Window and Button. The
    // Normal group is named because the button is disabled and would otherwise answer with its
    // Disabled colours.
    EXPECT_EQ(b->palette().color(QPalette::Normal, b->backgroundRole()).rgba(),
              look::kBonusPanelColor);
  }
}

struct FontCase {
  const char* name;
  int pixelSize;
  QRgb color;
};

// The colours are spelled out, 253, 207, 156 for the labels, so changing the look's text colour
// constant fails here.
TEST_F(LayoutTest, CountersAndLabelsUseBoldComicSansInTheirColours) {
  const FontCase cases[] = {
      {"Bonus1", 13, qRgb(0, 0, 0)},        {"BonusBomba", 13, qRgb(0, 0, 0)},
      {"LBonus4", 15, qRgb(253, 207, 156)}, {"LBonus5", 15, qRgb(253, 207, 156)},
      {"LBonus6", 15, qRgb(253, 207, 156)}, {"LBonus8", 15, qRgb(253, 207, 156)},
  };
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The table mixes buttons and labels, so it asks the view for plain widgets; Button() or
    // Label() would fail on the other kind.
    QWidget* w = view->Control(c.name);
    ASSERT_NE(w, nullptr);
    // QFont reports the family that was asked for, so this holds even where the font is not
    // installed and another is drawn.
    EXPECT_EQ(w->font().family(), "Comic Sans MS");
    EXPECT_EQ(w->font().pixelSize(), c.pixelSize);
    EXPECT_TRUE(w->font().bold());
    EXPECT_EQ(w->palette().color(QPalette::Normal, QPalette::WindowText).rgb(), c.color);
  }
}

struct PlaceCase {
  const char* name;
  QRect place;
};

// Hidden labels must already carry their place and starting text, so that showing one needs no
// further setup.
TEST_F(LayoutTest, LabelsAndPicturesStartHiddenAtTheirPlaces) {
  const PlaceCase cases[] = {
      {"LBonus4", {936, 373, 46, 21}},     {"LBonus5", {952, 349, 18, 21}},
      {"LBonus6", {936, 396, 46, 21}},     {"LBonus8", {936, 423, 46, 21}},
      {"ImageBonus7", {940, 313, 34, 34}}, {"ImageBonusBomba", {960, 193, 25, 25}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    QLabel* w = Label(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), c.name);
    EXPECT_EQ(w->parentWidget(), &window);
    EXPECT_EQ(w->geometry(), c.place);
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(w->autoFillBackground()) << "drawn transparent over the panel";
  }
  EXPECT_EQ(Label("LBonus4")->text(), "(3:00)");
  EXPECT_EQ(Label("LBonus5")->text(), "x3");
  EXPECT_EQ(Label("LBonus6")->text(), "(0:30)");
  EXPECT_EQ(Label("LBonus8")->text(), "(3:00)");
  // The ball tiles are 45 pixels square and this place is 34, so the label has to shrink them
  // itself.
  EXPECT_TRUE(Label("ImageBonus7")->hasScaledContents());
  QLabel* bombColour = Label("BBWybKolor");
  ASSERT_NE(bombColour, nullptr);
  EXPECT_TRUE(bombColour->isHidden());
  EXPECT_FALSE(bombColour->isEnabled());
  // An unknown name gives null, which the fixture's Button() and Label() depend on to report a
  // missing control.
  EXPECT_EQ(view->Control("NoSuchControl"), nullptr);
}

TEST_F(LayoutTest, LabelsAndPicturesLieAboveTheButtonsTheyOverlap) {
  const std::pair<const char*, const char*> overlaps[] = {
      {"ImageBonus7", "Bonus7"}, {"LBonus4", "Bonus4"}, {"LBonus8", "Bonus8"}};
  // Qt keeps sibling widgets in stacking order in this list, so a higher index is drawn later, on
  // top.
  const QObjectList& order = window.children();  // back to front
  for (const auto& [top, below] : overlaps) {
    SCOPED_TRACE(top);
    // Order matters only where the two meet. LBonus4 starts at x 936 and Bonus4 ends at 961, so
    // they share a strip 26 pixels wide.
    ASSERT_TRUE(view->Control(top)->geometry().intersects(view->Control(below)->geometry()));
    EXPECT_GT(order.indexOf(view->Control(top)), order.indexOf(view->Control(below)));
  }
}

// The controls are children of the window, not of the view, so Qt would leave them behind when the
// view is deleted: the view has to remove them itself.
TEST_F(LayoutTest, DestroyingTheViewTakesItsControlsAlong) {
  delete view;
  // Button() and Label() go through `view` and cannot be used from here on, hence the searches
  // through the window.
  view = nullptr;
  EXPECT_EQ(window.findChild<TVtPngButton*>("Bonus1"), nullptr);
  EXPECT_EQ(window.findChild<QLabel*>("LBonus4"), nullptr);
  // The window is bare in this fixture, so any widget still found, named above or not, was left by
  // the view.
  EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
}

}  // namespace
}  // namespace orbelia::test
