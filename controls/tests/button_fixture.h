#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>

#include "controls/tests/sample_pictures.h"
#include "controls/vt_png_button.h"

namespace orbelia::test {

// A 40 x 40 button at (50, 50) on a shown 200 x 200 window. Mouse input goes through the window,
// so Qt's own routing (enter, leave, the implicit grab of a press) is part of every test.
class ButtonFixture : public ::testing::Test {
 public:  // the case tables of the tests drive the fixture too
  static constexpr QPoint kAt{50, 50};
  static constexpr QPoint kMiddle{20, 20};
  static inline const QColor kUp{255, 0, 0};
  static inline const QColor kDown{0, 255, 0};
  static inline const QColor kOver{0, 0, 255};
  static inline const QColor kDisable{255, 255, 0};
  static inline const QColor kLight{250, 250, 250};
  static inline const QColor kDark{10, 10, 10};
  static inline const QColor kText{200, 0, 200};

  void SetUp() override {
    host_.resize(200, 200);
    QPalette palette = host_.palette();
    palette.setColor(QPalette::Light, kLight);
    palette.setColor(QPalette::Dark, kDark);
    palette.setColor(QPalette::WindowText, kText);
    palette.setColor(QPalette::ButtonText, kText);
    host_.setPalette(palette);
    NewButton();
    host_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    QTest::mouseMove(Window(), QPoint(5, 5));
  }

  void NewButton() {
    if (Window()) QTest::mouseMove(Window(), QPoint(5, 5));  // off the button that is coming
    button_ = std::make_unique<TVtPngButton>(&host_);
    button_->move(kAt);
    button_->show();
  }

  void GiveAllPictures() {
    button_->SetGlyphUp(SolidPicture({20, 20}, kUp));
    button_->SetGlyphDown(SolidPicture({20, 20}, kDown));
    button_->SetGlyphOver(SolidPicture({20, 20}, kOver));
    button_->SetGlyphDisable(SolidPicture({20, 20}, kDisable));
  }

  QWindow* Window() { return host_.windowHandle(); }
  void Press(QPoint at = kMiddle) { QTest::mousePress(Window(), Qt::LeftButton, {}, kAt + at); }
  void Release(QPoint at = kMiddle) { QTest::mouseRelease(Window(), Qt::LeftButton, {}, kAt + at); }
  void ClickAt(QPoint at = kMiddle) {
    Press(at);
    Release(at);
  }
  void Move(QPoint at) { QTest::mouseMove(Window(), kAt + at); }

  // What the button paints itself, on a transparent ground.
  QImage Grab() {
    QImage image(button_->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    button_->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }
  static std::string Hex(QColor color) { return color.name(QColor::HexArgb).toStdString(); }
  std::string PixelAt(QPoint at) { return Hex(Grab().pixelColor(at)); }
  // The 20 x 20 picture sits at (10, 10); its middle is covered shifted or not.
  std::string Shown() { return PixelAt(kMiddle); }

  QWidget host_;
  std::unique_ptr<TVtPngButton> button_;
};

}  // namespace orbelia::test
