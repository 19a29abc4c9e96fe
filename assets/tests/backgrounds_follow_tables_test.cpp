// The backgrounds are drawn around the places the window tables give: a control moved in its
// table takes the plate or socket painted for it along.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <string_view>
#include <vector>

#include "assets/gen/backgrounds.h"
#include "skins/window_tables.h"

namespace {

namespace skin = orbelia::skin;

// The main window's table with one control moved by (dx, dy).
struct MovedMainTable {
  MovedMainTable(std::string_view name, int dx, int dy)
      : controls(skin::MainWindowTable().controls.begin(), skin::MainWindowTable().controls.end()),
        table(skin::MainWindowTable()) {
    for (skin::ControlSpec& c : controls) {
      if (name != c.name) continue;
      c.place.x += dx;
      c.place.y += dy;
    }
    table.controls = controls;
  }
  std::vector<skin::ControlSpec> controls;
  skin::WindowTable table;
};

QRect Centre(const skin::Rect& place) {
  return QRect(place.x + place.width / 2 - 2, place.y + place.height / 2 - 2, 5, 5);
}

testing::AssertionResult SamePixels(const QImage& a, const QImage& b) {
  if (a == b) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the " << a.width() << " x " << a.height() << " blocks differ";
}

struct MovedControl {
  const char* name;
  int dx, dy;
};

TEST(BackgroundsFollowTables, ThePaintedPlateMovesWithItsControl) {
  const QImage built = orbelia::lookgen::drawMainBackground(skin::MainWindowTable());
  for (const MovedControl& moved : std::vector<MovedControl>{
           {"Punkty", 0, 30},           // the score's cream plate
           {"Bonus1", 0, 12},           // the random bonus's cream slot
           {"ImageBonusBomba", -30, 0}  // the socket of the bomb's colour
       }) {
    SCOPED_TRACE(moved.name);
    const MovedMainTable changed(moved.name, moved.dx, moved.dy);
    const QRect before = Centre(skin::FindControl(skin::MainWindowTable(), moved.name)->place);
    const QRect after = Centre(skin::FindControl(changed.table, moved.name)->place);
    // Where the control lies now the built-in picture shows something else…
    ASSERT_FALSE(SamePixels(built.copy(after), built.copy(before)));
    // …and the picture drawn for the moved table shows what lay under the control before.
    const QImage redrawn = orbelia::lookgen::drawMainBackground(changed.table);
    EXPECT_TRUE(SamePixels(redrawn.copy(after), built.copy(before)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no fonts.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
