/*
 * Decides which skin key, if any, applies to a control. ReadSkinKey first reduces the control to a
 * skin kind, then searches that kind's table by name and finally checks the entry's reach. Null
 * therefore covers a control without a skin kind, an unknown key and a key out of reach.
 */
#include "skins/keys/skin_keys.h"

#include "skins/keys/common_keys.h"

namespace orbelia::skin {

std::optional<SkinKind> SkinKindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return SkinKind::Button;
    case ControlKind::Label:
      return SkinKind::Label;
    case ControlKind::Picture:
      return SkinKind::Picture;
    case ControlKind::Edit:
    case ControlKind::List:
      // Lists share the edit boxes' table, so telling the two apart later takes the ControlKind,
      // not the SkinKind.
      return SkinKind::Edit;
    case ControlKind::Slider:
      return SkinKind::Slider;
    case ControlKind::Board:
    case ControlKind::MouseRegion:
    case ControlKind::Holder:
      break;
  }
  return std::nullopt;
}

std::span<const SkinKey> SkinKeys(SkinKind kind) {
  switch (kind) {
    case SkinKind::Picture:
      return keys::PictureKeys();
    case SkinKind::Button:
      return keys::ButtonKeys();
    case SkinKind::Slider:
      return keys::SliderKeys();
    case SkinKind::Label:
      return keys::LabelKeys();
    case SkinKind::Edit:
      return keys::EditKeys();
  }
  return {};
}

const SkinKey* ReadSkinKey(ControlKind kind, std::string_view control, std::string_view key,
                           bool editor) {
  const std::optional<SkinKind> skinKind = SkinKindOf(kind);
  if (!skinKind) return nullptr;
  for (const SkinKey& entry : SkinKeys(*skinKind)) {
    if (entry.name != key) continue;
    switch (entry.reach) {
      case SkinKeyReach::All:
        return &entry;
      case SkinKeyReach::DisplayLabels:
        // The control's name must match exactly, case included, unless editor is set.
        return editor || control == "Punkty" || control == "LOnline" ? &entry : nullptr;
      case SkinKeyReach::Lists:
        return editor || kind == ControlKind::List ? &entry : nullptr;
    }
  }
  return nullptr;
}

}  // namespace orbelia::skin
