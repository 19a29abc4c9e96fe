#include "panel_widgets.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include "assets/builtin_look.h"
#include "controls/VtPngButton.h"
#include "panel_controls.h"

namespace orbelia::panel {

namespace {

// The greyed lavender of the labels drawn in the disabled pills.
constexpr QRgb kDisabledCaptionColor = 0xff8c86ca;

QFont PanelFont(int pixelSize) {
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}

bool HasPictures(const char* name) {
  for (QStringView button : look::kButtonsWithGlyphs)
    if (QAnyStringView::equal(button, QLatin1String(name))) return true;
  return false;
}

void GivePictures(TVtPngButton& button, const char* name) {
  const QString control = QString::fromLatin1(name);
  button.SetGlyphUp(QImage(look::glyphPath(control, look::Glyph::Up)));
  button.SetGlyphDown(QImage(look::glyphPath(control, look::Glyph::Down)));
  button.SetGlyphOver(QImage(look::glyphPath(control, look::Glyph::Over)));
  button.SetGlyphDisable(QImage(look::glyphPath(control, look::Glyph::Disable)));
}

}  // namespace

TVtPngButton* MakeButton(QWidget* window, const ButtonControl& control) {
  look::initBuiltinLook();
  auto* button = new TVtPngButton(window);
  button->setObjectName(QString::fromLatin1(control.name));
  button->setGeometry(control.place);
  button->setToolTip(QString::fromUtf8(control.hint));
  button->SetTextPosition(control.textPosition);
  // The pictures and the background's slots draw their own edges; a bevel would box them in.
  button->SetBorder(false);
  // Rules enable the bonuses as they are earned; everything starts disabled.
  button->setEnabled(false);

  QPalette palette = button->palette();
  if (control.counterFont) {
    button->setFont(PanelFont(13));
    palette.setColor(QPalette::WindowText, Qt::black);
  } else {
    // Only Bonus8 writes its caption beside its picture, onto the panel. Disabled, it is greyed
    // like the labels of the disabled pills; the engraving's light edge would make it stand out
    // more than the enabled caption, so it melts into the panel.
    palette.setColor(QPalette::WindowText, QColor::fromRgba(look::kPanelTextColor));
    palette.setColor(QPalette::Dark, QColor::fromRgba(kDisabledCaptionColor));
    palette.setColor(QPalette::Light, QColor::fromRgba(look::kBonusPanelColor));
  }
  if (control.opaque) {
    // What the picture leaves uncovered blends into the panel.
    palette.setColor(QPalette::Window, QColor::fromRgba(look::kBonusPanelColor));
    palette.setColor(QPalette::Button, QColor::fromRgba(look::kBonusPanelColor));
    button->SetTransparent(false);
  }
  button->setPalette(palette);
  if (HasPictures(control.name)) GivePictures(*button, control.name);
  button->show();
  return button;
}

QLabel* MakeLabel(QWidget* window, const LabelControl& control) {
  auto* label = new QLabel(window);
  label->setObjectName(QString::fromLatin1(control.name));
  label->setGeometry(control.place);
  label->setFont(PanelFont(15));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgba(look::kPanelTextColor));
  label->setPalette(palette);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The labels sit over the edges of bonus buttons; clicks and hints belong to the buttons.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->hide();
  return label;
}

QLabel* MakeBallPicture(QWidget* window, const QString& name, const QRect& place, bool stretched) {
  auto* picture = new QLabel(window);
  picture->setObjectName(name);
  picture->setGeometry(place);
  picture->setScaledContents(stretched);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  picture->hide();
  return picture;
}

QLabel* MakeStateLabel(QWidget* window, const QString& name) {
  auto* label = new QLabel(window);
  label->setObjectName(name);
  label->setGeometry(0, 0, 0, 0);
  label->setEnabled(false);
  label->hide();
  return label;
}

}  // namespace orbelia::panel
