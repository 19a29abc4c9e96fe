// The built-in look as the control builder takes it: the windows hand this to BuildControl.
#pragma once

#include "skins/control_builder.h"

namespace orbelia::look {

// Registers the look's resources on first use, so the pictures it names can be loaded.
const ControlLook& builtinControlLook();

}  // namespace orbelia::look
