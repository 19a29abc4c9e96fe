// Writing the design panels as a skin (the editor's Save): the sections in the writers' shared
// order with the values the controls have now, and the pictures as files named after their
// controls.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "skins/skin_file.h"

namespace orbelia::editor {

struct DesignPanels;

struct SkinPictureFile {
  std::string name;  // file name inside the skin's folder
  QImage picture;
  const char* format;  // "PNG" or "BMP"
};

struct PanelsSkin {
  skin::SkinFile file;
  std::vector<SkinPictureFile> pictures;
};

// Header ("Version=1", "Autor=" and the author, then `otherHeader`), [Board] (the frame that
// makes the game draw the board where the editor's frame is), one section per control of the
// main, player and settings panels, [Messages] with slots 1..15 from the memo.
PanelsSkin MakePanelsSkin(const DesignPanels& panels, const QString& author,
                          const std::vector<std::string>& otherHeader);

// The pictures, then skin.all, into `folder`. Throws skin::SkinWriteError naming the file that
// could not be written; skin.all is not written when a picture failed.
void WritePanelsSkin(const PanelsSkin& skin, const std::filesystem::path& folder);

}  // namespace orbelia::editor
