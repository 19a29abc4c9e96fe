// Builds the controls of a window table as Qt widgets in the built-in look.
#pragma once

#include <QString>

#include "skins/window_tables.h"

class QFont;
class QWidget;

namespace orbelia {

// A font of the look: `family` as the look names it, `pixels` high, bold or not.
QFont LookFont(const QString& family, int pixels, bool bold = true);

// Creates the control as a child of `window`, named after it, at its place, with its caption,
// hint, font, colours, pictures and starting state. The board surface is the window's own
// business: for a Board control this returns null.
QWidget* BuildControl(QWidget& window, const skin::ControlSpec& spec);

}  // namespace orbelia
