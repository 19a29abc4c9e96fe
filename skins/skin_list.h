// The skins a player can choose: every folder holding a skin.all in the shipped skins folder and
// in the player's own. Shared by the game's settings window and the skin editor.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace orbelia {

struct SkinEntry {
  QString name;                  // the folder's name, as the list shows it
  std::filesystem::path folder;  // the skin's folder
};

// Every folder holding a skin.all in each of `roots` (the shipped skins, then the player's own),
// sorted by name within each root. Each name is listed once: a later root's folder hides an
// earlier one of the same name. Hidden folders (a save in progress) are left out.
std::vector<SkinEntry> ListSkins(const std::vector<std::filesystem::path>& roots);

}  // namespace orbelia
