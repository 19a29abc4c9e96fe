// Applying a skin to the game (SkinListChange): the three windows back in the look they were
// built with, one pass over each of them, then the board laid out in the new frame and its display
// started on the new pictures, the bonus indicators following the game again and the player
// buttons showing the stored names. Also the list of skins and the skin's own font while it is
// active.
//
// At start the player window is built, skinned and drawn before the main and settings windows
// exist: a skin chosen then is applied to the player window at once and to the other two when
// they join (AddWindows). What the windows show in the end is what applying it to all three at
// once gives, a skin that fails half-way included.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "skins/apply/checked_skin.h"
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
  // Takes the player window's look as it is now as its built-in look: make it before any skin.
  SkinChanger(TFormUser& players, PlayerRoster& roster, SkinMessages& messages);
  ~SkinChanger();

  // The main and settings windows, built after the player window: their look as it is now is
  // their built-in look, and a skin applied before they came is applied to them now. Throws as
  // Apply does when that skin fails in their part (the player window then shows the built-in
  // look again, as that skin applied to all three would have left it) or in the player window's.
  void AddWindows(TForm1& main, TFrmSet& settings);

  // Applies the skin in `folder` to all three windows: whatever it leaves out shows the built-in
  // look, whichever skin came before. Throws SkinApplyError (a value that does not convert, a
  // button picture that cannot be read: what was applied before the failing line stays), or
  // SkinRefused (pictures that would take too much) or skin::SkinReadError (a skin.all that
  // cannot be read), which change nothing. Before AddWindows only the player window's part is
  // applied and the rest waits; a failure in the player window's part is thrown by AddWindows.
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
  // The order of the windows in the arrays below.
  enum Window { kMain, kSettings, kPlayers, kWindows };
  // The part of a skin still to be applied to the main and settings windows.
  struct Waiting {
    bool builtIn = false;
    std::filesystem::path folder;
    CheckedSkin checked;
    std::optional<bool> english;
    std::exception_ptr playerFailure;  // where the player window's pass stopped
  };

  void ReleaseFont();
  // The controls, the message texts and the pictures the main window holds as they were built.
  // The backgrounds wait for ShowBackgrounds: they are costly to set twice.
  void RestoreBuiltInLook();
  void RestorePlayerWindowLook();
  // Each window's background, for the windows `which` names: the skin's file (`skins`, empty
  // where it gave none), read when the window first needs it and the built-in picture if it
  // cannot be, or the built-in one.
  void ShowBackgrounds(const std::array<std::filesystem::path, kWindows>& skins,
                       std::array<bool, kWindows> which = {true, true, true});
  // The captions the game keeps for the bonus buttons and for the player buttons take what the
  // buttons show.
  void KeepMainCaptions();
  void KeepPlayerCaptions();
  void RefreshWindows();
  // Apply and ApplyBuiltIn while the player window is alone.
  void ApplyToPlayerWindowAlone(Waiting waiting);
  // The passes over the main and settings windows, and over the player window, noting the
  // backgrounds they give.
  void ApplyToMainWindows(SkinPass& pass, std::array<std::filesystem::path, kWindows>& backgrounds);
  void ApplyToPlayerWindow(SkinPass& pass,
                           std::array<std::filesystem::path, kWindows>& backgrounds);

  TForm1* main_ = nullptr;
  TFrmSet* settings_ = nullptr;
  TFormUser& players_;
  PlayerRoster& roster_;
  SkinMessages& messages_;
  std::filesystem::path current_;
  int fontId_ = -1;
  bool starting_ = false;
  SkinReadAhead* ahead_ = nullptr;
  std::optional<Waiting> waiting_;

  // The built-in look, in the order main, settings, player window.
  std::array<ShapedWindow*, kWindows> windows_ = {};
  std::array<std::optional<WindowLook>, kWindows> looks_;
  std::array<std::function<QImage()>, kWindows>
      backgrounds_;                                 // the built-in ones, read when needed
  std::array<bool, kWindows> skinBackground_ = {};  // the window shows a skin's background
  QImage imageStart_;
  QImage cellTile_;
  QRect boardFrame_;
};

}  // namespace orbelia
