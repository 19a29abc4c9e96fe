#include "skins/table_skin.h"

#include <cmath>

#include "engine/message_texts.h"

namespace orbelia::skin {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPictureKeys[] = {"Left"sv,   "Top"sv,  "Width"sv,
                                             "Height"sv, "Hint"sv, "Image"sv};
constexpr std::string_view kButtonKeys[] = {
    "Left"sv,     "Top"sv,         "Width"sv,           "Height"sv,           "Caption"sv,
    "Visible"sv,  "Transparent"sv, "Border"sv,          "GlyphTransparent"sv, "FontName"sv,
    "FontSize"sv, "FontColor"sv,   "FontOrientation"sv, "FontBold"sv,         "Hint"sv,
    "TextPos"sv,  "Flat"sv,        "GlyphUp"sv,         "GlyphDown"sv,        "GlyphDisable"sv,
    "GlyphOver"sv};
constexpr std::string_view kSliderKeys[] = {"Orientation"sv, "Left"sv,       "Top"sv,
                                            "Width"sv,       "Height"sv,     "Visible"sv,
                                            "Hint"sv,        "ImageRuler"sv, "ImageThumb"sv};
constexpr std::string_view kLabelKeys[] = {
    "Left"sv,     "Top"sv,       "Width"sv,    "Height"sv,          "Visible"sv, "Hint"sv,
    "FontName"sv, "FontColor"sv, "FontSize"sv, "FontOrientation"sv, "FontBold"sv};
constexpr std::string_view kEditKeys[] = {
    "Left"sv,  "Top"sv,      "Width"sv,     "Height"sv,   "Visible"sv,         "Hint"sv,
    "Color"sv, "FontName"sv, "FontColor"sv, "FontSize"sv, "FontOrientation"sv, "FontBold"sv};

std::string Flag(bool value) {
  return value ? "1" : "0";
}

// The values one control's section carries, by key; a key without a value is left out.
class SectionValues {
 public:
  SectionValues(const ControlSpec& spec, const TableSkinOptions& options)
      : spec_(spec), options_(options) {
    const auto moved = options.places.find(spec.name);
    place_ = moved != options.places.end() ? moved->second : spec.place;
  }

  std::optional<std::string> operator()(std::string_view key) const {
    if (const auto control = options_.values.find(spec_.name); control != options_.values.end())
      if (const auto value = control->second.find(key); value != control->second.end())
        return value->second;
    const Font& font = spec_.font;
    if (key == "Left") return std::to_string(place_.x);
    if (key == "Top") return std::to_string(place_.y);
    if (key == "Width") return std::to_string(place_.width);
    if (key == "Height") return std::to_string(place_.height);
    if (key == "Visible") return Flag(spec_.visible);
    if (key == "Caption") return Text(options_.captions, spec_.caption);
    if (key == "Hint") return Text(options_.hints, spec_.hint);
    // A font the table leaves to the control's own default is not written.
    if (key == "FontName" || key == "FontBold") {
      if (font.pixels <= 0) return std::nullopt;
      return key == "FontName" ? std::string(font.family) : Flag(font.bold);
    }
    if (key == "FontSize") {
      if (font.pixels <= 0) return std::nullopt;
      return std::to_string(SkinFontSize(font.pixels));
    }
    if (key == "FontColor") {
      if (font.color == 0) return std::nullopt;
      return std::to_string(SkinColorValue(font.color));
    }
    if (key == "FontOrientation")
      return font.pixels > 0 ? std::optional<std::string>("0") : std::nullopt;
    // Buttons as the control builder makes them: no bevel, opaque only over the bonus panel,
    // never flat.
    if (key == "Transparent") return Flag(!spec_.opaque);
    if (key == "Border") return "0";
    if (key == "GlyphTransparent") return "1";
    if (key == "Flat") return "0";
    if (key == "TextPos") return std::to_string(TextPosCode(spec_.textPosition));
    if (key.starts_with("Glyph")) {
      if (!spec_.pictures) return std::nullopt;
      return GlyphFileName(spec_.name, key);
    }
    if (key == "Orientation") return Flag(place_.width >= place_.height);
    if (key == "ImageRuler" || key == "ImageThumb")
      return Picture(std::string(spec_.name) + "_" + std::string(key));
    if (key == "Image") return Picture(spec_.name);
    return std::nullopt;  // Color: the table keeps the control's own
  }

 private:
  // Line breaks as CR LF, the form in which the reader gives a continued text back.
  std::string Text(const std::map<std::string, std::string, std::less<>>& overrides,
                   const char* own) const {
    const auto found = overrides.find(spec_.name);
    const std::string text = found != overrides.end() ? found->second : std::string(own);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
      out += text[i];
    }
    return out;
  }
  std::optional<std::string> Picture(std::string_view name) const {
    return options_.pictureFile ? options_.pictureFile(name) : std::nullopt;
  }

  const ControlSpec& spec_;
  const TableSkinOptions& options_;
  Rect place_;
};

SkinSection Section(std::string_view name) {
  SkinSection section;
  section.name = std::string(name);
  section.header = "[" + section.name + "]";
  return section;
}

SkinSection ControlSection(const ControlSpec& spec, SkinKind kind,
                           const TableSkinOptions& options) {
  SkinSection section = Section(spec.name);
  const SectionValues values(spec, options);
  for (std::string_view key : WriterKeys(kind))
    if (std::optional<std::string> value = values(key))
      section.entries.emplace_back(std::string(key), std::move(*value));
  return section;
}

// A window's background fills the window: a picture section over its whole client area.
SkinSection BackgroundSection(const WindowTable& window, const TableSkinOptions& options) {
  const ControlSpec spec{.name = window.background,
                         .kind = ControlKind::Picture,
                         .place = {0, 0, window.width, window.height}};
  return ControlSection(spec, SkinKind::Picture, options);
}

std::vector<WriterSlot> MakeWriterSlots() {
  std::vector<WriterSlot> slots;
  for (const WindowTable* window :
       {&MainWindowTable(), &PlayerWindowTable(), &SettingsWindowTable()}) {
    slots.push_back({window, window->background, SkinKind::Picture});
    if (window == &MainWindowTable()) {
      slots.push_back({window, "ImageQuad", SkinKind::Picture, true});
      slots.push_back({window, "ImageStart", SkinKind::Picture, true});
    }
    for (const ControlSpec& spec : window->controls) {
      const std::optional<SkinKind> kind = SkinKindOf(spec.kind);
      // ImageBoard is the skin editor's preview of the frame; it never goes into a skin.
      if (!kind || std::string_view(spec.name) == "ImageBoard") continue;
      slots.push_back({window, spec.name, *kind, false, &spec});
    }
  }
  return slots;
}

}  // namespace

std::span<const WriterSlot> WriterSlots() {
  static const std::vector<WriterSlot> slots = MakeWriterSlots();
  return slots;
}

std::optional<SkinKind> SkinKindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return SkinKind::Button;
    case ControlKind::Label:
      return SkinKind::Label;
    case ControlKind::Picture:
      return SkinKind::Picture;
    case ControlKind::Edit:
    case ControlKind::List:
      return SkinKind::Edit;
    case ControlKind::Slider:
      return SkinKind::Slider;
    case ControlKind::Board:
    case ControlKind::MouseRegion:
    case ControlKind::Holder:
      break;
  }
  return std::nullopt;
}

std::span<const std::string_view> WriterKeys(SkinKind kind) {
  switch (kind) {
    case SkinKind::Picture:
      return kPictureKeys;
    case SkinKind::Button:
      return kButtonKeys;
    case SkinKind::Slider:
      return kSliderKeys;
    case SkinKind::Label:
      return kLabelKeys;
    case SkinKind::Edit:
      return kEditKeys;
  }
  return {};
}

int32_t SkinColorValue(uint32_t argb) {
  const uint32_t red = (argb >> 16) & 0xFF, green = (argb >> 8) & 0xFF, blue = argb & 0xFF;
  return static_cast<int32_t>(red | (green << 8) | (blue << 16));
}

int32_t SkinFontSize(int pixels) {
  const int points = static_cast<int>(std::lround(pixels * 72.0 / 96.0));
  const int back = static_cast<int>(std::lround(points * 96.0 / 72.0));
  return back == pixels ? points : -pixels;
}

int TextPosCode(TextPosition position) {
  switch (position) {
    case TextPosition::Above:
      return 0;
    case TextPosition::Below:
      return 1;
    case TextPosition::Left:
      return 2;
    case TextPosition::None:
      return 3;
    case TextPosition::Right:
      return 4;
    case TextPosition::OnGlyph:
      return 5;
  }
  return 3;
}

std::array<std::string, kMessageSlots> BuiltinMessages() {
  std::array<std::string, kMessageSlots> texts;
  for (int n = 1; n <= kMessageSlots; ++n) texts[n - 1] = MessageTexts::BuiltinText(n);
  return texts;
}

std::string GlyphFileName(std::string_view control, std::string_view glyphKey) {
  return std::string(control) + "_" + std::string(glyphKey) + ".png";
}

SkinFile TableSkin(const TableSkinOptions& options) {
  SkinFile skin;
  skin.header = {"Version=1", "Autor=" + options.author};
  skin.header.insert(skin.header.end(), options.extraHeader.begin(), options.extraHeader.end());

  // The game moves the frame out by its margin and fits it to whole cells, so the skin holds
  // the frame before that: the cells' square at the table's place.
  const Rect frame = FindControl(MainWindowTable(), "DXDraw")->place;
  const int side = 9 * BoardCellSize(frame);
  SkinSection board = Section("Board");
  board.entries = {{"Left", std::to_string(frame.x)},
                   {"Top", std::to_string(frame.y)},
                   {"Width", std::to_string(side)},
                   {"Height", std::to_string(side)}};
  skin.sections.push_back(std::move(board));

  for (const WriterSlot& slot : WriterSlots()) {
    if (slot.imageOnly) {
      // The balls come from the chosen ball set; a skin made from the tables leaves them.
      if (slot.name == "ImageStart") continue;
      // A held picture: only its file counts, and only when there is one.
      const std::optional<std::string> file =
          options.pictureFile ? options.pictureFile(slot.name) : std::nullopt;
      if (!file) continue;
      SkinSection section = Section(slot.name);
      section.entries.emplace_back("Image", *file);
      skin.sections.push_back(std::move(section));
    } else if (!slot.spec) {
      skin.sections.push_back(BackgroundSection(*slot.window, options));
    } else {
      skin.sections.push_back(ControlSection(*slot.spec, slot.kind, options));
    }
  }

  SkinSection messages = Section("Messages");
  for (int n = 1; n <= kMessageSlots; ++n)
    messages.entries.emplace_back(std::to_string(n), options.messages[n - 1]);
  skin.sections.push_back(std::move(messages));
  return skin;
}

}  // namespace orbelia::skin
