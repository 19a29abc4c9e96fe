// A long effect is a stretch of the rules that lets pending events run between its steps: the
// animated score change, the random bonus's salvos and extra deals, the bomb's blast, the
// clearing of the board at a new game. While one runs the main window takes no input and the
// game session refuses input from anywhere else; a timer that fires meanwhile may still start a
// new game (the Training clock runs out), and that ends the effect: its steps belong to the game
// it began in.
#pragma once

#include <cstdint>

namespace orbelia {

class Game;

class LongEffect {
 public:
  explicit LongEffect(Game& game);
  ~LongEffect();
  LongEffect(const LongEffect&) = delete;
  LongEffect& operator=(const LongEffect&) = delete;

  // Still the game the effect began in.
  bool Live() const;
  // Lets pending events run once; returns Live().
  bool Pump();

 private:
  Game& game_;
  uint32_t gameNumber_;
};

}  // namespace orbelia
