// The windows are built from their tables: exactly the listed controls, at the listed places,
// with the look's pictures.
#include <QImage>
#include <set>
#include <string>

#include "assets/builtin_look.h"
#include "controls/vt_png_button.h"
#include "screen/about_window.h"
#include "screen/tests/screen_fixture.h"
#include "skins/window_tables.h"

namespace orbelia::test {
namespace {

QRect ToQRect(const skin::Rect& r) {
  return {r.x, r.y, r.width, r.height};
}

// Names are compared as sets, so a missing control and an extra one both fail, while a name built
// twice does not. An ASSERT leaves only this helper, which has to return void for that, and the
// controls after the failing one go unchecked.
void ExpectBuiltFromTable(const QWidget& window, const skin::WindowTable& table) {
  std::set<std::string> built, listed;
  // Only direct children count, so the inner widgets of a control are not taken for controls; a
  // child without an object name is passed over.
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->objectName().isEmpty()) built.insert(child->objectName().toStdString());
  for (const skin::ControlSpec& spec : table.controls) listed.insert(spec.name);
  EXPECT_EQ(built, listed) << table.name;
  EXPECT_EQ(window.size(), QSize(table.width, table.height)) << table.name;

  for (const skin::ControlSpec& spec : table.controls) {
    SCOPED_TRACE(spec.name);
    const auto* widget =
        window.findChild<QWidget*>(QString::fromLatin1(spec.name), Qt::FindDirectChildrenOnly);
    ASSERT_NE(widget, nullptr);
    // A board's geometry is compared with the surface place worked out from its listed place,
    // other kinds with the listed place itself.
    const skin::Rect place =
        spec.kind == skin::ControlKind::Board ? skin::BoardSurfacePlace(spec.place) : spec.place;
    EXPECT_EQ(widget->geometry(), ToQRect(place));
    // Relative to the window, so a control counts as visible even while the window itself is not
    // shown.
    EXPECT_EQ(widget->isVisibleTo(&window), spec.visible);
    // A control listed with pictures must be a TVtPngButton; the others are done here.
    if (!spec.pictures) continue;
    const auto* button = qobject_cast<const TVtPngButton*>(widget);
    ASSERT_NE(button, nullptr);
    const QString pictures = QString::fromLatin1(spec.pictures);
    const struct {
      look::Glyph glyph;
      const QImage& shown;
    } glyphs[] = {{look::Glyph::Up, button->GlyphUp()},
                  {look::Glyph::Down, button->GlyphDown()},
                  {look::Glyph::Over, button->GlyphOver()},
                  {look::Glyph::Disable, button->GlyphDisable()}};
    for (const auto& [glyph, shown] : glyphs) {
      const QImage drawn(look::glyphPath(pictures, glyph));
      // Two null images compare equal, so a picture that fails to load must stop the test before
      // the comparison.
      ASSERT_FALSE(drawn.isNull()) << look::glyphName(pictures, glyph).toStdString();
      EXPECT_EQ(shown, drawn) << look::glyphName(pictures, glyph).toStdString();
    }
  }
}

TEST_F(ScreenTest, MainWindowHasExactlyTheControlsOfItsTable) {
  ShowWithBoard();  // the board surface takes its place when the board starts
  ExpectBuiltFromTable(window(), skin::MainWindowTable());
}

TEST_F(ScreenTest, AboutWindowHasExactlyTheControlsOfItsTable) {
  ExpectBuiltFromTable(program.aboutWindow(), skin::AboutWindowTable());
}

}  // namespace
}  // namespace orbelia::test
