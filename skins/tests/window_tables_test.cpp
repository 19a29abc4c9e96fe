// The window tables are the one description of each window; a slip in them shows up in every
// reader at once, so the tables themselves are checked here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "skins/window_tables.h"

namespace orbelia::skin {
namespace {

TEST(WindowTables, NamesAreUniqueAndPlacesLieInsideTheWindow) {
  for (const WindowTable* w : BuiltinWindowTables()) {
    SCOPED_TRACE(w->name);
    std::set<std::string> names;
    for (const ControlSpec& c : w->controls) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE(names.insert(c.name).second) << "named twice";
      if (c.kind == ControlKind::Holder) continue;
      EXPECT_GT(c.place.width, 0);
      EXPECT_GT(c.place.height, 0);
      EXPECT_GE(c.place.x, 0);
      EXPECT_GE(c.place.y, 0);
      EXPECT_LE(c.place.right(), w->width);
      EXPECT_LE(c.place.bottom(), w->height);
      EXPECT_EQ(FindControl(*w, c.name), &c);
    }
    EXPECT_EQ(FindControl(*w, "NoSuchControl"), nullptr);
  }
}

TEST(WindowTables, SpeedButtonsAloneStartDownAndOnlyButtonsHavePictures) {
  for (const WindowTable* w : BuiltinWindowTables()) {
    for (const ControlSpec& c : w->controls) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE(!c.down || c.speed);
      EXPECT_TRUE((!c.pictures && !c.speed) || c.kind == ControlKind::Button);
    }
  }
}

TEST(WindowTables, BoardSurfaceIsWholeCellsWithAMargin) {
  struct Case {
    Rect frame;
    Rect surface;
    int cell;
  };
  const Case cases[] = {
      {{227, 134, 508, 508}, {219, 126, 520, 520}, 56},  // the built-in frame
      {{100, 50, 450, 450}, {92, 42, 466, 466}, 50},
      {{0, 0, 8, 8}, {-8, -8, 16, 16}, 0},  // too small for a cell
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardCellSize(c.frame), c.cell);
    EXPECT_EQ(BoardSurfacePlace(c.frame), c.surface);
  }
  const ControlSpec* board = FindControl(MainWindowTable(), "DXDraw");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->kind, ControlKind::Board);
}

// The player window tells its buttons apart by Tag: slot n and level n must carry n, and they
// stay down as the chosen one.
TEST(WindowTables, PlayerWindowButtonsCarryTheirNumberAsTag) {
  const struct {
    const char* name;
    int tag;
  } buttons[] = {{"BtnUser1", 1}, {"BtnUser2", 2},   {"BtnUser3", 3},   {"BtnUser4", 4},
                 {"BtnUser5", 5}, {"BtnULevel1", 1}, {"BtnULevel2", 2}, {"BtnULevel3", 3}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    const ControlSpec* c = FindControl(PlayerWindowTable(), b.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, ControlKind::Button);
    EXPECT_EQ(c->tag, b.tag);
    EXPECT_TRUE(c->speed);
  }
  // The slots run top to bottom, one under the other without overlapping.
  for (int slot = 1; slot < 5; ++slot) {
    const std::string upper = "BtnUser" + std::to_string(slot);
    const std::string lower = "BtnUser" + std::to_string(slot + 1);
    EXPECT_LE(FindControl(PlayerWindowTable(), upper)->place.bottom(),
              FindControl(PlayerWindowTable(), lower)->place.y);
  }
}

}  // namespace
}  // namespace orbelia::skin
