// The four window backgrounds: main, player, settings (1024 x 768) and about (430 x 250).
#pragma once

#include "look_item.h"
#include "look_words.h"

namespace orbelia::lookgen {

// The painted words come from `words`; the about window is always Polish.
LookItems drawBackgrounds(const LookWords& words = LookWords::polish());

}  // namespace orbelia::lookgen
