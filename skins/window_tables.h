// One table per window: every control the window has, with its kind, place, caption, hint,
// font, text position and pictures in the built-in look. The look generator draws around these
// places, the windows build their controls from them, and skins and the skin editor read and
// write exactly these properties. Nothing else repeats a coordinate.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orbelia::skin {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool operator==(const Rect&) const = default;
};

enum class ControlKind {
  Board,        // the board surface
  Button,       // a state button (TVtPngButton)
  Label,        // text
  Picture,      // a picture (a ball, a photo, the score list)
  Edit,         // a one-line edit box
  Slider,       // a slider with a picture track
  List,         // a drop-down or list of names
  MouseRegion,  // an invisible clickable area
  Holder,       // an invisible control whose Tag carries state
};

// Where a button writes its caption relative to its picture.
enum class TextPosition { None, Left, Right, Above, Below, OnGlyph };

struct Font {
  const char* family = "Comic Sans MS";
  int pixels = 0;  // 0: the control's own default
  bool bold = true;
  uint32_t color = 0;  // 0xAARRGGBB; 0: the control's own default
};

struct ControlSpec {
  const char* name;
  ControlKind kind;
  Rect place;
  const char* caption = "";
  const char* hint = "";
  Font font = {};
  TextPosition textPosition = TextPosition::None;
  // The four state pictures "<pictures>_GlyphUp" … "_GlyphDisable" of the look; null: none.
  const char* pictures = nullptr;
  bool speed = false;      // a speed button: it stays down
  bool hand = true;        // the pointing hand over it
  bool opaque = false;     // painted in the bonus panel's colour where its picture leaves room
  bool visible = true;     // shown at start
  bool centred = false;    // a label's text centred in its place
  bool stretched = false;  // a picture stretched over its place
  // Lies over the edge of a button: text starts in its corner and clicks go to the button.
  bool overlay = false;
  int tag = 0;
  bool down = false;  // a speed button down at start
};

struct WindowTable {
  const char* name;        // the window's class name
  int width, height;       // the scene
  const char* background;  // the look's background picture
  std::span<const ControlSpec> controls;
};

const WindowTable& MainWindowTable();
const WindowTable& PlayerWindowTable();
const WindowTable& SettingsWindowTable();
const WindowTable& AboutWindowTable();
// All four, main window first.
std::span<const WindowTable* const> BuiltinWindowTables();

// The control of that name, or null.
const ControlSpec* FindControl(const WindowTable& window, std::string_view name);
// The board surface laid out from its frame: whole cells of a ninth of the frame's width, and
// an 8-pixel margin around them.
Rect BoardSurfacePlace(const Rect& frame);
int BoardCellSize(const Rect& frame);

}  // namespace orbelia::skin
