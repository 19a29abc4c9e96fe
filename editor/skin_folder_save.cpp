/*
 * Replaces a skin folder as a whole: the constructor prepares a hidden work folder beside the
 * target, the caller writes skin.all into it, and Commit renames it into place or swaps it with
 * the old folder. Until Commit the target is left as it was, and without one the destructor
 * removes the work folder. RemoveUnfinishedSaves deletes work folders left by a process that ended
 * before it could do so.
 */
#include "editor/skin_folder_save.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orbelia::editor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUnfinishedMark = ".saving-";
constexpr const char* kSkinFile = "skin.all";

// Saving Blue in process 4321 uses .Blue.saving-4321. Both the leading dot and the mark are
// required, so a skin named Blue.saving-1 does not match.
bool IsUnfinishedSave(const fs::path& folder) {
  const std::string name = folder.filename().string();
  return name.starts_with('.') && name.find(kUnfinishedMark) != std::string::npos;
}

}  // namespace

SkinFolderSave::SkinFolderSave(fs::path root, const std::string& name) {
  std::error_code error;
  fs::create_directories(root, error);
  if (!fs::is_directory(root)) throw SkinSaveError("Cannot create Directory SKINS");
  target_ = root / name;
  if (fs::exists(target_) && !fs::is_directory(target_))
    throw SkinSaveError("Cannot create Directory " + name);
  // The work folder shares the target's parent, so Commit can rename instead of copying.
  work_ = root / ("." + name + kUnfinishedMark + std::to_string(getpid()));
  fs::remove_all(work_, error);
  if (!fs::create_directory(work_, error)) throw SkinSaveError("Cannot create Directory " + name);
  if (fs::is_directory(target_)) {
    // The old skin's other files carry over; skin.all is written anew.
    for (const fs::directory_entry& entry : fs::directory_iterator(target_, error)) {
      if (entry.path().filename() == kSkinFile) continue;
      fs::copy(entry.path(), work_ / entry.path().filename(),
               fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
      if (error) {
        // The destructor does not run when the constructor throws, so the partial copy is removed
        // here.
        fs::remove_all(work_, error);
        throw SkinSaveError("Cannot copy " + entry.path().filename().string() + " of skin " + name);
      }
    }
  }
}

SkinFolderSave::~SkinFolderSave() {
  std::error_code ignored;
  if (!committed_) fs::remove_all(work_, ignored);
}

void SkinFolderSave::Commit() {
  if (!fs::exists(target_)) {
    if (::rename(work_.c_str(), target_.c_str()) != 0)
      throw SkinSaveError("Cannot save skin " + target_.filename().string() + ": " +
                          std::strerror(errno));
    committed_ = true;
    return;
  }
  // Both names stay whole at every moment: the kernel swaps the two folders in one step, and
  // the old skin, now under the hidden name, is removed afterwards.
  if (::renameat2(AT_FDCWD, work_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) != 0)
    throw SkinSaveError("Cannot save skin " + target_.filename().string() + ": " +
                        std::strerror(errno));
  committed_ = true;
  std::error_code ignored;
  fs::remove_all(work_, ignored);
}

void RemoveUnfinishedSaves(const fs::path& root) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, error)) {
    std::error_code ignored;
    if (entry.is_directory(ignored) && IsUnfinishedSave(entry.path()))
      fs::remove_all(entry.path(), ignored);
  }
}

}  // namespace orbelia::editor
