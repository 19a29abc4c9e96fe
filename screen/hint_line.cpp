#include "screen/hint_line.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "assets/builtin_look.h"

namespace orbelia {

namespace {
constexpr int kTextPixels = 20;
// The help button reaches into the left end of the place: the plate starts after it.
constexpr int kPlateLeft = 34;
}  // namespace

QString RefusedMoveLine(bool english) {
  return english ? QStringLiteral("That ball cannot get there")
                 : QString::fromUtf8("Ta kulka nie może tam dojść");
}

QString CompanionsStayLine(bool english) {
  return english ? QStringLiteral("Other windows cannot follow")
                 : QString::fromUtf8("Inne okna gry tu nie podążą");
}

HintLine::HintLine(QWidget& window) : QWidget(&window) {
  setGeometry(look::kMottoPlace);
  // Only something to read: clicks go to what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void HintLine::Show(const QString& text, const QString& family) {
  if (text.isEmpty()) {
    text_.clear();
    if (!isHidden()) hide();
    return;
  }
  if (text != text_ || family != family_) {
    text_ = text;
    family_ = family;
    update();
  }
  // Beneath its neighbours: the help button reaches into this place.
  if (isHidden()) {
    show();
    lower();
  }
}

void HintLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // An opaque plate in the look's panel colours hides the motto beneath.
  const QRectF plate = QRectF(rect()).adjusted(kPlateLeft + 0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(QColor::fromRgba(look::kPanelTextColor), 1.2));
  p.setBrush(QColor(0x10, 0x0c, 0x34));
  p.drawRoundedRect(plate, 12, 12);
  QFont font(family_.isEmpty() ? QStringLiteral("Comic Sans MS") : family_);
  font.setPixelSize(kTextPixels);
  font.setBold(true);
  // Outlined like the motto, in a warm red that reads as "no".
  QPainterPath path;
  const QFontMetrics metrics(font);
  const int x = kPlateLeft + (width() - kPlateLeft - metrics.horizontalAdvance(text_)) / 2;
  const int y = (height() + metrics.ascent() - metrics.descent()) / 2;
  path.addText(x, y, font, text_);
  p.setPen(QPen(QColor(20, 12, 50, 220), 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 150, 140));
  p.drawPath(path);
}

}  // namespace orbelia
