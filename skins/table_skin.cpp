#include "skins/table_skin.h"

#include "engine/message_texts.h"

namespace orbelia::skin {

namespace {

// Line breaks as CR LF, the form in which the reader gives a continued text back.
std::string Text(const std::map<std::string, std::string, std::less<>>& overrides,
                 std::string_view control, const char* own) {
  const auto found = overrides.find(control);
  const std::string text = found != overrides.end() ? found->second : std::string(own);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

SkinSection Section(std::string_view name) {
  SkinSection section;
  section.name = std::string(name);
  section.header = "[" + section.name + "]";
  return section;
}

SkinSection ControlSection(const ControlSpec& spec, SkinKind kind,
                           const TableSkinOptions& options) {
  SkinSection section = Section(spec.name);
  const auto moved = options.places.find(spec.name);
  const BuiltInControl control{.spec = spec,
                               .place = moved != options.places.end() ? moved->second : spec.place,
                               .caption = Text(options.captions, spec.name, spec.caption),
                               .hint = Text(options.hints, spec.name, spec.hint),
                               .pictureFile = options.pictureFile};
  const auto given = options.values.find(spec.name);
  for (const SkinKey& key : SkinKeys(kind)) {
    std::optional<std::string> value;
    if (given != options.values.end())
      if (const auto found = given->second.find(key.name); found != given->second.end())
        value = found->second;
    if (!value && key.builtIn) value = key.builtIn(control, key.name);
    if (value) section.entries.emplace_back(std::string(key.name), std::move(*value));
  }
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

std::array<std::string, kMessageSlots> BuiltinMessages() {
  std::array<std::string, kMessageSlots> texts;
  for (int n = 1; n <= kMessageSlots; ++n) texts[n - 1] = MessageTexts::BuiltinText(n);
  return texts;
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
