/*
 * Decides by name alone whether a property is listed: "Hint", names starting with "Font" and the
 * exact skin keys of every kind pass at once, others when they contain a listed part.
 */
#include "editor/property_filter.h"

#include "skins/keys/skin_keys.h"

namespace orbelia::editor {

namespace {

bool IsSkinKey(std::string_view name) {
  for (const skin::SkinKind kind : skin::kSkinKinds)
    for (const skin::SkinKey& key : skin::SkinKeys(kind))
      if (key.name == name) return true;
  return false;
}

}  // namespace

bool InspectorShowsProperty(std::string_view name) {
  static constexpr std::string_view kContained[] = {
      "Height",  "Width",   "Left",  "Top",         "Border",      "Caption",
      "Visible", "Enabled", "Text",  "Transparent", "Flat",        "Ruler",
      "Shadow",  "Thumb",   "Color", "Picture",     "Orientation", "Glyph"};
  if (name == "Hint" || name.starts_with("Font") || IsSkinKey(name)) return true;
  // A part may stand anywhere in the name: "GlyphState" passes through "Glyph".
  for (std::string_view part : kContained)
    if (name.find(part) != std::string_view::npos) return true;
  return false;
}

}  // namespace orbelia::editor
