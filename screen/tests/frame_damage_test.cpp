// Frames painted only where they differ from the frame on screen end up exactly as a whole
// fresh paint would, whatever changed between them; one waving ball costs about one cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/board_surface.h"
#include "screen/frame_damage.h"
#include "screen/tests/screen_fixture.h"

namespace orbelia::test {
namespace {

// Both sizes stay 0 here, while the helpers below pass their side for width and height.
SpriteDraw Plain(int ball, int x, int y) {
  return {SpriteDraw::kPlain, static_cast<uint8_t>(ball), x, y, 0, 0, 0};
}
SpriteDraw Wave(int ball, int x, int y, int side, int phase) {
  return {SpriteDraw::kWave, static_cast<uint8_t>(ball), x, y, side, side, phase};
}
SpriteDraw Stretched(int ball, int x, int y, int side) {
  return {SpriteDraw::kStretched, static_cast<uint8_t>(ball), x, y, side, side, 0};
}
SpriteDraw Rotated(int x, int y, int side, int angle) {
  return {SpriteDraw::kRotated, 0, x, y, side, side, angle};
}

// Sprites keep the order of the list. The text's size and centre are set even when the text is
// empty, so frames with and without a text differ in the text alone.
FrameDraw Frame(std::vector<SpriteDraw> sprites, std::string text = {}, bool fps = false) {
  FrameDraw f;
  for (const SpriteDraw& s : sprites) f.add(s);
  f.text = std::move(text);
  f.textSize = 40;
  f.textCenterX = 260;
  f.textCenterY = 260;
  f.showFps = fps;
  return f;
}

// A surface of its own on screen, the board's size, showing the art's bare background.
void ShowAlone(BoardSurface& surface, const BoardArt& art) {
  // The surface takes the background's size and must be exposed before it is initialised. The
  // function returns void because ASSERT_TRUE can only be used in such functions.
  surface.resize(art.background.size());
  surface.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
  surface.Initialize(art);
}

// Takes the frame by value, so the caller's frame stays as it was and calls can be nested.
FrameDraw WithCursor(FrameDraw f, int cell) {
  f.cursorCell = cell;
  return f;
}

FrameDraw Flashing(FrameDraw f, int cell, int level) {
  f.flashCell = cell;
  f.flashLevel = level;
  return f;
}

// The last frame of the list is the one whose picture is checked; those before it only leave
// something on screen to be painted over.
struct DamageCase {
  const char* what;
  std::vector<FrameDraw> frames;  // shown one after another
};

std::vector<DamageCase> Cases() {
  // The three balls stand 56 pixels apart, one cell each, so they do not overlap. When b is
  // dropped, c moves from third to second place in the list without moving on screen.
  const SpriteDraw a = Plain(1, 11, 11), b = Plain(2, 67, 11), c = Plain(3, 123, 11);
  return {
      {"a ball waves",
       {Frame({a, b, Wave(4, 235, 235, 50, 0)}), Frame({a, b, Wave(4, 235, 235, 50, 64)})}},
      {"a ball moves",
       {Frame({a, Plain(5, 200, 300)}), Frame({a, Plain(5, 207, 300)}),
        Frame({a, Plain(5, 214, 303)})}},
      {"a ball vanishes",
       {Frame({a, Stretched(6, 300, 300, 50)}), Frame({a, Stretched(6, 310, 310, 30)}),
        Frame({a})}},
      {"a sprite leaves the middle of the list", {Frame({a, b, c}), Frame({a, c})}},
      {"the blast turns",
       {Frame({Rotated(260, 260, 56, 0)}), Frame({Rotated(260, 260, 56, 37)}), Frame({})}},
      {"a text comes and goes", {Frame({a}), Frame({a}, "RESTART"), Frame({a})}},
      {"the keyboard cursor moves and hides",
       {WithCursor(Frame({a, b}), CellIndex(1, 1)), WithCursor(Frame({a, b}), CellIndex(2, 1)),
        WithCursor(Frame({a, b}), CellIndex(2, 2)), Frame({a, b})}},
      {"a refused target flashes and fades",
       {Flashing(Frame({a}), CellIndex(3, 3), 12), Flashing(Frame({a}), CellIndex(3, 3), 6),
        Frame({a})}},
      {"the frame rate comes and goes", {Frame({a}), Frame({a}, {}, true), Frame({a})}},
  };
}

TEST_F(ScreenTest, FramesPaintedWhereTheyChangedMatchAFreshPaint) {
  ShowWithBoard();
  // Stops the window's own frames, so that nothing but this test drives the drawing.
  window().Clock().SetEnabled(false);
  state().DXTimer.enabled = false;
  const BoardArt art = board().Art();
  for (const DamageCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    // New surfaces for each case, so that no picture left by one case can hide or cause a
    // difference in the next.
    BoardSurface surface, fresh;
    ShowAlone(surface, art);
    ShowAlone(fresh, art);
    for (const FrameDraw& f : c.frames) surface.Present(f, 42);
    // The fresh surface gets the last frame alone. For the moving ball it sees just (214, 303),
    // while the other surface has also shown 200 and 207 and must have erased both.
    fresh.Present(c.frames.back(), 42);
    const QImage shown = OnScreen(surface);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, OnScreen(fresh));
  }
}

// The frame-rate text lies inside the frame's margin, where the rim cannot hide its first letter.
TEST_F(ScreenTest, FrameRateTextStaysInsideTheMargin) {
  ShowWithBoard();
  window().Clock().SetEnabled(false);
  BoardSurface plain, withFps;
  ShowAlone(plain, board().Art());
  ShowAlone(withFps, board().Art());
  // The two frames differ in showFps alone, so a pixel that differs belongs to the frame-rate
  // text.
  plain.Present(Frame({}), 50);
  withFps.Present(Frame({}, {}, true), 50);
  const QImage a = OnScreen(plain), b = OnScreen(withFps);
  QRect text;
  // Starts as a null rectangle and grows by each differing pixel into the text's bounding box.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) text |= QRect(x, y, 1, 1);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_GE(text.left(), kBoardMargin);
  EXPECT_GE(text.top(), kBoardMargin);
}

// A struck line leaves clean cells behind: no dot of a vanished ball stays on the screen once
// the board is at rest and the frame clock sleeps.
TEST_F(ScreenTest, StruckLineLeavesCleanCells) {
  ShowWithBoard();
  // Four balls of colour 1 fill columns 1 to 4 of row 5. The fifth goes from column 5 of row 9 to
  // column 5 of row 5 and completes the line.
  LayBoard(
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "111100000"
      "000000000"
      "000000000"
      "000000000"
      "000010000");
  window().Refresh();
  ClickBoard(CellCentre(5, 9));
  ClickBoard(CellCentre(5, 5));
  FrameClock& clock = window().Clock();
  // An empty first cell shows that the line was struck, and AtRest that the move has ended; the
  // clock is waited for separately, since the last frame must be drawn before the picture is
  // taken.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return state().BoardGrid[CellIndex(1, 5)].color == 0 && program.session().AtRest(); },
      5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !clock.Running(); }, 3000));
  QTest::qWait(50);
  const QImage shown = BoardShown();
  const QImage& art = board().Art().background;
  const int cs = view().CellSize;
  for (int col = 1; col <= 5; ++col) {
    SCOPED_TRACE(col);
    // Row 5 has four rows above it. With 56-pixel cells and a margin of 8, column 3 starts at x =
    // 8 + 2 * 56 = 120 and y = 8 + 4 * 56 = 232.
    const QRect cell(kBoardMargin + (col - 1) * cs, kBoardMargin + 4 * cs, cs, cs);
    if (state().BoardGrid[CellIndex(col, 5)].color != 0) continue;  // a new ball landed there
    // QImage's comparison also looks at the pixel format, so the background is converted to that
    // of the screen picture first.
    EXPECT_EQ(shown.copy(cell), art.copy(cell).convertToFormat(shown.format()));
  }
}

TEST_F(ScreenTest, OneWavingBallRepaintsOnlyItsCell) {
  ShowWithBoard();
  window().Clock().SetEnabled(false);
  state().DXTimer.enabled = false;
  LayBoard(kSomeBalls);
  game().DXTimerTimer();
  ClickBoard(CellCentre(5, 3));
  ASSERT_TRUE(state().KulkaAnim.visible);
  // The damage checked below is that of the second of these frames, where the ball was already
  // waving in the frame before.
  game().DXTimerTimer();
  game().DXTimerTimer();
  const int cs = view().CellSize;
  const QRect damage = board().LastDamage().boundingRect();
  EXPECT_LE(damage.width(), cs + 8);
  EXPECT_LE(damage.height(), cs + 8);
  // An empty damage would pass both size limits, so it must also touch the ball's cell.
  EXPECT_TRUE(damage.intersects(QRect(CellCentre(5, 3), QSize(1, 1))));
}

}  // namespace
}  // namespace orbelia::test
