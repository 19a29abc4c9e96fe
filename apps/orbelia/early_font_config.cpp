#include "apps/orbelia/early_font_config.h"

#include <fontconfig/fontconfig.h>

namespace orbelia {

// The library keeps the configuration it reads first as the current one, and the toolkit asks it
// for that same current configuration; if both read at once, one reading is dropped.
EarlyFontConfig::EarlyFontConfig() : reading_([] { FcInit(); }) {}

EarlyFontConfig::~EarlyFontConfig() {
  reading_.join();
}

}  // namespace orbelia
