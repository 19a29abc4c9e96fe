/*
 * Lists the keys of labels, with orientation and boldness narrowed to display labels while the
 * other keys keep their shared reach.
 */
#include "skins/keys/common_keys.h"

namespace orbelia::skin::keys {

std::span<const SkinKey> LabelKeys() {
  static constexpr SkinKey kKeys[] = {
      kLeft,
      kTop,
      kWidth,
      kHeight,
      kVisible,
      kHint,
      kFontName,
      kFontColor,
      kFontSize,
      ReachedBy(kFontOrientation, SkinKeyReach::DisplayLabels),
      ReachedBy(kFontBold, SkinKeyReach::DisplayLabels),
  };
  return kKeys;
}

}  // namespace orbelia::skin::keys
