#include "screen/bonus_panel/bonus_glow.h"

#include <QPainter>
#include <algorithm>

namespace orbelia {

namespace {
const QColor kRim(255, 214, 80);    // warm gold, seen on the dark and the light panels
const QColor kWash(255, 244, 170);  // the same light, faint over the caption
}  // namespace

BonusGlow::BonusGlow(QWidget& button) : QWidget(button.parentWidget()), button_(&button) {
  setObjectName(button.objectName() + QStringLiteral("Glow"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void BonusGlow::Show(double strength) {
  strength = std::clamp(strength, 0.0, 1.0);
  const bool shown = strength > 0 && button_ && !button_->isHidden();
  if (!shown) {
    strength_ = 0;
    if (!isHidden()) hide();
    return;
  }
  const QRect around = button_->geometry().adjusted(-kReach, -kReach, kReach, kReach);
  if (geometry() != around) setGeometry(around);
  if (strength_ != strength) {
    strength_ = strength;
    update();
  }
  if (isHidden()) show();
  raise();
}

void BonusGlow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  QColor wash = kWash;
  wash.setAlphaF(0.35 * strength_);
  p.setPen(Qt::NoPen);
  p.setBrush(wash);
  p.drawRoundedRect(r, kReach + 2, kReach + 2);
  // Two rims: a wide soft one and a narrow bright one on top.
  QColor rim = kRim;
  rim.setAlphaF(0.45 * strength_);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(rim, kReach + 1));
  p.drawRoundedRect(r, kReach + 2, kReach + 2);
  rim.setAlphaF(strength_);
  p.setPen(QPen(rim, 2));
  p.drawRoundedRect(r, kReach + 2, kReach + 2);
}

}  // namespace orbelia
