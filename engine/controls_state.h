// Plain mirrors of the control properties that the rules use as state. The widgets show these
// values; they never hold state of their own that the rules read.
#pragma once

#include <string>

namespace orbelia {

enum class Cursor { crDefault, crHandPoint, crSizeAll, crNo, crHelp, crCross };
enum class ButtonStyle { btNormal, btFlat, btSpeed, btSpeedFlat };

struct ButtonState {
  bool enabled = false;
  int Tag = 0;
  bool down = false;
  bool operator==(const ButtonState&) const = default;
};

// A picture label the rules show or hide; its Tag carries state (a colour, a count).
struct LabelState {
  bool visible = false;
  int Tag = 0;
  bool operator==(const LabelState&) const = default;
};

// A label whose text the view keeps (engine/game_view.h): the rules only show or hide it.
struct ShownState {
  bool visible = false;
  bool operator==(const ShownState&) const = default;
};

// A timer is data: the window layer runs enabled timers at their interval and calls the
// handler; tests call the handler by hand.
struct TimerState {
  bool enabled = false;
  int interval = 0;
  int Tag = 0;
  bool operator==(const TimerState&) const = default;
};

const char* CursorName(Cursor c);
const char* ButtonStyleName(ButtonStyle s);

}  // namespace orbelia
