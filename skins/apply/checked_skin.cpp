#include "skins/apply/checked_skin.h"

#include <QRect>

#include "skins/apply/skin_messages.h"
#include "skins/window_tables.h"

namespace orbelia {

CheckedSkin CheckSkin(const std::filesystem::path& folder) {
  CheckedSkin checked;
  try {
    checked.file = std::make_shared<const skin::SkinFile>(skin::ReadSkinFile(folder / "skin.all"));
    // The check reads neither the texts nor the frame: they are the passes' to set.
    SkinMessages messages;
    QRect frame;
    SkinPass pass(*checked.file, folder, messages, frame);
    try {
      pass.CheckPictures(
          {&skin::MainWindowTable(), &skin::SettingsWindowTable(), &skin::PlayerWindowTable()});
    } catch (...) {
      checked.failure = std::current_exception();
    }
    checked.checks = pass.TakeChecks();
  } catch (...) {
    checked.failure = std::current_exception();
  }
  return checked;
}

}  // namespace orbelia
