// The whole program on the offscreen platform, with sounds recorded instead of played and a
// seeded generator; the board surface can be started at once instead of 100 ms after showing.
#pragma once

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWindow>
#include <vector>

#include "engine/game.h"
#include "engine/headless.h"
#include "screen/board_surface.h"
#include "screen/frame_clock.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/sound_list.h"
#include "screen/tests/recording_output.h"

namespace orbelia::test {

inline constexpr const char* kEmptyBoard =
    "000000000"
    "000000000"
    "000000000"
    "000000000"
    "000000000"
    "000000000"
    "000000000"
    "000000000"
    "000000000";

// A few balls spread over the board, none of them in a line.
inline constexpr const char* kSomeBalls =
    "100000002"
    "000000000"
    "000030000"
    "000000000"
    "000000000"
    "000000000"
    "000004000"
    "000000000"
    "700000005";

// What a shown widget shows: its place in its window's backing store, as last painted.
inline QImage OnScreen(QWidget& w) {
  QPaintDevice* device = w.window()->backingStore()->paintDevice();
  if (!device || device->devType() != QInternal::Image) return {};
  return static_cast<QImage*>(device)->copy(QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size()));
}

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest()
      : program(Program::Options{
            .seed = 11, .soundOutput = &output, .siteAddress = {}, .storeInMemory = true}) {}

  Game& game() { return program.game(); }
  GameState& state() { return program.game().state; }
  GameView& view() { return program.game().view; }
  TForm1& window() { return program.mainWindow(); }
  BoardSurface& board() { return window().DXDraw(); }
  // The board as it is on screen.
  QImage BoardShown() { return OnScreen(board()); }

  // Shows the window and starts the board surface without waiting for the deferred start.
  void ShowWithBoard() {
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    window().ZmienGrafTimer();
    ASSERT_TRUE(board().Ready());
    // Frames run while the program is the active application; do not leave that to the platform.
    window().Clock().SetApplicationActive(true);
  }
  // A board with no floating text left over from the new game.
  void LayBoard(const char* cells) {
    ASSERT_TRUE(SetBoard(game(), cells));
    view().FloatingText = {};
  }
  // Names of the sounds played, in order.
  std::vector<QString> Played() {
    std::vector<QString> names;
    for (int i : output.played) names.push_back(program.sounds().Names().value(i));
    return names;
  }
  // A press and release of `button` at a point of the board surface, delivered to the window as
  // the platform delivers them.
  void ClickBoard(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint inWindow = board().geometry().topLeft() + at;
    QTest::mousePress(window().windowHandle(), button, {}, inWindow);
    QTest::mouseRelease(window().windowHandle(), button, {}, inWindow);
  }
  // The middle of a cell in surface pixels.
  QPoint CellCentre(int col, int row) {
    const int cs = view().CellSize;
    return {kBoardMargin + (col - 1) * cs + cs / 2, kBoardMargin + (row - 1) * cs + cs / 2};
  }

  RecordingOutput output;
  Program program;
};

}  // namespace orbelia::test
