/*
 * Presents a widget as an object with named properties that read from and write to the widget
 * itself. MakeFacade() picks the class from the control kind, and the casts inside the facades
 * rely on that match. Edits end in the Changed signal: font changes are passed on to the owning
 * facade, and ButtonFacade relays the button's own signals for its button properties, with the
 * glyph state as the exception. A facade holds a reference to its widget, so the widget must
 * outlive its use.
 */
#include "editor/control_facades.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QStringList>
#include <cmath>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "skins/apply/widget_skin_values.h"

namespace orbelia::editor {

namespace {

// Name of the dynamic property that carries the mark, so it lives and dies with the widget.
constexpr const char* kSkinPicture = "skinPicture";

template <typename Enum>
QString EnumKey(Enum value) {
  // A value with no key gives an empty string, because valueToKey() returns null for it.
  return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(value));
}

// Sets the enum named by `key` (its name, or its number); other texts change nothing.
template <typename Enum>
bool EnumOf(const QString& key, Enum& value) {
  const QMetaEnum meta = QMetaEnum::fromType<Enum>();
  bool ok = false;
  // The name is tried first, then a number: for the button style, "btNormal" and "2" both give
  // btNormal, while "9" is a number without a key and is refused.
  int v = meta.keyToValue(key.trimmed().toLatin1().constData(), &ok);
  if (!ok) {
    v = key.trimmed().toInt(&ok);
    ok = ok && meta.valueToKey(v) != nullptr;
  }
  // On failure `value` is left untouched; callers pass an uninitialised variable and so must
  // return when this is false.
  if (ok) value = static_cast<Enum>(v);
  return ok;
}

// An unchecked cast: the control has to be a TVtPngButton, which ButtonFacade takes for granted
// from its kind.
TVtPngButton& Button(QWidget& w) {
  return static_cast<TVtPngButton&>(w);
}
PictureSlider& Slider(QWidget& w) {
  return static_cast<PictureSlider&>(w);
}

}  // namespace

void MarkSkinPicture(QWidget& control) {
  control.setProperty(kSkinPicture, true);
}

bool HasSkinPicture(const QWidget& control) {
  // Without the mark the property is an invalid variant, which reads as false.
  return control.property(kSkinPicture).toBool();
}

// --- FontFacade

FontFacade::FontFacade(QWidget& control, QObject* parent) : QObject(parent), control_(control) {}

// Height, name and style changes come through here, so one edit gives one update request and one
// Changed.
void FontFacade::SetFont(const QFont& font) {
  control_.setFont(font);
  control_.update();
  emit Changed();
}

int FontFacade::Color() const {
  return SkinFontColor(control_);
}
void FontFacade::SetColor(int value) {
  // The colour is kept apart from the QFont, through the skin helpers, so SetFont() is not used
  // here.
  SetSkinFontColor(control_, value);
  control_.update();
  emit Changed();
}
int FontFacade::Height() const {
  return FontPixels(control_.font());
}
void FontFacade::SetHeight(int pixels) {
  // A pixel size must be above zero; other values leave the font as it is.
  if (pixels <= 0) return;
  QFont f = control_.font();
  f.setPixelSize(pixels);
  SetFont(f);
}
QString FontFacade::Name() const {
  return control_.font().family();
}
void FontFacade::SetName(const QString& family) {
  if (family.trimmed().isEmpty()) return;
  QFont f = control_.font();
  f.setFamily(family.trimmed());
  SetFont(f);
}
int FontFacade::Orientation() const {
  // QFont has no text angle, so it is a dynamic property; a control without it reads as 0.
  return control_.property("fontOrientation").toInt();
}
void FontFacade::SetOrientation(int tenthsOfDegree) {
  control_.setProperty("fontOrientation", tenthsOfDegree);
  emit Changed();
}
int FontFacade::Size() const {
  // Points at 96 pixels per inch: 16 pixels are 12 points, and 11 pixels are 8.25, read as 8.
  return int(std::lround(Height() * 72.0 / 96.0));
}
void FontFacade::SetSize(int points) {
  // 8 points are 10.67 pixels and become 11, which Size() reads back as 8.
  if (points > 0) SetHeight(std::max(1, int(std::lround(points * 96.0 / 72.0))));
}
QString FontFacade::Style() const {
  QStringList styles;
  const QFont f = control_.font();
  if (f.bold()) styles << QStringLiteral("fsBold");
  if (f.italic()) styles << QStringLiteral("fsItalic");
  if (f.underline()) styles << QStringLiteral("fsUnderline");
  if (f.strikeOut()) styles << QStringLiteral("fsStrikeOut");
  return styles.join(QLatin1Char(','));
}
void FontFacade::SetStyle(const QString& style) {
  QFont f = control_.font();
  // Replaces the whole set: a style not named is switched off. The search is for substrings, so
  // brackets, spaces and order do not matter, but letter case does.
  f.setBold(style.contains(QLatin1String("fsBold")));
  f.setItalic(style.contains(QLatin1String("fsItalic")));
  f.setUnderline(style.contains(QLatin1String("fsUnderline")));
  f.setStrikeOut(style.contains(QLatin1String("fsStrikeOut")));
  SetFont(f);
}

// --- ControlFacade

ControlFacade::ControlFacade(QWidget& control, QObject* parent)
    : QObject(parent), control_(control) {}

FontFacade* ControlFacade::MakeFont() {
  // Owned by this facade as its QObject parent; its Changed is passed on, so listeners need to
  // watch only the facade.
  auto* font = new FontFacade(control_, this);
  connect(font, &FontFacade::Changed, this, &ControlFacade::Changed);
  return font;
}

QString ControlFacade::Name() const {
  return control_.objectName();
}
int ControlFacade::Left() const {
  return control_.x();
}
void ControlFacade::SetLeft(int value) {
  control_.move(value, control_.y());
  emit Changed();
}
int ControlFacade::Top() const {
  return control_.y();
}
void ControlFacade::SetTop(int value) {
  control_.move(control_.x(), value);
  emit Changed();
}
int ControlFacade::Width() const {
  return control_.width();
}
void ControlFacade::SetWidth(int value) {
  // Negative input becomes 0; the height stays as it is.
  control_.resize(std::max(0, value), control_.height());
  emit Changed();
}
int ControlFacade::Height() const {
  return control_.height();
}
void ControlFacade::SetHeight(int value) {
  control_.resize(control_.width(), std::max(0, value));
  emit Changed();
}
bool ControlFacade::Visible() const {
  // isHidden() follows the control's own flag, so hiding its parent does not make this false, as
  // isVisible() would.
  return !control_.isHidden();
}
void ControlFacade::SetVisible(bool value) {
  control_.setVisible(value);
  emit Changed();
}
bool ControlFacade::Enabled() const {
  // Here the parent does count: under a disabled parent this is false.
  return control_.isEnabled();
}
void ControlFacade::SetEnabled(bool value) {
  control_.setEnabled(value);
  emit Changed();
}
QString ControlFacade::Hint() const {
  return control_.toolTip();
}
void ControlFacade::SetHint(const QString& value) {
  control_.setToolTip(value);
  emit Changed();
}
int ControlFacade::Tag() const {
  // The tag is kept by the button; other controls read as 0.
  const auto* button = qobject_cast<const TVtPngButton*>(&control_);
  return button ? button->Tag() : 0;
}
void ControlFacade::SetTag(int value) {
  if (auto* button = qobject_cast<TVtPngButton*>(&control_)) button->SetTag(value);
  emit Changed();
}

// --- ButtonFacade

ButtonFacade::ButtonFacade(QWidget& control, QObject* parent)
    : ControlFacade(control, parent), font_(MakeFont()) {
  // The button tells of every real change of the properties shown here under its own names;
  // its glyph state follows the mouse, which is no edit, so only a write here counts for it.
  const QMetaObject* own = metaObject();
  const QMetaObject* button = control.metaObject();
  const QMetaMethod changed = QMetaMethod::fromSignal(&ControlFacade::Changed);
  // Starts after the inherited properties, whose setters in ControlFacade emit Changed themselves.
  for (int i = own->propertyOffset(); i < own->propertyCount(); ++i) {
    const char* name = own->property(i).name();
    // -1 when the button has no property of that name, and then there is nothing to relay.
    const int index = button->indexOfProperty(name);
    if (qstrcmp(name, "GlyphState") == 0 || index < 0) continue;
    // Connects signal to signal by meta-method, so the button's notification raises Changed
    // whoever made the change.
    if (const QMetaProperty forwarded = button->property(index); forwarded.hasNotifySignal())
      connect(&control, forwarded.notifySignal(), this, changed);
  }
}

QString ButtonFacade::Caption() const {
  return Button(control_).Caption();
}
void ButtonFacade::SetCaption(const QString& value) {
  // No emit here: the button's notify signal raises Changed, and writing the same caption again
  // raises none.
  Button(control_).SetCaption(value);
}
QString ButtonFacade::TextPosition() const {
  return EnumKey(Button(control_).TextPosition());
}
void ButtonFacade::SetTextPosition(const QString& value) {
  TVtPngButton::TTextPos pos;
  if (!EnumOf(value, pos)) return;
  Button(control_).SetTextPosition(pos);
}
bool ButtonFacade::Transparent() const {
  return Button(control_).Transparent();
}
void ButtonFacade::SetTransparent(bool value) {
  Button(control_).SetTransparent(value);
}
bool ButtonFacade::GlyphTransparent() const {
  return Button(control_).GlyphTransparent();
}
void ButtonFacade::SetGlyphTransparent(bool value) {
  Button(control_).SetGlyphTransparent(value);
}
QString ButtonFacade::GlyphState() const {
  return EnumKey(Button(control_).GlyphState());
}
void ButtonFacade::SetGlyphState(const QString& value) {
  TVtPngButton::TGlyphState state;
  if (!EnumOf(value, state)) return;
  Button(control_).SetGlyphState(state);
  // Left out of the relay in the constructor, so the write reports itself.
  emit Changed();
}
QString ButtonFacade::ButtonStyle() const {
  return EnumKey(Button(control_).ButtonStyle());
}
void ButtonFacade::SetButtonStyle(const QString& value) {
  TVtPngButton::TButtonStyle style;
  if (!EnumOf(value, style)) return;
  Button(control_).SetButtonStyle(style);
}
bool ButtonFacade::Border() const {
  return Button(control_).Border();
}
void ButtonFacade::SetBorder(bool value) {
  Button(control_).SetBorder(value);
}
bool ButtonFacade::Shadow() const {
  return Button(control_).Shadow();
}
void ButtonFacade::SetShadow(bool value) {
  Button(control_).SetShadow(value);
}
QImage ButtonFacade::GlyphUp() const {
  return Button(control_).GlyphUp();
}
void ButtonFacade::SetGlyphUp(const QImage& picture) {
  Button(control_).SetGlyphUp(picture);
}
QImage ButtonFacade::GlyphDown() const {
  return Button(control_).GlyphDown();
}
void ButtonFacade::SetGlyphDown(const QImage& picture) {
  Button(control_).SetGlyphDown(picture);
}
QImage ButtonFacade::GlyphDisable() const {
  return Button(control_).GlyphDisable();
}
void ButtonFacade::SetGlyphDisable(const QImage& picture) {
  Button(control_).SetGlyphDisable(picture);
}
QImage ButtonFacade::GlyphOver() const {
  return Button(control_).GlyphOver();
}
void ButtonFacade::SetGlyphOver(const QImage& picture) {
  Button(control_).SetGlyphOver(picture);
}

// --- LabelFacade

LabelFacade::LabelFacade(QWidget& control, QObject* parent)
    : ControlFacade(control, parent), font_(MakeFont()) {}

QString LabelFacade::Caption() const {
  return static_cast<QLabel&>(control_).text();
}
void LabelFacade::SetCaption(const QString& value) {
  static_cast<QLabel&>(control_).setText(value);
  emit Changed();
}

// --- PictureFacade

PictureFacade::PictureFacade(QWidget& control, QObject* parent) : ControlFacade(control, parent) {}

QImage PictureFacade::Picture() const {
  // A label without a picture gives a null image.
  return static_cast<QLabel&>(control_).pixmap().toImage();
}
void PictureFacade::SetPicture(const QImage& picture) {
  static_cast<QLabel&>(control_).setPixmap(QPixmap::fromImage(picture));
  // Marked before Changed goes out, so a listener already finds the mark.
  MarkSkinPicture(control_);
  emit Changed();
}
bool PictureFacade::Stretch() const {
  return static_cast<QLabel&>(control_).hasScaledContents();
}
void PictureFacade::SetStretch(bool value) {
  static_cast<QLabel&>(control_).setScaledContents(value);
  emit Changed();
}

// --- EditFacade

EditFacade::EditFacade(QWidget& control, QObject* parent)
    : ControlFacade(control, parent), font_(MakeFont()) {}

QString EditFacade::Text() const {
  // The control is a line edit or a combo box; something else reads as empty text.
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control_)) return edit->text();
  if (const auto* list = qobject_cast<const QComboBox*>(&control_)) return list->currentText();
  return {};
}
void EditFacade::SetText(const QString& value) {
  if (auto* edit = qobject_cast<QLineEdit*>(&control_)) edit->setText(value);
  if (auto* list = qobject_cast<QComboBox*>(&control_)) {
    // The list is reduced to this one entry, which becomes the current one, so Text() returns it.
    list->clear();
    list->addItem(value);
  }
  emit Changed();
}
int EditFacade::Color() const {
  return SkinBaseColor(control_);
}
void EditFacade::SetColor(int value) {
  SetSkinBaseColor(control_, value);
  emit Changed();
}

// --- SliderFacade

SliderFacade::SliderFacade(QWidget& control, QObject* parent) : ControlFacade(control, parent) {}

QString SliderFacade::Orientation() const {
  return Slider(control_).orientation() == Qt::Horizontal ? QStringLiteral("trHorizontal")
                                                          : QStringLiteral("trVertical");
}
void SliderFacade::SetOrientation(const QString& value) {
  // The texts must match exactly; another one leaves the slider's orientation alone.
  if (value == QLatin1String("trHorizontal")) Slider(control_).setOrientation(Qt::Horizontal);
  if (value == QLatin1String("trVertical")) Slider(control_).setOrientation(Qt::Vertical);
  emit Changed();
}
int SliderFacade::Position() const {
  return Slider(control_).value();
}
void SliderFacade::SetPosition(int value) {
  Slider(control_).setValue(value);
  emit Changed();
}
QImage SliderFacade::ImageHRuler() const {
  return Slider(control_).Ruler(Qt::Horizontal);
}
void SliderFacade::SetImageHRuler(const QImage& picture) {
  // Ruler and thumb are addressed by orientation, so the horizontal picture can be set while the
  // slider is vertical.
  Slider(control_).SetRuler(Qt::Horizontal, picture);
  MarkSkinPicture(control_);
  emit Changed();
}
QImage SliderFacade::ImageVRuler() const {
  return Slider(control_).Ruler(Qt::Vertical);
}
void SliderFacade::SetImageVRuler(const QImage& picture) {
  Slider(control_).SetRuler(Qt::Vertical, picture);
  MarkSkinPicture(control_);
  emit Changed();
}
QImage SliderFacade::ImageHThumb() const {
  return Slider(control_).Thumb(Qt::Horizontal);
}
void SliderFacade::SetImageHThumb(const QImage& picture) {
  Slider(control_).SetThumb(Qt::Horizontal, picture);
  MarkSkinPicture(control_);
  emit Changed();
}
QImage SliderFacade::ImageVThumb() const {
  return Slider(control_).Thumb(Qt::Vertical);
}
void SliderFacade::SetImageVThumb(const QImage& picture) {
  Slider(control_).SetThumb(Qt::Vertical, picture);
  MarkSkinPicture(control_);
  emit Changed();
}

std::unique_ptr<ControlFacade> MakeFacade(QWidget& control, skin::ControlKind kind) {
  using skin::ControlKind;
  // No default label, so a compiler can warn when a new kind has no case.
  switch (kind) {
    case ControlKind::Button:
      // Made without a QObject parent, so the unique_ptr is the sole owner.
      return std::make_unique<ButtonFacade>(control, nullptr);
    case ControlKind::Label:
      return std::make_unique<LabelFacade>(control, nullptr);
    case ControlKind::Picture:
      return std::make_unique<PictureFacade>(control, nullptr);
    case ControlKind::Edit:
    // Lists share EditFacade, which tells the two widget types apart at run time.
    case ControlKind::List:
      return std::make_unique<EditFacade>(control, nullptr);
    case ControlKind::Slider:
      return std::make_unique<SliderFacade>(control, nullptr);
    case ControlKind::Board:
      return std::make_unique<BevelFacade>(control, nullptr);
    case ControlKind::MouseRegion:
    case ControlKind::Holder:
      // These get the plain facade below, with the common properties alone.
      break;
  }
  return std::make_unique<ControlFacade>(control, nullptr);
}

}  // namespace orbelia::editor
