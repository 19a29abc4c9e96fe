// What the rules ask of the screen, done by the windows: sounds through the sound list, frames
// on the board surface, pending messages through the application, the main window's input.
#pragma once

#include "engine/effects.h"

namespace orbelia {

class SoundList;
class TForm1;

class ScreenEffects : public Effects {
 public:
  explicit ScreenEffects(SoundList& sounds) : sounds_(sounds) {}
  // Frames and the input state go to this window once it exists.
  void SetWindow(TForm1* window) { window_ = window; }

  void KPlaySound(std::string_view name) override;
  void PresentFrame() override;
  void ProcessMessages() override;
  void MainWindowEnabledChanged(bool enabled) override;

 private:
  SoundList& sounds_;
  TForm1* window_ = nullptr;
};

}  // namespace orbelia
