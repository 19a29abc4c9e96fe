#include "skin_list.h"

#include <algorithm>
#include <system_error>

namespace orbelia {

namespace fs = std::filesystem;

std::vector<SkinEntry> ListSkins(const std::vector<fs::path>& roots) {
  std::vector<SkinEntry> all;
  for (const fs::path& root : roots) {
    std::vector<SkinEntry> here;
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(root, error)) {
      std::error_code ignored;
      const std::string name = e.path().filename().string();
      if (name.starts_with('.')) continue;
      if (e.is_directory(ignored) && fs::is_regular_file(e.path() / "skin.all", ignored))
        here.push_back({QString::fromStdString(name), e.path()});
    }
    std::sort(here.begin(), here.end(),
              [](const SkinEntry& a, const SkinEntry& b) { return a.name < b.name; });
    all.insert(all.end(), here.begin(), here.end());
  }
  return all;
}

}  // namespace orbelia
