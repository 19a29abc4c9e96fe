// The promise of the skin file: whatever the reader makes of any bytes, the writer writes so that
// it reads back the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "skins/skin_file.h"

namespace orbelia::skin {

// Reads `bytes` as skin.all, writes that and reads it again. Nothing when both readings agree
// and writing the second gives the same bytes; else what went wrong, a refusal included.
std::optional<std::string> SkinRoundTripFault(std::string_view bytes);

}  // namespace orbelia::skin
