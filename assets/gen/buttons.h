// The four state pictures of every button of the main and about windows.
#pragma once

#include "look_item.h"

namespace orbelia::lookgen {

LookItems drawButtons();

}  // namespace orbelia::lookgen
