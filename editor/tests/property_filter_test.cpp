// The inspector lists the properties that place and dress a control and every skin key, by name.
#include <gtest/gtest.h>

#include "editor/property_filter.h"

namespace orbelia::editor {
namespace {

// Near misses stand beside the names they resemble: "Hint" is listed while "ShowHint" and "hint"
// are not, and "TextPosition" is listed while "Position" is not. A filter that matched parts of
// names or ignored letter case would fail here.
TEST(PropertyFilter, ListsByNameWithLetterCaseCounting) {
  const struct {
    const char* name;
    bool shown;
  } cases[] = {
      {"Left", true},
      {"Top", true},
      {"Width", true},
      {"Height", true},
      {"Caption", true},
      {"Visible", true},
      {"Enabled", true},
      {"Border", true},
      {"BorderStyle", true},
      {"Hint", true},
      {"ShowHint", false},
      {"ParentShowHint", false},
      {"Text", true},
      {"TextPosition", true},
      {"Transparent", true},
      {"GlyphTransparent", true},
      {"Flat", true},
      {"ImageHRuler", true},
      {"ImageVThumb", true},
      {"Shadow", true},
      {"Color", true},
      {"Picture", true},
      {"Orientation", true},
      {"GlyphState", true},
      {"GlyphUp", true},
      {"Font", true},
      {"FontName", true},
      {"ButtonStyle", false},
      {"Tag", false},
      {"Name", false},
      {"Cursor", false},
      {"Size", false},
      {"Style", false},
      {"Charset", false},
      {"left", false},
      {"hint", false},
      {"Stretch", false},
      {"Position", false},
      // Every skin key, whatever its name.
      {"Image", true},
  };
  // EXPECT lets the loop go on after a mismatch, and the streamed name tells which row failed,
  // which two booleans alone would not.
  for (const auto& c : cases) EXPECT_EQ(InspectorShowsProperty(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace orbelia::editor
