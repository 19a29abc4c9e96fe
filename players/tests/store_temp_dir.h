// A fresh folder under the system's temporary folder, removed with everything in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orbelia::testing {

// Can be neither copied nor moved, since two owners of one path would both remove it.
class StoreTempDir {
 public:
  StoreTempDir() {
    // mkdtemp overwrites the X's in this buffer, so it must be writable; afterwards it holds the
    // real path.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "orbelia-store-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~StoreTempDir() {
    std::error_code ignored;
    // Gives back rights a test took away, without which entries could not be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  StoreTempDir(const StoreTempDir&) = delete;
  StoreTempDir& operator=(const StoreTempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace orbelia::testing
