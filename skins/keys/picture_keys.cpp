/*
 * Holds the key table of a picture control, which unlike the slider's has no kVisible entry.
 */
#include "skins/keys/common_keys.h"

namespace orbelia::skin::keys {

std::span<const SkinKey> PictureKeys() {
  static constexpr SkinKey kKeys[] = {
      kLeft,   kTop,  kWidth,
      kHeight, kHint, {"Image", SkinKeyType::Picture, SkinKeyReach::All, OwnPicture},
  };
  return kKeys;
}

}  // namespace orbelia::skin::keys
