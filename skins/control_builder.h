// Builds the controls of a window table as Qt widgets in a look the caller hands in.
#pragma once

#include <QString>
#include <cstdint>

#include "skins/window_tables.h"

class QComboBox;
class QFont;
class QSize;
class QWidget;

namespace orbelia {

// What a control takes from the look it is built in. The builder knows no look of its own: the
// window passes the one it wears (the built-in look's is assets/builtin_control_look.h).
class ControlLook {
 public:
  enum class Glyph { Up, Down, Over, Disable };
  virtual ~ControlLook() = default;
  // The file of the picture a button of the set `pictures` shows in `state`.
  virtual QString GlyphPath(const QString& pictures, Glyph state) const = 0;
  // The colour (0xAARRGGBB) an opaque button shows where its picture leaves room, so it blends
  // into its panel.
  virtual std::uint32_t PanelColor() const = 0;
};

// A font of the look: `family` as the look names it, `pixels` high, bold or not.
QFont LookFont(const QString& family, int pixels, bool bold = true);

// The size of a list box's icons. A box built here takes it for its popup list when that first
// opens (building the list is most of what a box costs) and draws its entry at it meanwhile.
void SetListIconSize(QComboBox& box, QSize size);

// Creates the control as a child of `window`, named after it, at its place, with its caption,
// hint, font, colours, pictures from `look` and starting state. The board surface is the
// window's own business: for a Board control this returns null.
QWidget* BuildControl(QWidget& window, const skin::ControlSpec& spec, const ControlLook& look);

}  // namespace orbelia
