// The English captions, hints and message texts of the shipped English skin.
#pragma once

#include "skins/table_skin.h"

namespace orbelia::lookgen {

// Sets every caption and hint of the three windows that has words, and messages 1..15.
void addEnglishTexts(orbelia::skin::TableSkinOptions& options);

}  // namespace orbelia::lookgen
