#include <gtest/gtest.h>

#include <QImage>

#include "controls/shaped_window.h"

namespace orbelia {
namespace {

QImage Filled(QColor colour) {
  QImage picture(20, 10, QImage::Format_ARGB32);
  picture.fill(colour);
  return picture;
}

// A window whose background waits to be read, and how often it was.
struct WaitingWindow {
  ShapedWindow window;
  int reads = 0;
  WaitingWindow() {
    window.resize(20, 10);
    window.SetBackgroundLoader([this] {
      ++reads;
      return Filled(Qt::red);
    });
  }
};

TEST(ShapedWindowBackground, AWaitingPictureIsReadOnceAndOnlyWhenNeeded) {
  WaitingWindow w;
  EXPECT_EQ(w.reads, 0);
  // Keeping how to read it again reads nothing either.
  const ShapedWindow::BackgroundLoader again = w.window.CurrentBackgroundLoader();
  EXPECT_EQ(w.reads, 0);
  EXPECT_EQ(w.window.Background().pixelColor(3, 3), QColor(Qt::red));
  w.window.show();
  w.window.repaint();
  EXPECT_EQ(w.reads, 1);
  // Once read, the window hands out its picture itself.
  EXPECT_EQ(w.window.CurrentBackgroundLoader()().pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(w.reads, 1);
}

TEST(ShapedWindowBackground, APictureSetBeforeTheWindowShowsReplacesTheWaitingOneUnread) {
  WaitingWindow w;
  w.window.SetBackground(Filled(Qt::blue));
  w.window.show();
  w.window.repaint();
  EXPECT_EQ(w.reads, 0);
  EXPECT_EQ(w.window.Background().pixelColor(3, 3), QColor(Qt::blue));
}

TEST(ShapedWindowBackground, AShownWindowReadsAGivenLoaderAtOnce) {
  ShapedWindow window;
  window.resize(20, 10);
  window.show();
  int reads = 0;
  window.SetBackgroundLoader([&reads] {
    ++reads;
    return Filled(Qt::green);
  });
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(window.Background().pixelColor(3, 3), QColor(Qt::green));
}

}  // namespace
}  // namespace orbelia
