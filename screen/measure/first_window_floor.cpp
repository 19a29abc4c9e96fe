// The least the game's start costs with this toolkit: a frameless 1024 x 768 window painted from
// the built-in player background (compiled in, nothing decoded), shaped by that picture's
// transparency, with two edit boxes, a combo box and a row of captioned labels; then, as at the
// game's start, a second such window behind it with the main background and nothing on it.
// No store, no skin, no board. Race it against another program with orbelia_first_window_race
// to see how much of a start, and of its memory, the game's own work can take at most.
// Usage: orbelia_first_window_floor   (on the X server in $DISPLAY)
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "assets/builtin_backgrounds.h"
#include "controls/bit_to_frm.h"
#include "screen/app_setup.h"

namespace {

class Backdrop : public QWidget {
 public:
  explicit Backdrop(QImage picture) : picture_(std::move(picture)) {
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(picture_.size());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter(this).drawImage(event->rect().topLeft(), picture_, event->rect());
  }
  void showEvent(QShowEvent*) override { orbelia::ShapeWindowFromPng(*this, picture_); }

 private:
  QImage picture_;
};

}  // namespace

int main(int argc, char** argv) {
  orbelia::PreferSocketImageTransfer();
  QApplication app(argc, argv);
  Backdrop window(orbelia::look::BuiltinBackground(orbelia::look::kPlayerBackground));
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(16);
  font.setBold(true);
  for (int i = 0; i < 8; ++i) {
    auto* caption = new QLabel(QStringLiteral("Player %1").arg(i + 1), &window);
    caption->setFont(font);
    caption->setGeometry(60 + 110 * i, 120, 100, 40);
  }
  auto* name = new QLineEdit(QStringLiteral("Player1"), &window);
  name->setFont(font);
  name->setGeometry(400, 300, 200, 28);
  auto* year = new QLineEdit(QStringLiteral("1980"), &window);
  year->setFont(font);
  year->setGeometry(400, 340, 80, 28);
  auto* country = new QComboBox(&window);
  country->addItem(QStringLiteral("Polska"));
  country->setGeometry(400, 380, 200, 28);
  window.show();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Backdrop behind(orbelia::look::BuiltinBackground(orbelia::look::kMainBackground));
  behind.show();
  window.raise();
  return app.exec();
}
