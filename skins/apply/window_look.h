// The look a window's controls were built with, taken once and put back before every skin: what
// a skin leaves out then shows as built, never as the skin before it left it. Only what a skin
// can set is kept — place, visibility, hint, font and colours, a button's caption, pictures and
// drawing switches, a slider's orientation and pictures, a picture control's picture; what the
// game drives (enabled, down, the labels' texts) stays the game's.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "skins/window_tables.h"

class QWidget;

namespace orbelia {

class WindowLook {
 public:
  // Takes the look that each control of `table` shows now (the controls `control` finds).
  // `ownPictures`: picture controls whose picture the window fills itself (the score list, the
  // player's photo); their picture is not kept.
  WindowLook(const skin::WindowTable& table,
             const std::function<QWidget*(const QString& name)>& control,
             std::initializer_list<std::string_view> ownPictures = {});
  ~WindowLook();
  WindowLook(WindowLook&&) noexcept;
  WindowLook& operator=(WindowLook&&) noexcept;

  // Puts the kept look back. Only what differs is set again (pictures compared by identity), so
  // controls no skin touched cost next to nothing.
  void Restore() const;

 private:
  struct Kept;
  std::vector<std::unique_ptr<Kept>> controls_;
};

}  // namespace orbelia
