#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "controls/bit_to_frm.h"
#include "controls/tests/private_x_server.h"
#include "controls/tests/sample_pictures.h"

namespace orbelia::test {

namespace {

const QColor kBehind(255, 0, 255);
const QColor kBody(40, 90, 160);
constexpr QPoint kWindowAt(100, 100);

// A frameless window that paints its background picture, as the game's windows do.
class PictureWindow : public QWidget {
 public:
  explicit PictureWindow(QImage picture) : picture_(std::move(picture)) {
    setWindowFlags(Qt::FramelessWindowHint);
    setGeometry(QRect(kWindowAt, QSize(1024, 768)));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
  }

 private:
  QImage picture_;
};

// One X server and one application for the whole suite: Qt connects to its display once.
class ShapedWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!PrivateXServer::Installed()) return;
    server_ = new PrivateXServer;
    if (!server_->Start(1280, 1024, 15000)) return;
    qputenv("DISPLAY", server_->Display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    static int argc = 1;
    static char name[] = "shaped-window-test";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
  }

  static void TearDownTestSuite() {
    delete app_;  // disconnect before the server goes away
    app_ = nullptr;
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    if (!server_) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_NE(app_, nullptr) << server_->Error();
    backdrop_ = std::make_unique<QWidget>();
    backdrop_->setWindowFlags(Qt::FramelessWindowHint);
    backdrop_->setGeometry(0, 0, 1280, 1024);
    backdrop_->setAutoFillBackground(true);
    QPalette palette = backdrop_->palette();
    palette.setColor(QPalette::Window, kBehind);
    backdrop_->setPalette(palette);
    backdrop_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop_.get(), 5000));
  }

  // Waits up to five seconds for the screen to show the window's pixels and the backdrop's
  // where expected; returns what was still wrong at the end.
  static std::string WaitForScreen(const std::vector<QPoint>& window,
                                   const std::vector<QPoint>& behind) {
    std::string wrong;
    QElapsedTimer clock;
    clock.start();
    do {
      QTest::qWait(50);
      const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
      wrong.clear();
      auto check = [&](const std::vector<QPoint>& points, QColor expected, const char* what) {
        for (QPoint p : points) {
          const QColor seen = shot.pixelColor(kWindowAt + p);
          if (seen.rgb() != expected.rgb())
            wrong += std::to_string(p.x()) + "," + std::to_string(p.y()) + " should show " + what +
                     " but is " + seen.name().toStdString() + "; ";
        }
      };
      check(window, kBody, "the window");
      check(behind, kBehind, "what is behind");
    } while (!wrong.empty() && clock.elapsed() < 5000);
    return wrong;
  }

  static inline PrivateXServer* server_ = nullptr;
  static inline QApplication* app_ = nullptr;
  std::unique_ptr<QWidget> backdrop_;
};

TEST_F(ShapedWindowTest, HolesOfTheBackgroundShowWhatIsBehind) {
  PictureWindow window(ComplexOutline());
  ShapeWindowFromPng(window, ComplexOutline());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
  const std::vector<QPoint> body = {{300, 150}, {203, 400}, {1000, 384}, {512, 700}};
  const std::vector<QPoint> holes = {
      {1, 1},      // the rounded corner
      {120, 120},  // a round hole
      {910, 650},  // the other one
      {500, 60},   // the window cut out of the top
      {200, 400},  // one slit of the grille
      {806, 620},  // the last one
  };
  EXPECT_EQ(WaitForScreen(body, holes), "");
}

TEST_F(ShapedWindowTest, FullyTransparentBackgroundLeavesNothingToSee) {
  PictureWindow window(SolidPicture({1024, 768}, Qt::transparent));
  ShapeWindowFromPng(window, SolidPicture({1024, 768}, Qt::transparent));
  window.show();
  QTest::qWait(200);  // an empty shape is never exposed; give the server time to draw
  EXPECT_EQ(WaitForScreen({}, {{0, 0}, {512, 384}, {1023, 767}}), "");
}

TEST_F(ShapedWindowTest, BackgroundWithoutAlphaKeepsAPlainRectangle) {
  QImage opaque(1024, 768, QImage::Format_RGB32);
  opaque.fill(kBody);
  PictureWindow window(opaque);
  ShapeWindowFromPng(window, opaque);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
  EXPECT_EQ(WaitForScreen({{0, 0}, {512, 384}, {1023, 767}}, {}), "");
}

}  // namespace

}  // namespace orbelia::test
