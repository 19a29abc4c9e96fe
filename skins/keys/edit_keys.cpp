#include "skins/keys/common_keys.h"

namespace orbelia::skin::keys {

// Edit boxes and lists.
std::span<const SkinKey> EditKeys() {
  static constexpr SkinKey kKeys[] = {
      kLeft,
      kTop,
      kWidth,
      kHeight,
      kVisible,
      ReachedBy(kHint, SkinKeyReach::Lists),
      // The table keeps the control's own background.
      {"Color", SkinKeyType::BaseColor},
      kFontName,
      kFontColor,
      kFontSize,
      kFontOrientation,
      kFontBold,
  };
  return kKeys;
}

}  // namespace orbelia::skin::keys
