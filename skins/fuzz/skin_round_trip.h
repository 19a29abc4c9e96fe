// The promise of the skin file: whatever the reader makes of any bytes, the writer writes so that
// it reads back the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "skin_file.h"

namespace orbelia::skin {

// `skin` as it reads back once written: characters Windows-1250 lacks become "?".
SkinFile AsWindows1250Allows(const SkinFile& skin);

// Reads `bytes` as skin.all, writes that and reads it again. Nothing when both readings agree
// and writing the second gives the same bytes; else what went wrong. The writer may refuse only
// a first line that would read back as a byte-order mark.
std::optional<std::string> SkinRoundTripFault(std::string_view bytes);

}  // namespace orbelia::skin
