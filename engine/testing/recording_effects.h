// Effects doubles for tests and benchmarks: one that does nothing, one that remembers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/effects.h"

namespace orbelia {

// Effects that do nothing: for measuring the rules alone.
class QuietEffects : public Effects {
 public:
  void KPlaySound(std::string_view) override {}
  void PresentFrame() override {}
  void ProcessMessages() override {}
  void MainWindowEnabledChanged(bool) override {}
};

// Effects that only remember what was asked of them.
class RecordingEffects : public Effects {
 public:
  void KPlaySound(std::string_view name) override { sounds.emplace_back(name); }
  void PresentFrame() override { ++frames; }
  void ProcessMessages() override {
    ++messagePumps;
    if (onProcessMessages) onProcessMessages();
  }
  void MainWindowEnabledChanged(bool enabled) override { enabledChanges.push_back(enabled); }

  std::vector<std::string> sounds;
  std::vector<bool> enabledChanges;
  int frames = 0;
  int messagePumps = 0;
  // Lets a test run a timer tick "while" a long effect lets events run.
  std::function<void()> onProcessMessages;
};

}  // namespace orbelia
