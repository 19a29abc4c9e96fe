/*
 * Carries out the sections of a skin file on one window at a time, and can measure the pictures
 * they name beforehand. Both jobs sort sections with TargetOf and keys with skin::ReadSkinKey,
 * which keeps the check and the pass in agreement on what will be decoded. Sections and entries
 * run in file order, so a later one overrides an earlier one. Resolved paths and PNG checks gather
 * in checks_, which const methods fill as well and nothing here locks. A value or picture that
 * throws ends the pass, and what was applied before it stays.
 */
#include "skins/apply/skin_pass.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <cmath>
#include <optional>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "skins/apply/skin_messages.h"
#include "skins/apply/widget_skin_values.h"
#include "skins/keys/skin_keys.h"

namespace orbelia {

namespace {

using skin::ControlKind;

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has. The casts are needed since tolower is undefined for negative char values, which bytes
// above 127 can be.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The control of the window's table that a section names, ignoring letter case.
const skin::ControlSpec* FindIgnoringCase(const skin::WindowTable& table, std::string_view name) {
  // The first match in table order wins. The result points into the table, so the table must
  // outlive it.
  for (const skin::ControlSpec& spec : table.controls)
    if (SameName(spec.name, name)) return &spec;
  return nullptr;
}

// Turns a parse error into SkinApplyError, the type this file throws for bad button and slider
// pictures too.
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

// Each QRect call changes one of the four values and keeps the other three, so the keys may come
// in any order. From 10,20 at 100x50, Left=30 gives 30,20 at 100x50, where setLeft would have kept
// the right edge and shrunk the width.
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
  // Starts from the font the widget has now, so each key changes its own part and keeps what
  // earlier keys set.
  QFont font = w.font();
  if (key == "FontName") {
    font.setFamily(Text(value));
  } else if (key == "FontSize") {
    const int32_t size = Integer(value);
    // A size of 9 points becomes 9 * 96 / 72 = 12 pixels; 10 gives 13.33, rounded to 13. A
    // negative size is taken as pixels already, so -12 gives 12, and 0 leaves the size alone.
    if (size > 0) font.setPixelSize(std::max(1, int(std::lround(size * 96.0 / 72.0))));
    if (size < 0) font.setPixelSize(-size);
  } else if (key == "FontBold") {
    // Bold alone or plain: italic and underline go either way.
    font.setBold(skin::ParseFlag(value));
    font.setItalic(false);
    font.setUnderline(false);
  } else if (key == "FontColor") {
    // Colour and orientation are no part of QFont, so both branches return before setFont.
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
  // The cache is keyed by the name as the skin writes it, so two spellings of one file make two
  // entries. std::less<> lets find take the string_view without building a string. The empty path
  // given to a refused name is remembered as well.
  std::map<std::string, std::filesystem::path, std::less<>>& files = checks_.files;
  if (const auto known = files.find(value); known != files.end()) return known->second;
  // A name that leaves the skin's folder is read as a file that cannot be opened.
  return files[std::string(value)] =
             skin::SkinFilePath(folder_, value).value_or(std::filesystem::path());
}

void SkinPass::Apply(const SkinWindow& window) {
  for (const skin::SkinSection& section : file_.sections) ApplySection(window, section);
}

// What one section means to one window. A default Target is kNothing, so returning {} makes the
// callers pass over the section.
struct SkinPass::Target {
  enum Kind { kNothing, kMessages, kBoard, kHeldPicture, kControl } kind = kNothing;
  bool background = false;                  // kHeldPicture: the window's background
  const skin::ControlSpec* spec = nullptr;  // kControl
};

// The order of the tests decides: a name caught by an earlier one never reaches the table of
// controls. [Messages] and [Board] must match the header exactly, while names match in either
// case, so a section named "board" moves the frame in TForm1 and does nothing elsewhere.
SkinPass::Target SkinPass::TargetOf(const skin::WindowTable& table,
                                    const skin::SkinSection& section) const {
  if (section.header == "[Messages]") return {.kind = Target::kMessages};
  const bool mainWindow = std::string_view(table.name) == "TForm1";
  // The board frame: [Board] in every pass; a section naming the frame otherwise (its name
  // found ignoring case) only in the main window, where the frame is.
  if (section.header == "[Board]" || (mainWindow && SameName(section.name, "Board")))
    return {.kind = Target::kBoard};
  // Dropped before the lookup, so it has no effect even if the table lists such a control.
  if (SameName(section.name, "ImageBoard")) return {};
  // Pictures the window keeps without a control: the background and the board's pictures.
  const bool background = SameName(section.name, table.background);
  if (background ||
      (mainWindow && (SameName(section.name, "ImageStart") || SameName(section.name, "ImageQuad"))))
    return {.kind = Target::kHeldPicture, .background = background};
  const skin::ControlSpec* spec = FindIgnoringCase(table, section.name);
  // A Board control is refused here because the frame's bounds travel through kBoard instead.
  if (!spec || spec->kind == ControlKind::Board) return {};
  return {.kind = Target::kControl, .spec = spec};
}

namespace {

// Gives nothing for a name outside these four, so callers must test the result before using it.
std::optional<TVtPngButton::GlyphSlot> GlyphSlotOf(std::string_view key) {
  using Slot = TVtPngButton::GlyphSlot;
  if (key == "GlyphUp") return Slot::Up;
  if (key == "GlyphDown") return Slot::Down;
  if (key == "GlyphDisable") return Slot::Disable;
  if (key == "GlyphOver") return Slot::Over;
  return std::nullopt;
}

// The format in which a key of that target decodes a picture; nothing for keys that hold none.
std::optional<SkinPictureFormat> PictureKey(ControlKind kind, std::string_view name,
                                            std::string_view key, bool editor) {
  // These cases must follow ApplyKey: a picture decoded there but not reported here would go
  // uncounted by CheckPictures. That is why ImageScore is left out unless the editor is running,
  // just as ApplyKey returns before reading it. The name is the table's spelling, not the
  // section's, so an exact comparison is enough.
  const skin::SkinKey* entry = skin::ReadSkinKey(kind, name, key, editor);
  if (!entry) return std::nullopt;
  switch (entry->type) {
    case skin::SkinKeyType::Picture:
      // The game draws the score list itself.
      if (editor || name != "ImageScore") return SkinPictureFormat::ByExtension;
      return std::nullopt;
    case skin::SkinKeyType::ButtonPicture:
      return SkinPictureFormat::Png;
    case skin::SkinKeyType::SliderRuler:
    case skin::SkinKeyType::SliderThumb:
      return SkinPictureFormat::Bmp;
    default:
      return std::nullopt;
  }
}

}  // namespace

void SkinPass::ForEachPicture(
    std::initializer_list<const skin::WindowTable*> tables,
    const std::function<void(const std::string& value, SkinPictureFormat format)>& visit) const {
  for (const skin::WindowTable* table : tables) {
    for (const skin::SkinSection& section : file_.sections) {
      // The target depends on the table, so one section may be visited once for each table that
      // knows it, just as each window's pass would decode it again.
      const Target target = TargetOf(*table, section);
      for (const auto& [key, value] : section.entries) {
        std::optional<SkinPictureFormat> format;
        if (target.kind == Target::kHeldPicture && key == "Image")
          format = SkinPictureFormat::ByExtension;
        if (target.kind == Target::kControl)
          format = PictureKey(target.spec->kind, target.spec->name, key, editor_);
        if (format) visit(value, *format);
      }
    }
  }
}

const SkinPngCheck& SkinPass::PngCheck(const std::filesystem::path& file) const {
  // The result is kept whatever it says, so a file that changes after its first check is not
  // looked at again while these checks are in use.
  const auto known = checks_.pngChecks.find(file);
  if (known != checks_.pngChecks.end()) return known->second;
  return checks_.pngChecks[file] = CheckSkinPng(file);
}

void SkinPass::CheckPictures(std::initializer_list<const skin::WindowTable*> tables) const {
  // Sums declared sizes, before anything is decoded. A file counts each time it is named: a
  // 100x100 picture used by three buttons adds 30000 pixels. The width is widened before
  // multiplying so that the product is taken in 64 bits, and a total equal to the budget still
  // passes.
  int64_t pixels = 0;
  ForEachPicture(tables, [&](const std::string& value, SkinPictureFormat format) {
    const std::filesystem::path file = File(value);
    // A button picture is read whole once: the pass asks whether it is, too.
    const QSize size = format == SkinPictureFormat::Png ? PngCheck(file).declared
                                                        : DeclaredSkinPictureSize(file, format);
    // A file that cannot be read fails or is skipped in the pass, as it always was.
    if (!size.isValid()) return;
    // The format decides what an oversized picture costs. One read by extension is passed over and
    // adds nothing to the sum, but a button or slider picture cannot be left out of the pass, so
    // the whole skin is refused.
    if (!FitsSkinPictureSide(size)) {
      if (format == SkinPictureFormat::ByExtension) return;  // skipped, never decoded
      throw SkinRefused("The picture " + value + " is larger than " +
                        std::to_string(kMaxSkinPictureSide) + " pixels a side");
    }
    pixels += int64_t(size.width()) * size.height();
    if (pixels > kSkinPixelBudget)
      throw SkinRefused("The skin's pictures are too large: with " + value +
                        " they take more than " + std::to_string(kSkinPixelBudget) + " pixels");
  });
}

std::vector<std::filesystem::path> SkinPass::ButtonPictures(const skin::WindowTable& table,
                                                            std::string_view glyph) const {
  // Files come in file order with repeats kept, and a refused name appears as an empty path, so
  // callers must expect both. The glyph is compared with the key table's own name, such as
  // GlyphUp.
  std::vector<std::filesystem::path> files;
  for (const skin::SkinSection& section : file_.sections) {
    const Target target = TargetOf(table, section);
    if (target.kind != Target::kControl || target.spec->kind != ControlKind::Button) continue;
    for (const auto& [key, value] : section.entries) {
      const skin::SkinKey* entry =
          skin::ReadSkinKey(target.spec->kind, target.spec->name, key, editor_);
      if (entry && entry->type == skin::SkinKeyType::ButtonPicture && entry->name == glyph)
        files.push_back(File(value));
    }
  }
  return files;
}

bool SkinPass::BackgroundsNamedPng(std::initializer_list<const skin::WindowTable*> tables) const {
  // True also when no section names a background. Every Image entry counts, even one a later entry
  // overrides: a .bmp followed by a .png gives false.
  for (const skin::SkinSection& section : file_.sections)
    for (const skin::WindowTable* table : tables) {
      if (!TargetOf(*table, section).background) continue;
      for (const auto& [key, value] : section.entries)
        if (key == "Image" && !HasPngName(value)) return false;
    }
  return true;
}

// Finds the file that ApplySection would hand to setBackgroundFile last, using the same size test.
// If the first Image is usable and a second is missing, the first remains; with none usable the
// path is empty.
std::filesystem::path SkinPass::BackgroundFile(const skin::WindowTable& table) const {
  std::filesystem::path background;
  for (const skin::SkinSection& section : file_.sections) {
    if (!TargetOf(table, section).background) continue;
    for (const auto& [key, value] : section.entries) {
      if (key != "Image") continue;
      const std::filesystem::path file = File(value);
      const QSize size = DeclaredSkinPictureSize(file);
      if (size.isValid() && FitsSkinPictureSide(size)) background = file;
    }
  }
  return background;
}

void SkinPass::ApplySection(const SkinWindow& window, const skin::SkinSection& section) {
  const Target target = TargetOf(*window.table, section);
  if (target.kind == Target::kMessages) {
    for (const auto& [key, value] : section.entries) {
      // The key is the slot number, so an entry without one is skipped before Integer sees it. A
      // number outside the slots is ignored by Set, while a key that does not parse throws.
      if (key.empty()) continue;
      messages_.Set(Integer(key), value);
    }
    return;
  }
  if (target.kind == Target::kBoard) {
    for (const auto& [key, value] : section.entries) {
      // Tested before parsing, so text under other keys of the section cannot throw. The frame is
      // only recorded in boardFrame_; no widget moves here.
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
      // A window that takes a file gets the path without a decode here, and the continue keeps
      // setBackground from being called as well. An unusable file leaves the earlier background in
      // place.
      if (target.background && window.setBackgroundFile) {
        const std::filesystem::path file = File(value);
        const QSize size = DeclaredSkinPictureSize(file);
        if (size.isValid() && FitsSkinPictureSide(size)) window.setBackgroundFile(file);
        continue;
      }
      const QImage picture = ReadSkinPicture(File(value));
      if (picture.isNull()) continue;  // a picture control's file that cannot be read
      if (target.background && window.setBackground) window.setBackground(picture);
      // A held picture that is not the background can only be one of these two, so one comparison
      // tells them apart. The window gets the fixed spelling, whatever letter case the section
      // used.
      if (!target.background && window.setPicture)
        window.setPicture(SameName(section.name, "ImageStart") ? "ImageStart" : "ImageQuad",
                          picture);
    }
    return;
  }
  if (target.kind != Target::kControl) return;

  const skin::ControlSpec* spec = target.spec;
  // Looked up by the table's spelling, since the section may differ in case. A window without that
  // control skips the section.
  QWidget* w = window.control(QString::fromLatin1(spec->name));
  if (!w) return;
  if (!skin::SkinKindOf(spec->kind)) return;

  // Either cast gives null when the widget is of another class. The keys common to all widgets
  // still apply then, and those for buttons or sliders do nothing.
  auto* button = spec->kind == ControlKind::Button ? qobject_cast<TVtPngButton*>(w) : nullptr;
  auto* slider = spec->kind == ControlKind::Slider ? qobject_cast<PictureSlider*>(w) : nullptr;
  // This must come before the entries are applied, or it would wipe the pictures they set. It also
  // means that a second section for the same button drops the pictures of the first.
  if (button) {
    // A button named by a skin shows only the pictures its section gives it.
    for (const skin::SkinKey& key : skin::SkinKeys(skin::SkinKind::Button))
      if (key.type == skin::SkinKeyType::ButtonPicture)
        button->setProperty(key.name.data(), QImage());
  }

  for (const auto& [key, value] : section.entries) {
    const skin::SkinKey* entry = skin::ReadSkinKey(spec->kind, spec->name, key, editor_);
    if (entry) ApplyKey(*w, *spec, *entry, value, button, slider);
  }
}

void SkinPass::ApplyKey(QWidget& w, const skin::ControlSpec& spec, const skin::SkinKey& key,
                        const std::string& value, TVtPngButton* button,
                        PictureSlider* slider) const {
  using Type = skin::SkinKeyType;
  // Keys that suit any widget are settled in this switch and return. The rest fall through to the
  // button or slider part below, and end without effect if the widget is neither.
  switch (key.type) {
    case Type::Bound:
      SetBound(w, key.name, Integer(value));
      return;
    case Type::Visible:
      w.setVisible(skin::ParseFlag(value));
      return;
    case Type::Hint:
      w.setToolTip(Lines(value));
      return;
    case Type::FontName:
    case Type::FontSize:
    case Type::FontBold:
    case Type::FontColor:
    case Type::FontOrientation:
      ApplyFontKey(w, key.name, value);
      return;
    case Type::BaseColor:
      SetSkinBaseColor(w, Integer(value));
      return;
    case Type::Picture: {
      // The game draws the list itself.
      if (!editor_ && spec.name == std::string_view("ImageScore")) return;
      // A file that gives no picture leaves the label showing what it had, unlike button and
      // slider pictures, which throw.
      auto* label = qobject_cast<QLabel*>(&w);
      const QImage picture = ReadSkinPicture(File(value));
      if (label && !picture.isNull()) label->setPixmap(QPixmap::fromImage(picture));
      return;
    }
    default:
      break;
  }
  if (button) {
    switch (key.type) {
      case Type::ButtonText:
        // setProperty takes a char pointer, so the names in the key table must end in a zero byte.
        button->setProperty(key.name.data(), Lines(value));
        return;
      case Type::ButtonFlag:
        button->setProperty(key.name.data(), skin::ParseFlag(value));
        return;
      case Type::TextPos: {
        TVtPngButton::TTextPos pos;
        // A number that stands for no position leaves the text where it was.
        if (TextPosOfCode(Integer(value), pos)) button->SetTextPosition(pos);
        return;
      }
      case Type::Flat: {
        // Only flatness changes, and the speed family is kept: btSpeed with a flat value becomes
        // btSpeedFlat, and btFlat with a value that is not flat becomes btNormal.
        const bool speed = button->ButtonStyle() == TVtPngButton::btSpeed ||
                           button->ButtonStyle() == TVtPngButton::btSpeedFlat;
        const bool flat = skin::ParseFlat(value);
        button->SetButtonStyle(speed ? (flat ? TVtPngButton::btSpeedFlat : TVtPngButton::btSpeed)
                                     : (flat ? TVtPngButton::btFlat : TVtPngButton::btNormal));
        return;
      }
      case Type::ButtonPicture: {
        // Checked whole now, decoded when the button first shows it: a skin brings some hundred
        // and fifty button pictures, and most wait behind windows that are not yet shown.
        const std::filesystem::path file = File(value);
        // When CheckPictures has already measured this file, its remembered answer is used and the
        // file is not read whole again.
        const SkinPngCheck& check = PngCheck(file);
        if (!check.whole || !FitsSkinPictureSide(check.declared))
          throw SkinApplyError("Cannot open the button picture " + value);
        // Looked up after the file was checked, so a bad file throws even for a key without a
        // slot.
        const std::optional<TVtPngButton::GlyphSlot> slot = GlyphSlotOf(key.name);
        if (!slot) return;
        // The path is captured by value because the function runs after this method has returned.
        // The file must therefore still be in place when the button first needs the picture.
        button->SetGlyph(*slot, TVtPngButton::GlyphSource::ReadLater([file] {
          return ReadSkinPicture(file, SkinPictureFormat::Png);
        }));
        return;
      }
      default:
        return;
    }
  }
  if (slider) {
    if (key.type == Type::Orientation) {
      slider->setOrientation(skin::ParseHorizontal(value) ? Qt::Horizontal : Qt::Vertical);
      return;
    }
    if (key.type != Type::SliderRuler && key.type != Type::SliderThumb) return;
    // The format is given outright, so the file's extension does not choose it.
    const QImage picture = ReadSkinPicture(File(value), SkinPictureFormat::Bmp);
    if (picture.isNull()) throw SkinApplyError("Cannot open the slider picture " + value);
    // The picture goes in under the orientation the slider has at this moment, so an Orientation
    // entry has to come before the pictures in its section to count for them.
    if (key.type == Type::SliderRuler) slider->SetRuler(slider->orientation(), picture);
    if (key.type == Type::SliderThumb) slider->SetThumb(slider->orientation(), picture);
  }
}

}  // namespace orbelia
