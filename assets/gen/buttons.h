// The four state pictures of every button of the main and about windows.
#pragma once

#include "assets/gen/look_item.h"
#include "assets/gen/look_words.h"

namespace orbelia::lookgen {

// Labels painted into pictures come from `words`.
LookItems drawButtons(const LookWords& words = LookWords::polish());

}  // namespace orbelia::lookgen
