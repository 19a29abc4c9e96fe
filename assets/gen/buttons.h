// The four state pictures of every button of the main and about windows.
#pragma once

#include "look_item.h"

namespace lookgen {

LookItems drawButtons();

}  // namespace lookgen
