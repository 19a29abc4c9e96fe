/*
 * Lays a mouse region over a coloured host window, sends mouse events to that window and counts
 * the signals the region raises. SetUp() connects the four counters before the window is shown and
 * then parks the pointer off the region. Event positions are in window coordinates, so kAt is
 * added to a point within the region.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "controls/vt_pro_mouse_region.h"

namespace orbelia::test {

namespace {

class MouseRegionTest : public ::testing::Test {
 protected:
  static constexpr QPoint kAt{8, 20};

  void SetUp() override {
    host_.resize(200, 200);
    host_.setAutoFillBackground(true);
    QPalette palette = host_.palette();
    palette.setColor(QPalette::Window, QColor(10, 120, 30));
    host_.setPalette(palette);
    // The host owns the region and deletes it.
    region_ = new TVtProMouseRegion(&host_);
    region_->move(kAt);
    QObject::connect(region_, &TVtProMouseRegion::OnClick, [this] { ++clicks_; });
    QObject::connect(region_, &TVtProMouseRegion::OnDblClick, [this] { ++doubleClicks_; });
    QObject::connect(region_, &TVtProMouseRegion::OnMouseEnter, [this] { ++enters_; });
    QObject::connect(region_, &TVtProMouseRegion::OnMouseLeave, [this] { ++leaves_; });
    host_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    // The region covers x 8 to 112 and y 20 to 124, so from here the next move onto it is an
    // enter.
    QTest::mouseMove(Window(), QPoint(190, 190));
  }

  QWindow* Window() { return host_.windowHandle(); }

  QWidget host_;
  TVtProMouseRegion* region_ = nullptr;
  int clicks_ = 0, doubleClicks_ = 0, enters_ = 0, leaves_ = 0;
};

TEST_F(MouseRegionTest, IsInvisibleAndStartsAt105Square) {
  EXPECT_EQ(region_->size(), QSize(105, 105));
  const QImage shot = host_.grab().toImage();
  EXPECT_EQ(shot.pixelColor(kAt + QPoint(50, 50)), QColor(10, 120, 30));
}

TEST_F(MouseRegionTest, FiresEnterClickAndLeave) {
  QTest::mouseMove(Window(), kAt + QPoint(10, 10));
  QTest::mouseClick(Window(), Qt::LeftButton, {}, kAt + QPoint(10, 10));
  QTest::mouseMove(Window(), QPoint(190, 190));
  EXPECT_EQ(enters_, 1);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(leaves_, 1);
}

TEST_F(MouseRegionTest, ReleaseOutsideDoesNotClick) {
  QTest::mousePress(Window(), Qt::LeftButton, {}, kAt + QPoint(10, 10));
  // y = 20 + 150 = 170, below the region's last row at 124.
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, kAt + QPoint(10, 150));
  EXPECT_EQ(clicks_, 0);
}

TEST_F(MouseRegionTest, DoubleClickFiresOnceAndDoesNotClickAgain) {
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, kAt + QPoint(10, 10));
  EXPECT_EQ(doubleClicks_, 1);
  // The first press clicks; the second is reported as the double click instead.
  EXPECT_EQ(clicks_, 1);
}

TEST_F(MouseRegionTest, DisabledRegionTakesNoClick) {
  region_->setEnabled(false);
  QTest::mouseClick(Window(), Qt::LeftButton, {}, kAt + QPoint(10, 10));
  EXPECT_EQ(clicks_, 0);
}

}  // namespace

}  // namespace orbelia::test
