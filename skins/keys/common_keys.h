// The keys several kinds of control share, and the tables of each kind (one file a kind).
#pragma once

#include <span>

#include "skins/keys/key_values.h"
#include "skins/keys/skin_keys.h"

namespace orbelia::skin::keys {

using Value = std::optional<std::string>;

inline std::string Flag(bool value) {
  return value ? "1" : "0";
}

// Any key other than Left, Top and Width yields the height, so this belongs only to the four bound
// keys below.
inline Value Bound(const BuiltInControl& c, std::string_view key) {
  const Rect& r = c.place;
  return std::to_string(key == "Left"    ? r.x
                        : key == "Top"   ? r.y
                        : key == "Width" ? r.width
                                         : r.height);
}

// A picture of the look named after its control, or after the control and the key.
inline Value OwnPicture(const BuiltInControl& c, std::string_view) {
  // The look's lookup may be unset, and then there is no value; it is tested before the call, and
  // its own answer may be empty too.
  return c.pictureFile ? c.pictureFile(c.spec.name) : std::nullopt;
}
// Joins name and key with an underscore, so key Down of a control Bar asks for Bar_Down.
inline Value KeyPicture(const BuiltInControl& c, std::string_view key) {
  return c.pictureFile ? c.pictureFile(std::string(c.spec.name) + "_" + std::string(key))
                       : std::nullopt;
}

// A font the table leaves to the control's own default is not written.
inline bool HasOwnFont(const BuiltInControl& c) {
  // A pixel size of 0 marks the default font. Family, size, boldness and orientation all depend on
  // this one test, so they are present or absent together.
  return c.spec.font.pixels > 0;
}

inline constexpr SkinKey kLeft{"Left", SkinKeyType::Bound, SkinKeyReach::All, Bound};
inline constexpr SkinKey kTop{"Top", SkinKeyType::Bound, SkinKeyReach::All, Bound};
inline constexpr SkinKey kWidth{"Width", SkinKeyType::Bound, SkinKeyReach::All, Bound};
inline constexpr SkinKey kHeight{"Height", SkinKeyType::Bound, SkinKeyReach::All, Bound};
inline constexpr SkinKey kVisible{
    "Visible", SkinKeyType::Visible, SkinKeyReach::All,
    [](const BuiltInControl& c, std::string_view) -> Value { return Flag(c.spec.visible); }};
inline constexpr SkinKey kHint{
    "Hint", SkinKeyType::Hint, SkinKeyReach::All,
    [](const BuiltInControl& c, std::string_view) -> Value { return c.hint; }};

// The shared keys are constexpr values that the tables of each kind copy in, so a change here
// reaches every table naming the key.
inline constexpr SkinKey kFontName{"FontName", SkinKeyType::FontName, SkinKeyReach::All,
                                   [](const BuiltInControl& c, std::string_view) -> Value {
                                     return HasOwnFont(c) ? Value(c.spec.font.family)
                                                          : std::nullopt;
                                   }};
inline constexpr SkinKey kFontSize{
    "FontSize", SkinKeyType::FontSize, SkinKeyReach::All,
    [](const BuiltInControl& c, std::string_view) -> Value {
      // The text may be a negative number, when the pixel size has no exact match in points.
      return HasOwnFont(c) ? Value(std::to_string(SkinFontSize(c.spec.font.pixels))) : std::nullopt;
    }};
inline constexpr SkinKey kFontColor{
    "FontColor", SkinKeyType::FontColor, SkinKeyReach::All,
    [](const BuiltInControl& c, std::string_view) -> Value {
      // Tests the colour and not the font size, so a control with the default font can still have
      // a colour. Only a value of 0 counts as unset: opaque black, 0xff000000, passes the test and
      // is written as 0.
      return c.spec.font.color != 0 ? Value(std::to_string(SkinColorValue(c.spec.font.color)))
                                    : std::nullopt;
    }};
inline constexpr SkinKey kFontBold{"FontBold", SkinKeyType::FontBold, SkinKeyReach::All,
                                   [](const BuiltInControl& c, std::string_view) -> Value {
                                     return HasOwnFont(c) ? Value(Flag(c.spec.font.bold))
                                                          : std::nullopt;
                                   }};
inline constexpr SkinKey kFontOrientation{"FontOrientation", SkinKeyType::FontOrientation,
                                          SkinKeyReach::All,
                                          [](const BuiltInControl& c, std::string_view) -> Value {
                                            // The table's font has no orientation field used here,
                                            // so a control with its own font gets a fixed 0.
                                            return HasOwnFont(c) ? Value("0") : std::nullopt;
                                          }};

// A key on only some controls of a kind.
constexpr SkinKey ReachedBy(SkinKey key, SkinKeyReach reach) {
  key.reach = reach;
  return key;
}

std::span<const SkinKey> PictureKeys();
std::span<const SkinKey> ButtonKeys();
std::span<const SkinKey> SliderKeys();
std::span<const SkinKey> LabelKeys();
std::span<const SkinKey> EditKeys();

}  // namespace orbelia::skin::keys
