// Builds the panel's widgets in their built-in look: places, pictures, fonts, colours, hints.
#pragma once

class QLabel;
class QRect;
class QString;
class QWidget;
class TVtPngButton;

namespace orbelia::panel {

struct ButtonControl;
struct LabelControl;

TVtPngButton* MakeButton(QWidget* window, const ButtonControl& control);
QLabel* MakeLabel(QWidget* window, const LabelControl& control);
// A ball picture; `stretched` scales whatever it is given to its own size.
QLabel* MakeBallPicture(QWidget* window, const QString& name, const QRect& place, bool stretched);
// A hidden label of no size whose Tag the rules use as state.
QLabel* MakeStateLabel(QWidget* window, const QString& name);

}  // namespace orbelia::panel
