// What the windows show of a game and no rule decides by: kept beside the game's state, not in
// it, so that no rule comes to depend on it, and never saved. The rules fill it in; the frame
// draws and ages it, and the session lets the card take the first click or key. Only the cell
// size is read on the rules' side, to place things on the board surface in its pixels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/board.h"
#include "engine/controls_state.h"

namespace orbelia {

// A text that grows and fades over the board: the points of a strike, the end of a game, the
// random bonus drawn. Only shown; neither the rules nor the saved game read it.
struct FloatingTextState {
  std::string text;
  int32_t framesLeft = 0;
  int32_t size = 0;
  int32_t centerX = 0;  // board-surface pixels
  int32_t centerY = 0;
  bool gameEnd = false;  // the end-of-game text ("RESTART", message 1): in the look's own font
};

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

// A target the selected ball cannot reach: the cell flashes and the ball shakes beside the error
// sound, long enough to be seen (0.6 s at 50 frames/s), and a line under the board says why for
// long enough to be read. Only shown; neither the rules nor the saved game read it.
struct RefusalState {
  static constexpr int kFrames = 30;
  static constexpr int kHintFrames = 100;
  int cell = 0;  // CellIndex of the refused target; 0: none
  int framesLeft = 0;
  int hintFramesLeft = 0;
};

// Bonuses a strike has just earned: each one's button glows, fading over kFrames frames, and a
// floating text of their names, apart from the points' own, drifts up beside the points. Only
// shown; neither the rules nor the saved game read it.
struct EarnedBonusState {
  static constexpr int kFrames = 60;
  std::map<std::string, int, std::less<>> glow;  // control name ("Bonus2", …) -> frames left
  FloatingTextState text;                        // one line per bonus
};

// The mouse cursor over each bonus button: the help cursor over the random bonus, the size-all
// cursor over a button the armed bomb offers for sale, and once an offer closes the cursor that
// button had before (the timed bonuses' "no" cursor). The bomb's rules set them; only the panel
// shows them.
struct BonusPanelCursors {
  Cursor Bonus1 = Cursor::crHelp;
  Cursor BonusBomba = Cursor::crHandPoint;
  Cursor Bonus2 = Cursor::crHandPoint;
  Cursor Bonus3 = Cursor::crHandPoint;
  Cursor Bonus4 = Cursor::crHandPoint;
  Cursor Bonus5 = Cursor::crHandPoint;
  Cursor Bonus6 = Cursor::crHandPoint;
  Cursor Bonus7 = Cursor::crHandPoint;
  Cursor Bonus8 = Cursor::crHandPoint;
  Cursor Bonus9 = Cursor::crHandPoint;
  Cursor SuperBonus = Cursor::crHandPoint;
};

// What the random bonus and the panel's labels show: the chance ("?", "??", "???") or, while a
// clock runs, the clock as its last second wrote it; the countdowns and the deletions held. The
// rules write them as they change and never read them back. They are not worked out from the
// state: a chance raised by a strike marks the clock until its next second, and an undo leaves
// a countdown's text until its next second.
struct BonusPanelCaptions {
  std::string Bonus1 = "?";
  std::string LBonus4 = "(3:00)";
  std::string LBonus5 = "x3";
  std::string LBonus6 = "(0:30)";
  std::string LBonus8 = "(3:00)";
  // A raised chance adds its mark to what the random bonus shows.
  void MarkRaisedChance() { Bonus1 += '?'; }
};

struct GameView {
  // What the score label and the announced balls show. The rules write them with the score and
  // the announcement and never read them back. They are not worked out from the state: a
  // recorded result shows "0" while the old board clears, a saved game that cannot be read
  // leaves the last score shown until the score next changes, and an undo shows an empty slot
  // with the special picture (0).
  std::string ScoreCaption = "0";
  std::array<int, 3> AnnouncedPictures{-1, -1, -1};  // BallImages index by slot - 1; -1 none
  int& AnnouncedPicture(int slot) { return AnnouncedPictures[slot - 1]; }
  int AnnouncedPicture(int slot) const { return AnnouncedPictures[slot - 1]; }

  FloatingTextState FloatingText;  // the points of a strike, the end of a game
  KeyCursorState KeyCursor;
  GameOverCard GameOver;
  RefusalState Refusal;
  EarnedBonusState EarnedBonus;
  // The mouse cursor over the board: the armed bomb's and the armed eraser's own, else the hand.
  // The bonuses set it as they arm and disarm; which click the board takes is their state's.
  Cursor BoardCursor = Cursor::crHandPoint;
  BonusPanelCursors PanelCursors;
  BonusPanelCaptions PanelCaptions;

  // The frame loop's own: the frames drawn (waves and spins turn with them), the rate the window
  // layer measures (below 10 frames/s the floating texts are skipped) and whether it is shown.
  int32_t FrameCounter = 0;
  uint8_t ShowFps = 0;
  int32_t FrameRate = 50;

  // The board cell's side in pixels, as the window lays out its skin's board frame. Whatever is
  // placed on the board surface is measured in it: the frame, the board's clicks, the floating
  // texts, travelling and vanishing balls. No rule decides by it.
  int32_t CellSize = 56;
  // The board surface's side in pixels, margins included; its middle is where the end of a game
  // and the random draw show.
  int BoardSide() const { return 9 * CellSize + 2 * kBoardMargin; }
  // The middle of column or row `line` (1..9), in board-surface pixels.
  int CellMiddle(int line) const { return (line - 1) * CellSize + CellSize / 2 + kBoardMargin; }
};

}  // namespace orbelia
