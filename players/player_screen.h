// What the player window does beyond showing the roster's state: pictures and other windows.
// The Qt window implements it; the headless driver and tests keep the do-nothing defaults.
#pragma once

#include <string>

namespace orbelia {

class PlayerScreen {
 public:
  virtual ~PlayerScreen() = default;
  // Shows the slot's photo (Users/<slot>.jpg); when it cannot be loaded, writes the default
  // photo to that file and shows it.
  virtual void ShowSlotPhoto(int /*slot*/) {}
  // Lets the window messages be handled.
  virtual void ProcessMessages() {}
  // Shows the settings window at the main window's place, in front.
  virtual void OpenSettings() {}
  // The current photo as text for an upload record: JPEG of 80 x 80, quality 90, each byte as
  // two upper-case hexadecimal digits. Empty without a photo.
  virtual std::string UserImagetoStr() { return {}; }
};

}  // namespace orbelia
