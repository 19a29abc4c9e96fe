#include "editor/skin_name.h"

namespace orbelia::editor {

std::optional<std::string> SkinNameProblem(std::string_view name) {
  if (name.find_first_not_of(' ') == std::string_view::npos) return "Type a name for the skin.";
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
    return "A skin name cannot hold \"/\" or \"\\\".";
  if (name.find("..") != std::string_view::npos) return "A skin name cannot hold \"..\".";
  // A leading dot hides the folder, and the editor's unfinished saves are named that way.
  if (name.front() == '.') return "A skin name cannot begin with \".\".";
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      return "A skin name cannot hold control characters.";
  if (name.size() > 200) return "A skin name can have at most 200 characters.";
  return std::nullopt;
}

}  // namespace orbelia::editor
