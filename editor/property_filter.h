// Which properties the inspector lists: every key a skin can carry, under its own name, and those
// that place and dress a control; the rest (events, cursors, parent switches) would only confuse
// a skin author. Plain C++.
#pragma once

#include <string_view>

namespace orbelia::editor {

// Applies to a property's own name, also for the sub-items of a font or picture. Letter case
// counts.
bool InspectorShowsProperty(std::string_view name);

}  // namespace orbelia::editor
