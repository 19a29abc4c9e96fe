// Saving a skin folder so that a crash never leaves half a skin: the new skin is written into a
// hidden folder beside the target, which first receives the old skin's files (a font or pictures
// the new skin does not name stay, as a save over a folder leaves them), and the finished folder
// takes the target's place in one rename. Plain C++.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace orbelia::editor {

class SkinSaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SkinFolderSave {
 public:
  // Creates the skins folder when missing and the hidden folder for `name` in it; throws
  // SkinSaveError ("Cannot create Directory SKINS", "Cannot create Directory <name>").
  SkinFolderSave(std::filesystem::path root, const std::string& name);
  // An unfinished save is removed; the old skin stays as it was.
  ~SkinFolderSave();
  SkinFolderSave(const SkinFolderSave&) = delete;
  SkinFolderSave& operator=(const SkinFolderSave&) = delete;

  // Where the new skin's files go until Commit.
  const std::filesystem::path& folder() const { return work_; }
  // Puts the written folder in the target's place at once; throws SkinSaveError.
  void Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path work_;
  bool committed_ = false;
};

// Removes the hidden folders that saves cut short by a crash left in `root`.
void RemoveUnfinishedSaves(const std::filesystem::path& root);

}  // namespace orbelia::editor
