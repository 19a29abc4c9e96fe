/*
 * Tables the skin keys of a button, each with its type, its reach and a function that works out
 * the built-in control's value. That function is handed the control and the key's own name, so one
 * function can serve several keys. An empty result means that the control has no value for the
 * key.
 */
#include "skins/keys/common_keys.h"

namespace orbelia::skin::keys {

namespace {

// Buttons as the control builder makes them: no bevel, opaque only over the bonus panel, never
// flat.
Value Zero(const BuiltInControl&, std::string_view) {
  return "0";
}
Value One(const BuiltInControl&, std::string_view) {
  return "1";
}
// Serves all four picture keys: a control named Btn1 with pictures gives Btn1_GlyphUp.png for
// GlyphUp, and one without pictures gives nothing.
Value Glyph(const BuiltInControl& c, std::string_view key) {
  return c.spec.pictures ? Value(GlyphFileName(c.spec.name, key)) : std::nullopt;
}

}  // namespace

std::span<const SkinKey> ButtonKeys() {
  // Static, because the returned span only points at the array and must outlive the call.
  static constexpr SkinKey kKeys[] = {
      kLeft,
      kTop,
      kWidth,
      kHeight,
      {"Caption", SkinKeyType::ButtonText, SkinKeyReach::All,
       [](const BuiltInControl& c, std::string_view) -> Value { return c.caption; }},
      kVisible,
      {"Transparent", SkinKeyType::ButtonFlag, SkinKeyReach::All,
       [](const BuiltInControl& c, std::string_view) -> Value { return Flag(!c.spec.opaque); }},
      {"Border", SkinKeyType::ButtonFlag, SkinKeyReach::All, Zero},
      {"GlyphTransparent", SkinKeyType::ButtonFlag, SkinKeyReach::All, One},
      kFontName,
      kFontSize,
      kFontColor,
      kFontOrientation,
      kFontBold,
      kHint,
      {"TextPos", SkinKeyType::TextPos, SkinKeyReach::All,
       [](const BuiltInControl& c, std::string_view) -> Value {
         return std::to_string(TextPosCode(c.spec.textPosition));
       }},
      {"Flat", SkinKeyType::Flat, SkinKeyReach::All, Zero},
      {"GlyphUp", SkinKeyType::ButtonPicture, SkinKeyReach::All, Glyph},
      {"GlyphDown", SkinKeyType::ButtonPicture, SkinKeyReach::All, Glyph},
      {"GlyphDisable", SkinKeyType::ButtonPicture, SkinKeyReach::All, Glyph},
      {"GlyphOver", SkinKeyType::ButtonPicture, SkinKeyReach::All, Glyph},
  };
  return kKeys;
}

}  // namespace orbelia::skin::keys
