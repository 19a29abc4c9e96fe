// A fresh folder under the system's temporary folder, removed with everything in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace orbelia::skin::testing {

// Owns one uniquely named folder for as long as the object lives; Write fills it with files,
// making subfolders as needed.
class SkinTempDir {
 public:
  SkinTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbelia-skin-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~SkinTempDir() {
    std::error_code ignored;
    // Rights come back first, or a folder made unreadable could not be emptied. Errors are
    // swallowed because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the same folder twice.
  SkinTempDir(const SkinTempDir&) = delete;
  SkinTempDir& operator=(const SkinTempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace orbelia::skin::testing
