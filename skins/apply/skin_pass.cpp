#include "skins/apply/skin_pass.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <cmath>
#include <optional>
#include <set>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "skins/apply/skin_messages.h"
#include "skins/apply/widget_skin_values.h"

namespace orbelia {

namespace {

using skin::ControlKind;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The control of the window's table that a section names, ignoring letter case.
const skin::ControlSpec* FindIgnoringCase(const skin::WindowTable& table, std::string_view name) {
  for (const skin::ControlSpec& spec : table.controls)
    if (SameName(spec.name, name)) return &spec;
  return nullptr;
}

int32_t Integer(std::string_view text) {
  try {
    return skin::ParseSkinInteger(text);
  } catch (const skin::SkinValueError& e) {
    throw SkinApplyError(e.what());
  }
}

QString Text(const std::string& value) {
  return QString::fromStdString(value);
}

// A caption or hint over several lines: the file joins them with CR LF, a widget wants LF.
QString Lines(const std::string& value) {
  QString text = QString::fromStdString(value);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

// The display labels take a bold switch and an angle; plain labels do not.
bool IsDisplayLabel(std::string_view name) {
  return name == "Punkty" || name == "LOnline";
}

// What each kind of control takes from its section; the rest is passed over.
const std::set<std::string_view>& KnownKeys(ControlKind kind, std::string_view name, bool editor) {
  static const std::set<std::string_view> picture{"Left",   "Top",  "Width",
                                                  "Height", "Hint", "Image"};
  static const std::set<std::string_view> button{
      "Left",      "Top",      "Width",       "Height",           "Caption",
      "Hint",      "Visible",  "Transparent", "GlyphTransparent", "Border",
      "TextPos",   "Flat",     "GlyphUp",     "GlyphDown",        "GlyphDisable",
      "GlyphOver", "FontName", "FontBold",    "FontOrientation",  "FontColor",
      "FontSize"};
  static const std::set<std::string_view> slider{"Left",        "Top",        "Width",
                                                 "Height",      "Hint",       "Visible",
                                                 "Orientation", "ImageRuler", "ImageThumb"};
  static const std::set<std::string_view> label{
      "Left", "Top", "Width", "Height", "Hint", "Visible", "FontName", "FontColor", "FontSize"};
  static const std::set<std::string_view> displayLabel{
      "Left",     "Top",       "Width",    "Height",   "Hint",           "Visible",
      "FontName", "FontColor", "FontSize", "FontBold", "FontOrientation"};
  static const std::set<std::string_view> editorEdit{
      "Left",     "Top",       "Width",    "Height", "Hint",     "Visible",
      "FontName", "FontColor", "FontSize", "Color",  "FontBold", "FontOrientation"};
  static const std::set<std::string_view> edit{"Left",    "Top",      "Width",          "Height",
                                               "Visible", "FontName", "FontColor",      "FontSize",
                                               "Color",   "FontBold", "FontOrientation"};
  static const std::set<std::string_view> combo{
      "Left",     "Top",       "Width",    "Height", "Hint",     "Visible",
      "FontName", "FontColor", "FontSize", "Color",  "FontBold", "FontOrientation"};
  static const std::set<std::string_view> bevel{"Left", "Top", "Width", "Height"};
  static const std::set<std::string_view> none;
  switch (kind) {
    case ControlKind::Picture:
      return picture;
    case ControlKind::Button:
      return button;
    case ControlKind::Slider:
      return slider;
    case ControlKind::Label:
      return IsDisplayLabel(name) || editor ? displayLabel : label;
    case ControlKind::Edit:
      return editor ? editorEdit : edit;
    case ControlKind::List:
      return combo;
    case ControlKind::Board:
      return bevel;
    case ControlKind::MouseRegion:
    case ControlKind::Holder:
      return none;
  }
  return none;
}

void SetBound(QWidget& w, std::string_view key, int value) {
  QRect r = w.geometry();
  if (key == "Left") r.moveLeft(value);
  if (key == "Top") r.moveTop(value);
  if (key == "Width") r.setWidth(value);
  if (key == "Height") r.setHeight(value);
  w.setGeometry(r);
}

bool IsBound(std::string_view key) {
  return key == "Left" || key == "Top" || key == "Width" || key == "Height";
}

// Font keys on any control: the size in points at 96 pixels an inch, as the skins were made.
void ApplyFontKey(QWidget& w, std::string_view key, const std::string& value) {
  QFont font = w.font();
  if (key == "FontName") {
    font.setFamily(Text(value));
  } else if (key == "FontSize") {
    const int32_t size = Integer(value);
    if (size > 0) font.setPixelSize(std::max(1, int(std::lround(size * 96.0 / 72.0))));
    if (size < 0) font.setPixelSize(-size);
  } else if (key == "FontBold") {
    // Bold alone or plain: italic and underline go either way.
    font.setBold(skin::ParseFlag(value));
    font.setItalic(false);
    font.setUnderline(false);
  } else if (key == "FontColor") {
    SetSkinFontColor(w, Integer(value));
    return;
  } else if (key == "FontOrientation") {
    w.setProperty("fontOrientation", Integer(value));
    return;
  }
  w.setFont(font);
}

}  // namespace

std::filesystem::path SkinPass::File(std::string_view value) const {
  if (const auto known = files_.find(value); known != files_.end()) return known->second;
  // A name that leaves the skin's folder is read as a file that cannot be opened.
  return files_[std::string(value)] =
             skin::SkinFilePath(folder_, value).value_or(std::filesystem::path());
}

void SkinPass::Apply(const SkinWindow& window) {
  for (const skin::SkinSection& section : file_.sections) ApplySection(window, section);
}

struct SkinPass::Target {
  enum Kind { kNothing, kMessages, kBoard, kHeldPicture, kControl } kind = kNothing;
  bool background = false;                  // kHeldPicture: the window's background
  const skin::ControlSpec* spec = nullptr;  // kControl
};

SkinPass::Target SkinPass::TargetOf(const skin::WindowTable& table,
                                    const skin::SkinSection& section) const {
  if (section.header == "[Messages]") return {.kind = Target::kMessages};
  const bool mainWindow = std::string_view(table.name) == "TForm1";
  // The board frame: [Board] in every pass; a section naming the frame otherwise (its name
  // found ignoring case) only in the main window, where the frame is.
  if (section.header == "[Board]" || (mainWindow && SameName(section.name, "Board")))
    return {.kind = Target::kBoard};
  if (SameName(section.name, "ImageBoard")) return {};
  // Pictures the window keeps without a control: the background and the board's pictures.
  const bool background = SameName(section.name, table.background);
  if (background ||
      (mainWindow && (SameName(section.name, "ImageStart") || SameName(section.name, "ImageQuad"))))
    return {.kind = Target::kHeldPicture, .background = background};
  const skin::ControlSpec* spec = FindIgnoringCase(table, section.name);
  if (!spec || spec->kind == ControlKind::Board) return {};
  return {.kind = Target::kControl, .spec = spec};
}

namespace {

// The format in which a key of that target decodes a picture; nothing for keys that hold none.
std::optional<SkinPictureFormat> PictureKey(ControlKind kind, std::string_view name,
                                            std::string_view key, bool editor) {
  if (!KnownKeys(kind, name, editor).count(key)) return std::nullopt;
  // The game draws the score list itself.
  if (kind == ControlKind::Picture && key == "Image" && (editor || name != "ImageScore"))
    return SkinPictureFormat::ByExtension;
  if (kind == ControlKind::Button &&
      (key == "GlyphUp" || key == "GlyphDown" || key == "GlyphDisable" || key == "GlyphOver"))
    return SkinPictureFormat::Png;
  if (kind == ControlKind::Slider && (key == "ImageRuler" || key == "ImageThumb"))
    return SkinPictureFormat::Bmp;
  return std::nullopt;
}

}  // namespace

void SkinPass::CheckPictures(std::initializer_list<const skin::WindowTable*> tables) const {
  int64_t pixels = 0;
  for (const skin::WindowTable* table : tables) {
    for (const skin::SkinSection& section : file_.sections) {
      const Target target = TargetOf(*table, section);
      for (const auto& [key, value] : section.entries) {
        std::optional<SkinPictureFormat> format;
        if (target.kind == Target::kHeldPicture && key == "Image")
          format = SkinPictureFormat::ByExtension;
        if (target.kind == Target::kControl)
          format = PictureKey(target.spec->kind, target.spec->name, key, editor_);
        if (!format) continue;
        const QSize size = DeclaredSkinPictureSize(File(value), *format);
        // A file that cannot be read fails or is skipped in the pass, as it always was.
        if (!size.isValid()) continue;
        if (!FitsSkinPictureSide(size)) {
          if (*format == SkinPictureFormat::ByExtension) continue;  // skipped, never decoded
          throw SkinRefused("The picture " + value + " is larger than " +
                            std::to_string(kMaxSkinPictureSide) + " pixels a side");
        }
        pixels += int64_t(size.width()) * size.height();
        if (pixels > kSkinPixelBudget)
          throw SkinRefused("The skin's pictures are too large: with " + value +
                            " they take more than " + std::to_string(kSkinPixelBudget) + " pixels");
      }
    }
  }
}

void SkinPass::ApplySection(const SkinWindow& window, const skin::SkinSection& section) {
  const Target target = TargetOf(*window.table, section);
  if (target.kind == Target::kMessages) {
    for (const auto& [key, value] : section.entries) {
      if (key.empty()) continue;
      messages_.Set(Integer(key), value);
    }
    return;
  }
  if (target.kind == Target::kBoard) {
    for (const auto& [key, value] : section.entries) {
      if (!IsBound(key)) continue;
      const int v = Integer(value);
      if (key == "Left") boardFrame_.moveLeft(v);
      if (key == "Top") boardFrame_.moveTop(v);
      if (key == "Width") boardFrame_.setWidth(v);
      if (key == "Height") boardFrame_.setHeight(v);
    }
    return;
  }
  if (target.kind == Target::kHeldPicture) {
    for (const auto& [key, value] : section.entries) {
      if (key != "Image") continue;
      const QImage picture = ReadSkinPicture(File(value));
      if (picture.isNull()) continue;  // a picture control's file that cannot be read
      if (target.background && window.setBackground) window.setBackground(picture);
      if (!target.background && window.setPicture)
        window.setPicture(SameName(section.name, "ImageStart") ? "ImageStart" : "ImageQuad",
                          picture);
    }
    return;
  }
  if (target.kind != Target::kControl) return;

  const skin::ControlSpec* spec = target.spec;
  QWidget* w = window.control(QString::fromLatin1(spec->name));
  if (!w) return;
  const std::set<std::string_view>& known = KnownKeys(spec->kind, spec->name, editor_);
  if (known.empty()) return;

  auto* button = spec->kind == ControlKind::Button ? qobject_cast<TVtPngButton*>(w) : nullptr;
  auto* slider = spec->kind == ControlKind::Slider ? qobject_cast<PictureSlider*>(w) : nullptr;
  if (button) {
    // A button named by a skin shows only the pictures its section gives it.
    button->SetGlyphUp({});
    button->SetGlyphDown({});
    button->SetGlyphDisable({});
    button->SetGlyphOver({});
  }

  for (const auto& [key, value] : section.entries) {
    if (!known.count(key)) continue;
    if (IsBound(key)) {
      SetBound(*w, key, Integer(value));
    } else if (key == "Visible") {
      w->setVisible(skin::ParseFlag(value));
    } else if (key == "Hint") {
      w->setToolTip(Lines(value));
    } else if (key.rfind("Font", 0) == 0) {
      ApplyFontKey(*w, key, value);
    } else if (key == "Color") {
      SetSkinBaseColor(*w, Integer(value));
    } else if (key == "Image") {
      // The game draws the list itself.
      if (!editor_ && spec->name == std::string_view("ImageScore")) continue;
      auto* label = qobject_cast<QLabel*>(w);
      const QImage picture = ReadSkinPicture(File(value));
      if (label && !picture.isNull()) label->setPixmap(QPixmap::fromImage(picture));
    } else if (button) {
      if (key == "Caption") {
        button->SetCaption(Lines(value));
      } else if (key == "Transparent") {
        button->SetTransparent(skin::ParseFlag(value));
      } else if (key == "GlyphTransparent") {
        button->SetGlyphTransparent(skin::ParseFlag(value));
      } else if (key == "Border") {
        button->SetBorder(skin::ParseFlag(value));
      } else if (key == "TextPos") {
        TVtPngButton::TTextPos pos;
        if (TextPosOfCode(Integer(value), pos)) button->SetTextPosition(pos);
      } else if (key == "Flat") {
        const bool speed = button->ButtonStyle() == TVtPngButton::btSpeed ||
                           button->ButtonStyle() == TVtPngButton::btSpeedFlat;
        const bool flat = skin::ParseFlat(value);
        button->SetButtonStyle(speed ? (flat ? TVtPngButton::btSpeedFlat : TVtPngButton::btSpeed)
                                     : (flat ? TVtPngButton::btFlat : TVtPngButton::btNormal));
      } else if (key.rfind("Glyph", 0) == 0) {
        const QImage picture = ReadSkinPicture(File(value), SkinPictureFormat::Png);
        if (picture.isNull()) throw SkinApplyError("Cannot open the button picture " + value);
        if (key == "GlyphUp") button->SetGlyphUp(picture);
        if (key == "GlyphDown") button->SetGlyphDown(picture);
        if (key == "GlyphDisable") button->SetGlyphDisable(picture);
        if (key == "GlyphOver") button->SetGlyphOver(picture);
        button->update();
      }
    } else if (slider) {
      if (key == "Orientation") {
        slider->setOrientation(skin::ParseHorizontal(value) ? Qt::Horizontal : Qt::Vertical);
      } else {
        const QImage picture = ReadSkinPicture(File(value), SkinPictureFormat::Bmp);
        if (picture.isNull()) throw SkinApplyError("Cannot open the slider picture " + value);
        if (key == "ImageRuler") slider->SetRuler(slider->orientation(), picture);
        if (key == "ImageThumb") slider->SetThumb(slider->orientation(), picture);
      }
    }
  }
}

}  // namespace orbelia
