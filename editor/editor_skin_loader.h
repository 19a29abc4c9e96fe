// Loading a skin into the design panels (the editor's WczytajSkorke): the game's skin pass over
// each panel with the editor's extra keys, the author line, the message texts into the memo and
// the board frame where the game will draw the board.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orbelia::editor {

struct DesignPanels;

struct LoadedSkinHeader {
  std::optional<QString> author;         // from an "Autor=" line among the first five
  std::vector<std::string> otherHeader;  // header lines the editor keeps as they were
};

// Throws SkinApplyError (a value that does not convert, a button or slider picture that cannot
// be read) or skin::SkinReadError; what was loaded before the failing line stays.
LoadedSkinHeader LoadSkinIntoPanels(const std::filesystem::path& folder, DesignPanels& panels);

}  // namespace orbelia::editor
