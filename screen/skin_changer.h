// Applying a skin to the game (SkinListChange): the three windows back in the look they were
// built with, one pass over each of them, then the board laid out in the new frame and its display
// started on the new pictures, the bonus indicators following the game again and the player
// buttons showing the stored names. Also the list of skins and the skin's own font while it is
// active.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "skins/apply/window_look.h"
#include "skins/skin_list.h"

namespace orbelia {

class SkinReadAhead;
class PlayerRoster;
class ShapedWindow;
class SkinMessages;
class TForm1;
class TFormUser;
class TFrmSet;

class SkinChanger {
 public:
  // Takes the windows' look as it is now as the built-in look: make it before any skin.
  SkinChanger(TForm1& main, TFrmSet& settings, TFormUser& players, PlayerRoster& roster,
              SkinMessages& messages);
  ~SkinChanger();

  // Applies the skin in `folder` to all three windows: whatever it leaves out shows the built-in
  // look, whichever skin came before. Throws SkinApplyError (a value that does not convert, a
  // button picture that cannot be read: what was applied before the failing line stays), or
  // SkinRefused (pictures that would take too much) or skin::SkinReadError (a skin.all that
  // cannot be read), which change nothing.
  void Apply(const std::filesystem::path& folder);
  // The shipped default skin is the built-in look the windows were built with: choosing it
  // puts that look back and reads nothing from `folder`.
  void ApplyBuiltIn(const std::filesystem::path& folder);
  const std::filesystem::path& current() const { return current_; }
  // While the program starts, the main and player windows are about to show: a skin applied
  // then decodes their backgrounds ahead, as it does for the windows on screen, and takes what
  // `ahead` checked and decoded already (not owned; may be null).
  void SetStarting(bool starting, SkinReadAhead* ahead = nullptr) {
    starting_ = starting;
    ahead_ = ahead;
  }
  // Whether the windows have the current skin's own font.
  bool HasSkinFont() const { return fontId_ >= 0; }

 private:
  void ReleaseFont();
  // The controls, the message texts and the pictures the main window holds as they were built.
  // The backgrounds wait for ShowBackgrounds: they are costly to set twice.
  void RestoreBuiltInLook();
  // Each window's background: the skin's file (`skins`, empty where it gave none), read when the
  // window first needs it and the built-in picture if it cannot be, or the built-in one.
  void ShowBackgrounds(const std::array<std::filesystem::path, 3>& skins);
  // The captions the game keeps for the bonus and player buttons take what the buttons show.
  void KeepCaptions();

  TForm1& main_;
  TFrmSet& settings_;
  TFormUser& players_;
  PlayerRoster& roster_;
  SkinMessages& messages_;
  std::filesystem::path current_;
  int fontId_ = -1;
  bool starting_ = false;
  SkinReadAhead* ahead_ = nullptr;

  // The built-in look, in the order main, settings, player window.
  std::array<ShapedWindow*, 3> windows_;
  std::array<WindowLook, 3> looks_;
  std::array<std::function<QImage()>, 3> backgrounds_;  // the built-in ones, read when needed
  std::array<bool, 3> skinBackground_ = {};             // the window shows a skin's background
  QImage imageStart_;
  QImage cellTile_;
  QRect boardFrame_;
};

}  // namespace orbelia
