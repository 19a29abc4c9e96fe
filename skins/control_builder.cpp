#include "skins/control_builder.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyleOptionComboBox>
#include <utility>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "controls/vt_pro_mouse_region.h"
#include "skins/apply/widget_skin_values.h"
#include "skins/keys/key_values.h"
#include "skins/shared_pictures.h"

namespace orbelia {

namespace {

// The greyed lavender of the labels drawn in the disabled pills.
constexpr QRgb kDisabledCaptionColor = 0xff8c86ca;

QRect Place(const skin::ControlSpec& spec) {
  return QRect(spec.place.x, spec.place.y, spec.place.width, spec.place.height);
}

// Name, place, hint, cursor and font: what every control takes from its row.
void Common(QWidget& w, const skin::ControlSpec& spec) {
  w.setObjectName(QString::fromLatin1(spec.name));
  w.setGeometry(Place(spec));
  if (*spec.hint) w.setToolTip(QString::fromUtf8(spec.hint));
  w.setCursor(spec.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
  if (spec.font.pixels > 0)
    w.setFont(LookFont(QString::fromUtf8(spec.font.family), spec.font.pixels, spec.font.bold));
  if (spec.font.color != 0) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgba(spec.font.color));
    w.setPalette(pal);
  }
  w.setVisible(spec.visible);
}

QWidget* BuildButton(QWidget& window, const skin::ControlSpec& spec, const ControlLook& look) {
  auto* b = new TVtPngButton(&window);
  Common(*b, spec);
  // The pictures and the background's slots draw their own edges; a bevel would box them in.
  b->SetBorder(false);
  b->SetButtonStyle(spec.speed ? TVtPngButton::btSpeed : TVtPngButton::btNormal);
  // The caption's place by its skin code, the one mapping skins and tables share.
  TVtPngButton::TTextPos textPosition;
  if (TextPosOfCode(skin::TextPosCode(spec.textPosition), textPosition))
    b->SetTextPosition(textPosition);
  if (*spec.caption) b->SetCaption(QString::fromUtf8(spec.caption));
  if (spec.opaque) {
    // What the picture leaves uncovered blends into the panel; a disabled caption is greyed
    // like the labels of the disabled pills, and its engraving melts into the panel.
    const QColor panel = QColor::fromRgba(look.PanelColor());
    QPalette pal = b->palette();
    pal.setColor(QPalette::Window, panel);
    pal.setColor(QPalette::Button, panel);
    pal.setColor(QPalette::Dark, QColor::fromRgba(kDisabledCaptionColor));
    pal.setColor(QPalette::Light, panel);
    b->setPalette(pal);
    b->SetTransparent(false);
  }
  if (spec.pictures) {
    const QString pictures = QString::fromLatin1(spec.pictures);
    using Glyph = ControlLook::Glyph;
    // Each picture is read when the button first shows it.
    const auto later = [&](Glyph glyph) -> TVtPngButton::GlyphLoader {
      return [path = look.GlyphPath(pictures, glyph)] { return SharedPictureFile(path); };
    };
    b->SetGlyphLoaders(later(Glyph::Up), later(Glyph::Down), later(Glyph::Disable),
                       later(Glyph::Over));
  }
  b->SetTag(spec.tag);
  if (spec.down) b->SetDown(true);
  return b;
}

QWidget* BuildLabel(QWidget& window, const skin::ControlSpec& spec) {
  auto* l = new QLabel(QString::fromUtf8(spec.caption), &window);
  Common(*l, spec);
  l->setAttribute(Qt::WA_TranslucentBackground);
  if (spec.centred) l->setAlignment(Qt::AlignCenter);
  if (spec.overlay) {
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  return l;
}

QWidget* BuildPicture(QWidget& window, const skin::ControlSpec& spec) {
  auto* p = new QLabel(&window);
  Common(*p, spec);
  p->setAttribute(Qt::WA_TranslucentBackground);
  p->setScaledContents(spec.stretched);
  p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (spec.overlay) p->setAttribute(Qt::WA_TransparentForMouseEvents);
  return p;
}

QWidget* BuildHolder(QWidget& window, const skin::ControlSpec& spec) {
  auto* h = new QLabel(&window);
  Common(*h, spec);
  h->setEnabled(false);
  h->hide();
  return h;
}

QWidget* BuildMouseRegion(QWidget& window, const skin::ControlSpec& spec) {
  auto* r = new TVtProMouseRegion(&window);
  Common(*r, spec);
  return r;
}

QWidget* BuildEdit(QWidget& window, const skin::ControlSpec& spec) {
  auto* e = new QLineEdit(&window);
  Common(*e, spec);
  if (spec.font.color != 0) {
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, QColor::fromRgba(spec.font.color));
    e->setPalette(pal);
  }
  return e;
}

QWidget* BuildSlider(QWidget& window, const skin::ControlSpec& spec) {
  auto* s = new PictureSlider(&window);
  Common(*s, spec);
  return s;
}

// A list box that leaves its popup list alone when its font changes. QComboBox builds the popup
// (a list view laying out every row) at each change of font, and a box is given the look's font
// and then a skin's while the windows are built, long before anyone opens it. The popup takes
// the box's font when it is built, and follows later changes by itself (it is a window that
// inherits its parent's font); the boxes keep the place their table gives them, so the size
// QComboBox would work out again is never asked for.
class ListBox final : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // QComboBox::setIconSize builds the popup list at once, every row laid out: here the list
  // takes the size when it first opens, and the box draws its own entry at that size meanwhile.
  void SetIconSizeWhenOpened(QSize size) {
    if (iconSize() == size) return;
    iconSize_ = size;
    update();
  }
  void showPopup() override {
    if (iconSize_.isValid()) setIconSize(std::exchange(iconSize_, QSize()));
    QComboBox::showPopup();
  }

 protected:
  void initStyleOption(QStyleOptionComboBox* option) const override {
    QComboBox::initStyleOption(option);
    if (iconSize_.isValid()) option->iconSize = iconSize_;
  }
  void changeEvent(QEvent* event) override {
    // An editable box's line edit is laid out again for the font.
    if (event->type() == QEvent::FontChange && !isEditable())
      QWidget::changeEvent(event);
    else
      QComboBox::changeEvent(event);
  }

 private:
  QSize iconSize_;  // waiting for the list to open
};

QWidget* BuildList(QWidget& window, const skin::ControlSpec& spec) {
  auto* l = new ListBox(&window);
  Common(*l, spec);
  return l;
}

}  // namespace

void SetListIconSize(QComboBox& box, QSize size) {
  if (auto* list = dynamic_cast<ListBox*>(&box)) {
    list->SetIconSizeWhenOpened(size);
  } else {
    box.setIconSize(size);
  }
}

QFont LookFont(const QString& family, int pixels, bool bold) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

QWidget* BuildControl(QWidget& window, const skin::ControlSpec& spec, const ControlLook& look) {
  switch (spec.kind) {
    case skin::ControlKind::Button:
      return BuildButton(window, spec, look);
    case skin::ControlKind::Label:
      return BuildLabel(window, spec);
    case skin::ControlKind::Picture:
      return BuildPicture(window, spec);
    case skin::ControlKind::Holder:
      return BuildHolder(window, spec);
    case skin::ControlKind::MouseRegion:
      return BuildMouseRegion(window, spec);
    case skin::ControlKind::Edit:
      return BuildEdit(window, spec);
    case skin::ControlKind::List:
      return BuildList(window, spec);
    case skin::ControlKind::Slider:
      return BuildSlider(window, spec);
    case skin::ControlKind::Board:
      break;
  }
  return nullptr;
}

}  // namespace orbelia
