// What one frame of the board shows, computed by the rules and painted by the window layer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/board.h"

namespace orbelia {

struct SpriteDraw {
  enum Kind : uint8_t {
    kPlain,      // at its own size, top-left at (x, y)
    kStretched,  // into the rectangle (x, y, w, h)
    kRotated,    // a square of side w centred at (x, y), turned by angle
    kWave,       // a square of side w at (x, y) with a horizontal sine wave of the given phase
  };
  Kind kind = kPlain;
  uint8_t sprite = 0;  // 0 the blast, 1..8 the balls
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  int32_t angle = 0;  // rotation (kRotated) or wave phase (kWave)
};

struct FrameDraw {
  std::array<SpriteDraw, kCellCount + 1> sprites{};
  int count = 0;
  bool showFps = false;
  int cursorCell = 0;  // CellIndex of the keyboard cursor; 0 while it is hidden
  // A refused target's flash: its cell and strength (RefusalState::kFrames down to 1); 0: none.
  int flashCell = 0;
  int flashLevel = 0;
  // The floating text as drawn this frame; empty when nothing is drawn.
  std::string text;
  int32_t textSize = 0;
  int32_t textCenterX = 0;
  int32_t textCenterY = 0;
  bool textGameEnd = false;  // the end-of-game text: drawn in the look's own font
  // The names of bonuses just earned, one a line, centred at (x, y) and fading: alpha 0..255.
  std::string bonusText;
  int32_t bonusTextSize = 0;
  int32_t bonusTextX = 0;
  int32_t bonusTextY = 0;
  int32_t bonusTextAlpha = 0;

  void add(const SpriteDraw& s) {
    if (count < static_cast<int>(sprites.size())) sprites[count++] = s;
  }
};

}  // namespace orbelia
