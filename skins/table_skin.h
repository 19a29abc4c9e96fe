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

#include "skins/skin_file.h"
#include "skins/window_tables.h"

namespace orbelia::skin {

// The key sets a skin writer writes: one per kind of control that a skin may name.
enum class SkinKind { Picture, Button, Slider, Label, Edit };

// The skin kind of a table's control; none for the board surface, mouse regions and holders.
std::optional<SkinKind> SkinKindOf(ControlKind kind);

// Every key of a kind in the writer's order, the picture keys included (a button's Glyph keys,
// a slider's ImageRuler and ImageThumb, a picture's Image).
std::span<const std::string_view> WriterKeys(SkinKind kind);

// 0xAARRGGBB to the skin's 0x00BBGGRR.
int32_t SkinColorValue(uint32_t argb);
// A font size in pixels as FontSize: points at 96 pixels an inch when the reader's way back
// (points × 96 / 72, rounded) gives the same pixels; otherwise the negative pixel count, which
// the reader takes as pixels.
int32_t SkinFontSize(int pixels);
// TextPos codes: 0 above, 1 below, 2 left, 3 none, 4 right, 5 on the picture.
int TextPosCode(TextPosition position);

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

// The file a writer gives a button's state picture: "<control>_GlyphUp.png" and so on.
std::string GlyphFileName(std::string_view control, std::string_view glyphKey);

// Header, [Board] (the frame as the game reads it, before it adds the margin), the main,
// player and settings windows' controls (each window's background first, then the table in
// order; the main window's cell tile after its background), [Messages] with slots 1..15.
SkinFile TableSkin(const TableSkinOptions& options);

}  // namespace orbelia::skin
