#include "editor/property_filter.h"

namespace orbelia::editor {

bool InspectorShowsProperty(std::string_view name) {
  static constexpr std::string_view kContained[] = {
      "Height",  "Width",   "Left",  "Top",         "Border",      "Caption",
      "Visible", "Enabled", "Text",  "Transparent", "Flat",        "Ruler",
      "Shadow",  "Thumb",   "Color", "Picture",     "Orientation", "Glyph"};
  if (name == "Hint" || name.starts_with("Font")) return true;
  for (std::string_view part : kContained)
    if (name.find(part) != std::string_view::npos) return true;
  return false;
}

}  // namespace orbelia::editor
