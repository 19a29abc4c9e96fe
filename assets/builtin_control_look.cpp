/*
 * Adapts the built-in look to the ControlLook interface: a control's state becomes a resource
 * path, and one shared object without state is handed out once the resources are registered.
 */
#include "assets/builtin_control_look.h"

#include "assets/builtin_look.h"

namespace orbelia::look {

namespace {

class BuiltinControlLook final : public ControlLook {
 public:
  QString GlyphPath(const QString& pictures, ControlLook::Glyph state) const override {
    switch (state) {
      case ControlLook::Glyph::Up:
        return glyphPath(pictures, look::Glyph::Up);
      case ControlLook::Glyph::Down:
        return glyphPath(pictures, look::Glyph::Down);
      case ControlLook::Glyph::Over:
        return glyphPath(pictures, look::Glyph::Over);
      case ControlLook::Glyph::Disable:
        break;
    }
    // Disable arrives here through its break, as would a value outside the enum, so a path is
    // returned in either case.
    return glyphPath(pictures, look::Glyph::Disable);
  }
  std::uint32_t PanelColor() const override { return kBonusPanelColor; }
};

}  // namespace

const ControlLook& builtinControlLook() {
  initBuiltinLook();
  static const BuiltinControlLook look;
  return look;
}

}  // namespace orbelia::look
