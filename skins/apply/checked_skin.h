// A skin read and its pictures checked, as applying it to the game's three windows begins
// (SkinChanger::Apply). At start the last player's skin is checked on another thread while the
// windows are built: what that finds is what the check would find when the skin is applied.
#pragma once

#include <exception>
#include <filesystem>
#include <memory>

#include "skins/apply/skin_pass.h"
#include "skins/skin_file.h"

namespace orbelia {

struct CheckedSkin {
  std::shared_ptr<const skin::SkinFile> file;  // null when it could not be read
  SkinFileChecks checks;                       // for the passes to start from
  // What reading or checking threw (skin::SkinReadError, SkinRefused), to be thrown where the
  // skin is applied; null when it may be applied.
  std::exception_ptr failure;
};

// Reads the skin.all in `folder` and checks the pictures that passes over the main, settings and
// player windows would decode (SkinPass::CheckPictures). Any thread may call it.
CheckedSkin CheckSkin(const std::filesystem::path& folder);
// The same for the skin.all of `folder` already read.
CheckedSkin CheckSkin(const std::filesystem::path& folder,
                      std::shared_ptr<const skin::SkinFile> file);

}  // namespace orbelia
