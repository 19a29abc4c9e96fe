// What the rules ask of the world around them. The window layer implements it; tests record.
#pragma once

#include <string_view>

namespace orbelia {

class Effects {
 public:
  virtual ~Effects() = default;
  // Play a named sound once (names match without regard to case); the sound switch is the
  // implementation's concern.
  virtual void KPlaySound(std::string_view name) = 0;
  // Show the frame that the rules have just computed (the board's draw list).
  virtual void PresentFrame() = 0;
  // Let pending window messages and timers run once.
  virtual void ProcessMessages() = 0;
  // The main window's input was blocked or released.
  virtual void MainWindowEnabledChanged(bool enabled) = 0;
  // Stop whatever the simple sound player plays.
  virtual void StopSimpleSound() {}
};

}  // namespace orbelia
