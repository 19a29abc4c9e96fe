// One table of skin keys per kind of control a skin may name: each key in the order writers put
// it, what sort of value it holds (which also says how it reaches a widget and is read back from
// it), which controls of the kind the game reads it for, and its value in the built-in look.
// The skin pass, the skin made from the window tables and the skin editor's writer all walk
// these tables; a new key is one line in its kind's table. Plain C++, no Qt.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "skins/window_tables.h"

namespace orbelia::skin {

// The key sets a skin writer writes: one per kind of control that a skin may name.
enum class SkinKind { Picture, Button, Slider, Label, Edit };
inline constexpr SkinKind kSkinKinds[] = {SkinKind::Picture, SkinKind::Button, SkinKind::Slider,
                                          SkinKind::Label, SkinKind::Edit};

// The skin kind of a table's control; none for the board surface, mouse regions and holders.
std::optional<SkinKind> SkinKindOf(ControlKind kind);

// What a key's value is and so where it goes on a widget.
enum class SkinKeyType {
  Bound,            // Left, Top, Width, Height: the control's geometry
  Visible,          // flag
  Hint,             // the tooltip; lines joined with CR LF
  FontName,         // a family
  FontSize,         // points at 96 pixels an inch, or negative pixels
  FontBold,         // flag: bold alone, or plain
  FontColor,        // 0x00BBGGRR, negative: a system colour
  FontOrientation,  // tenths of a degree
  BaseColor,        // an edit box's or list's background, as FontColor
  ButtonText,       // the button's text property of the key's name; lines joined with CR LF
  ButtonFlag,       // the button's flag property of the key's name
  TextPos,          // a TextPos code
  Flat,             // flag: the button's flat style
  ButtonPicture,    // a PNG for the button's picture property of the key's name
  Orientation,      // flag: the slider lies horizontal
  SliderRuler,      // a BMP for the slider's track in its orientation
  SliderThumb,      // a BMP for the slider's thumb in its orientation
  Picture,          // a picture control's picture, in the format its file name says
};

// Which controls of the kind the game reads the key for; the skin editor reads every key.
enum class SkinKeyReach {
  All,
  DisplayLabels,  // the labels that take a bold switch and an angle (Punkty, LOnline)
  Lists,          // lists, not edit boxes
};

// What the built-in look gives one control, for a skin made from the window tables.
struct BuiltInControl {
  const ControlSpec& spec;
  Rect place;
  std::string caption, hint;  // line breaks as CR LF
  // The file of one of the look's pictures, by its name; none: the skin leaves it out.
  std::function<std::optional<std::string>(std::string_view picture)> pictureFile;
};

struct SkinKey {
  std::string_view name;
  SkinKeyType type;
  SkinKeyReach reach = SkinKeyReach::All;
  // The key's value in the built-in look; none: the key is left out and the control keeps its
  // own.
  std::optional<std::string> (*builtIn)(const BuiltInControl& control,
                                        std::string_view key) = nullptr;
};

// Every key of a kind in the writers' order.
std::span<const SkinKey> SkinKeys(SkinKind kind);

// The key of that name that a control of that kind and name takes from its section, or null
// for a key the control passes over. The editor reads keys the game passes over.
const SkinKey* ReadSkinKey(ControlKind kind, std::string_view control, std::string_view key,
                           bool editor);

}  // namespace orbelia::skin
