// A skin made from the window tables: the built-in layout written as skin.all, section by
// section in the order and with the keys a skin writer uses. Hooks replace captions, hints,
// message texts and name the picture files; the shipped skins and the skin editor build on it.
// Plain C++, no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skins/keys/key_values.h"
#include "skins/keys/skin_keys.h"
#include "skins/skin_file.h"
#include "skins/window_tables.h"

namespace orbelia::skin {

inline constexpr int kMessageSlots = 15;
// The built-in message texts of slots 1..15.
std::array<std::string, kMessageSlots> BuiltinMessages();

struct TableSkinOptions {
  std::string author;
  std::vector<std::string> extraHeader;                      // header lines after Version and Autor
  std::map<std::string, std::string, std::less<>> captions;  // by control name
  std::map<std::string, std::string, std::less<>> hints;     // by control name
  std::array<std::string, kMessageSlots> messages = BuiltinMessages();  // slots 1..15
  // Controls placed elsewhere than the table says, by name.
  std::map<std::string, Rect, std::less<>> places;
  // Any other value a section writes, by control name and key ("Transparent" of "Bonus8").
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> values;
  // The file of a picture (a picture control, a window background, the cell tile "ImageQuad",
  // a slider's "<name>_ImageRuler" / "_ImageThumb"); none: the key is left out and the control
  // keeps the picture it has.
  std::function<std::optional<std::string>(std::string_view picture)> pictureFile;
};

// One section of a skin in the order writers put them: each window's background, then for the
// main window the pictures it holds without a control of their own (only their Image key is
// written), then the window's table in order. The board frame and [Messages] are not slots.
struct WriterSlot {
  const WindowTable* window;
  std::string_view name;
  SkinKind kind;
  bool imageOnly = false;             // ImageQuad, ImageStart
  const ControlSpec* spec = nullptr;  // null for the background and the held pictures
};
std::span<const WriterSlot> WriterSlots();

// Header, [Board] (the frame as the game reads it, before it adds the margin), the main,
// player and settings windows' controls (each window's background first, then the table in
// order; the main window's cell tile after its background), [Messages] with slots 1..15.
SkinFile TableSkin(const TableSkinOptions& options);

}  // namespace orbelia::skin
