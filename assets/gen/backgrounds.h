// The four window backgrounds: main, player, settings (1024 x 768) and about (430 x 250).
#pragma once

#include "look_item.h"

namespace orbelia::lookgen {

LookItems drawBackgrounds();

}  // namespace orbelia::lookgen
