/*
 * Gives the slider's keys, with the built-in Orientation worked out from the control's shape and
 * both images taken through KeyPicture.
 */
#include "skins/keys/common_keys.h"

namespace orbelia::skin::keys {

std::span<const SkinKey> SliderKeys() {
  static constexpr SkinKey kKeys[] = {
      {"Orientation", SkinKeyType::Orientation, SkinKeyReach::All,
       [](const BuiltInControl& c, std::string_view) -> Value {
         // A square counts as horizontal: 20 by 20 passes true.
         return Flag(c.place.width >= c.place.height);
       }},
      kLeft,
      kTop,
      kWidth,
      kHeight,
      kVisible,
      kHint,
      {"ImageRuler", SkinKeyType::SliderRuler, SkinKeyReach::All, KeyPicture},
      {"ImageThumb", SkinKeyType::SliderThumb, SkinKeyReach::All, KeyPicture},
  };
  return kKeys;
}

}  // namespace orbelia::skin::keys
