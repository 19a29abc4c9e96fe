// Driving the rules without a window: laying out a board and running the travel and vanish
// timers and the frames until the board is at rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "effects.h"

namespace orbelia {

class Game;

// Sets the 81 cell colours from digits '0'..'8' in CellIndex order; clears selection, travel,
// marks and vanishing. Returns false (changing nothing) when the text is not 81 such digits.
bool SetBoard(Game& game, std::string_view cells);
std::string BoardString(const Game& game);

// Runs frames and the travel and vanish timers until no ball travels or vanishes and both
// timers are off. Returns false if the board did not come to rest within a generous bound.
bool Settle(Game& game);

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
  // Lets a test run a timer tick "while" a long effect pumps messages.
  void (*onProcessMessages)() = nullptr;
};

}  // namespace orbelia
