#include "skins/skin_list.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace orbelia {

namespace fs = std::filesystem;

namespace {

// The folders holding a skin.all in `root`, sorted by name.
std::vector<SkinEntry> SkinsIn(const fs::path& root) {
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
  return here;
}

}  // namespace

std::vector<SkinEntry> ListSkins(const std::vector<fs::path>& roots) {
  std::vector<std::vector<SkinEntry>> places;
  for (const fs::path& root : roots) places.push_back(SkinsIn(root));
  // From the last root back, so a name already taken by a later root is left out: the player's
  // own skin saved under a shipped skin's name is the one listed and opened.
  std::set<QString> taken;
  for (auto place = places.rbegin(); place != places.rend(); ++place) {
    std::erase_if(*place, [&](const SkinEntry& e) { return taken.contains(e.name); });
    for (const SkinEntry& e : *place) taken.insert(e.name);
  }
  std::vector<SkinEntry> all;
  for (const std::vector<SkinEntry>& place : places)
    all.insert(all.end(), place.begin(), place.end());
  return all;
}

}  // namespace orbelia
