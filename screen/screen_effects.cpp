/*
 * Calls are forwarded at once; frames and input changes that arrive before SetWindow are dropped
 * and not replayed.
 */
#include "screen/screen_effects.h"

#include <QCoreApplication>

#include "screen/main_window.h"
#include "screen/sound_list.h"

namespace orbelia {

void ScreenEffects::KPlaySound(std::string_view name) {
  sounds_.KPlaySound(name);
}

void ScreenEffects::PresentFrame() {
  if (window_) window_->PresentFrame();
}

void ScreenEffects::ProcessMessages() {
  // Pending handlers run inside this call, so game state may differ afterwards.
  QCoreApplication::processEvents();
}

void ScreenEffects::MainWindowEnabledChanged(bool enabled) {
  if (window_) window_->SetInputEnabled(enabled);
}

}  // namespace orbelia
