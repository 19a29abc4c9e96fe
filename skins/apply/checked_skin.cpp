/*
 * Gathers a skin file and the result of checking its pictures into one value. Whatever reading or
 * checking throws is caught and stored as an exception_ptr, so a caller on another thread gets it
 * back as data and can rethrow it later.
 */
#include "skins/apply/checked_skin.h"

#include <QRect>

#include "skins/apply/skin_messages.h"
#include "skins/window_tables.h"

namespace orbelia {

CheckedSkin CheckSkin(const std::filesystem::path& folder) {
  std::shared_ptr<const skin::SkinFile> file;
  try {
    file = std::make_shared<const skin::SkinFile>(skin::ReadSkinFile(folder / "skin.all"));
  } catch (...) {
    return {.file = nullptr, .checks = {}, .failure = std::current_exception()};
  }
  return CheckSkin(folder, std::move(file));
}

CheckedSkin CheckSkin(const std::filesystem::path& folder,
                      std::shared_ptr<const skin::SkinFile> file) {
  CheckedSkin checked;
  checked.file = std::move(file);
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
  // Taken after a failure too, so the paths and PNG checks collected up to that point are handed
  // on.
  checked.checks = pass.TakeChecks();
  return checked;
}

}  // namespace orbelia
