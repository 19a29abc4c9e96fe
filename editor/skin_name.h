// Names a skin may be saved under: one folder inside the skins folder, nothing that climbs out of
// it or hides it. Plain C++.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbelia::editor {

// Why `name` cannot name a skin folder, or nothing when it can.
std::optional<std::string> SkinNameProblem(std::string_view name);

}  // namespace orbelia::editor
