// Applying a skin to the game (SkinListChange): one pass over each of the three windows, then the
// board laid out in the new frame and its display started on the new pictures, the bonus
// indicators following the game again and the player buttons showing the stored names. Also the
// list of skins and the skin's own font while it is active.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "skin_list.h"

namespace orbelia {

class PlayerRoster;
class SkinMessages;
class TForm1;
class TFormUser;
class TFrmSet;

class SkinChanger {
 public:
  SkinChanger(TForm1& main, TFrmSet& settings, TFormUser& players, PlayerRoster& roster,
              SkinMessages& messages);
  ~SkinChanger();

  // Applies the skin in `folder` to all three windows. Throws SkinApplyError (a value that does
  // not convert, a button picture that cannot be read) or skin::SkinReadError (a skin.all that
  // cannot be read); what was applied before the failing line stays.
  void Apply(const std::filesystem::path& folder);
  const std::filesystem::path& current() const { return current_; }

 private:
  void ReleaseFont();

  TForm1& main_;
  TFrmSet& settings_;
  TFormUser& players_;
  PlayerRoster& roster_;
  SkinMessages& messages_;
  std::filesystem::path current_;
  int fontId_ = -1;
};

}  // namespace orbelia
