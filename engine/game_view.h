// What the windows show of a game and no rule reads: kept beside the game's state, not in it,
// so that no rule comes to depend on it, and never saved. The rules fill it in; the frame draws
// the cursor, and the session lets the card take the first click or key.
#pragma once

#include <cstdint>

namespace orbelia {

// The keyboard's board cursor: hidden until the first arrow key, hidden again by a mouse
// click. Only a way to point at a cell; neither the rules nor the saved game read it.
struct KeyCursorState {
  bool visible = false;
  int col = 5;
  int row = 5;
};

// The card over the new board when a game has ended on its own (the board filled up, the
// Training clock ran out): filled in as the finished game is recorded, shown until a click or a
// key. Only shown; neither the rules nor the saved game read it.
struct GameOverCard {
  bool visible = false;
  int32_t score = 0;  // the final score
  int32_t level = 0;  // 0 Normal, 1 Training, 2 Kids
  int row = 0;        // the row the result took in the player's table; 0: it did not enter
  int32_t best = 0;   // the best result in the player's table afterwards
  // Only a first row can be sent to the world list.
  bool topResult() const { return row == 1; }
};

struct GameView {
  KeyCursorState KeyCursor;
  GameOverCard GameOver;
};

}  // namespace orbelia
