/*
 * Takes a snapshot of each control a window table names and later writes it back to the same
 * widgets. The constructor records what the controls show at that moment, so it has to run before
 * a skin changes them. Optional members double as instructions for Restore: an empty one means
 * either that the control inherits the setting or that it is not to be touched. Restore compares
 * most values with the widget's current ones first, and can be called any number of times.
 */
#include "skins/apply/window_look.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"

namespace orbelia {

namespace {

using skin::ControlKind;

// The dynamic properties the skin pass gives a control besides its font and palette.
constexpr const char* kSkinProperties[] = {"fontColor", "color", "fontOrientation"};

// Position in this array is also the index into Kept::Button::glyphs; capture and restore both
// walk it, which keeps each picture with its slot.
constexpr TVtPngButton::GlyphSlot kGlyphSlots[] = {
    TVtPngButton::GlyphSlot::Up, TVtPngButton::GlyphSlot::Down, TVtPngButton::GlyphSlot::Disable,
    TVtPngButton::GlyphSlot::Over};

// Compares identity, not pixels: two images with equal content but separate data count as
// different, which costs one needless set. Two null images share the key 0 and count as the same.
bool SamePicture(const QImage& a, const QImage& b) {
  return a.cacheKey() == b.cacheKey();
}

bool IsFlat(TVtPngButton::TButtonStyle style) {
  return style == TVtPngButton::btFlat || style == TVtPngButton::btSpeedFlat;
}

// A skin's Flat key switches between the flat and the plain form of the style the button has;
// whether it stays down is the game's.
TVtPngButton::TButtonStyle WithFlat(TVtPngButton::TButtonStyle style, bool flat) {
  // btSpeedFlat with flat false becomes btSpeed, while btFlat becomes btNormal; a style outside
  // the speed pair is treated as the normal pair.
  const bool speed = style == TVtPngButton::btSpeed || style == TVtPngButton::btSpeedFlat;
  return speed ? (flat ? TVtPngButton::btSpeedFlat : TVtPngButton::btSpeed)
               : (flat ? TVtPngButton::btFlat : TVtPngButton::btNormal);
}

}  // namespace

// One control's snapshot. At most one of button, slider and picture is filled, and that choice
// decides which branch Restore takes.
struct WindowLook::Kept {
  struct Button {
    QString caption;
    bool transparent, glyphTransparent, border, flat;
    TVtPngButton::TTextPos textPosition;
    TVtPngButton::GlyphSource glyphs[4];  // by TVtPngButton::GlyphSlot
  };
  struct Slider {
    Qt::Orientation orientation;
    QImage hRuler, hThumb, vRuler, vThumb;
  };

  // Clears itself when the widget is destroyed, so a snapshot may outlive its control.
  QPointer<QWidget> widget;
  QRect geometry;
  std::optional<bool> hidden;  // for the kinds a skin may show or hide
  QString toolTip;
  std::optional<QFont> font;        // none: the widget's inherited font
  std::optional<QPalette> palette;  // none: the widget's inherited palette
  QVariant properties[std::size(kSkinProperties)];
  std::optional<Button> button;
  std::optional<Slider> slider;
  std::optional<QPixmap> picture;

  void Restore() const;
};

WindowLook::WindowLook(const skin::WindowTable& table,
                       const std::function<QWidget*(const QString& name)>& control,
                       std::initializer_list<std::string_view> ownPictures) {
  for (const skin::ControlSpec& spec : table.controls) {
    // Controls of these kinds are not looked up at all, so Restore never changes them through this
    // table entry.
    if (spec.kind == ControlKind::Board || spec.kind == ControlKind::MouseRegion ||
        spec.kind == ControlKind::Holder)
      continue;
    QWidget* w = control(QString::fromLatin1(spec.name));
    // A name the window has no widget for is passed over.
    if (!w) continue;
    auto kept = std::make_unique<Kept>();
    kept->widget = w;
    kept->geometry = w->geometry();
    // isHidden() reports the control's own state; isVisible() would also be false just because the
    // window around it is not shown yet.
    if (spec.kind != ControlKind::Picture) kept->hidden = w->isHidden();
    kept->toolTip = w->toolTip();
    // Only a font or palette set on the widget itself is kept. Keeping an inherited one would pin
    // it on Restore and cut the control off from later changes in its parent.
    if (w->testAttribute(Qt::WA_SetFont)) kept->font = w->font();
    if (w->testAttribute(Qt::WA_SetPalette)) kept->palette = w->palette();
    // A property that was never set is kept as an invalid QVariant, which on Restore removes
    // whatever value a skin added.
    for (size_t i = 0; i < std::size(kSkinProperties); ++i)
      kept->properties[i] = w->property(kSkinProperties[i]);
    // The widget's real class decides here, not the table's kind; the static_casts in Restore rely
    // on these checks.
    if (auto* b = qobject_cast<TVtPngButton*>(w)) {
      kept->button = Kept::Button{b->Caption(),
                                  b->Transparent(),
                                  b->GlyphTransparent(),
                                  b->Border(),
                                  IsFlat(b->ButtonStyle()),
                                  b->TextPosition(),
                                  {}};
      for (size_t i = 0; i < std::size(kGlyphSlots); ++i)
        kept->button->glyphs[i] = b->Glyph(kGlyphSlots[i]);
    } else if (auto* s = qobject_cast<PictureSlider*>(w)) {
      kept->slider =
          Kept::Slider{s->orientation(), s->Ruler(Qt::Horizontal), s->Thumb(Qt::Horizontal),
                       s->Ruler(Qt::Vertical), s->Thumb(Qt::Vertical)};
    } else if (auto* l = qobject_cast<QLabel*>(w); l && spec.kind == ControlKind::Picture) {
      const std::string_view name = spec.name;
      // For a picture the window fills itself, `picture` stays empty and Restore leaves the label
      // alone.
      if (std::find(ownPictures.begin(), ownPictures.end(), name) == ownPictures.end())
        kept->picture = l->pixmap();
    }
    controls_.push_back(std::move(kept));
  }
}

// Defaulted here because Kept must be a complete type where the unique_ptrs may destroy it.
WindowLook::~WindowLook() = default;
WindowLook::WindowLook(WindowLook&&) noexcept = default;
WindowLook& WindowLook::operator=(WindowLook&&) noexcept = default;

void WindowLook::Restore() const {
  for (const auto& kept : controls_) kept->Restore();
}

void WindowLook::Kept::Restore() const {
  if (!widget) return;
  QWidget& w = *widget;
  if (w.geometry() != geometry) w.setGeometry(geometry);
  // Empty for picture controls, whose visibility is left as it is.
  if (hidden && w.isHidden() != *hidden) w.setVisible(!*hidden);
  if (w.toolTip() != toolTip) w.setToolTip(toolTip);
  // A default font or palette has nothing resolved: setting it lets the widget inherit again.
  if (w.testAttribute(Qt::WA_SetFont) != font.has_value() || (font && w.font() != *font))
    w.setFont(font.value_or(QFont()));
  if (w.testAttribute(Qt::WA_SetPalette) != palette.has_value() ||
      (palette && w.palette() != *palette))
    w.setPalette(palette.value_or(QPalette()));
  // Writing back an invalid QVariant deletes the dynamic property, so readers such as
  // SkinFontColor fall back to the palette again.
  for (size_t i = 0; i < std::size(kSkinProperties); ++i)
    if (w.property(kSkinProperties[i]) != properties[i])
      w.setProperty(kSkinProperties[i], properties[i]);

  if (button) {
    auto& b = static_cast<TVtPngButton&>(w);
    if (b.Caption() != button->caption) b.SetCaption(button->caption);
    if (b.Transparent() != button->transparent) b.SetTransparent(button->transparent);
    if (b.GlyphTransparent() != button->glyphTransparent)
      b.SetGlyphTransparent(button->glyphTransparent);
    if (b.Border() != button->border) b.SetBorder(button->border);
    // Starts from the style the button has now, not the one it was built with, so a change between
    // the speed and normal pairs since then survives.
    if (IsFlat(b.ButtonStyle()) != button->flat)
      b.SetButtonStyle(WithFlat(b.ButtonStyle(), button->flat));
    if (b.TextPosition() != button->textPosition) b.SetTextPosition(button->textPosition);
    for (size_t i = 0; i < std::size(kGlyphSlots); ++i)
      b.SetGlyph(kGlyphSlots[i], button->glyphs[i]);
  } else if (slider) {
    auto& s = static_cast<PictureSlider&>(w);
    if (s.orientation() != slider->orientation) s.setOrientation(slider->orientation);
    // The pairs point at the kept images, so the loop copies none of them.
    const std::pair<Qt::Orientation, const QImage*> rulers[] = {{Qt::Horizontal, &slider->hRuler},
                                                                {Qt::Vertical, &slider->vRuler}};
    for (const auto& [orientation, picture] : rulers)
      if (!SamePicture(s.Ruler(orientation), *picture)) s.SetRuler(orientation, *picture);
    const std::pair<Qt::Orientation, const QImage*> thumbs[] = {{Qt::Horizontal, &slider->hThumb},
                                                                {Qt::Vertical, &slider->vThumb}};
    for (const auto& [orientation, picture] : thumbs)
      if (!SamePicture(s.Thumb(orientation), *picture)) s.SetThumb(orientation, *picture);
  } else if (picture) {
    auto& l = static_cast<QLabel&>(w);
    // A label built without a picture has a null pixmap kept, with key 0; setting that takes a
    // skin's picture off again.
    if (l.pixmap().cacheKey() != picture->cacheKey()) l.setPixmap(*picture);
  }
}

}  // namespace orbelia
