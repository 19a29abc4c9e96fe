// All state of one game: the board, its working copy, the announced balls, the score, the
// level, the flags through which the rules, the frame loop and the board input hand control to
// each other, and the control properties (buttons, labels, timers) that carry game state. What
// only the windows show and no rule reads is kept beside it (engine/game_view.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/board.h"
#include "engine/controls_state.h"

namespace orbelia {

// The selection marker: visible = a ball is selected, Tag = its CellIndex (kept after hiding).
struct SelectionMarker {
  bool visible = false;
  int Tag = 0;
};

// The one-step undo: bytes 1..81 the cell colours, 82..84 the announced colours, 85..94 the
// bonus slots; and the score.
struct UndoSnapshot {
  std::array<uint8_t, 95> bytes{};
  int32_t score = 0;
  bool operator==(const UndoSnapshot&) const = default;
};

// The highest score: seven digits, what the score label and the score lists show. The score
// stops there as it stops at 0.
constexpr int32_t kMaxScore = 9'999'999;

// The most colours a level plays with (Normal); Training has 5, Kids 3.
constexpr int kMostColours = 7;
// The Training level's game clock, in seconds; no clock holds more.
constexpr int32_t kTrainingSeconds = 600;

// The two-moves bonus (Bonus3's Tag): held, then used with two placements, then one, to skip.
constexpr int32_t kTwoMovesHeld = 1;
constexpr int32_t kTwoMovesSkipTwo = 99;
constexpr int32_t kTwoMovesSkipOne = 9;

struct GameState {
  BoardCells BoardGrid{};
  ColorTable ColorGrid{};

  // The announced balls ("new ones"): each Tag is a BallColor, 0 = no ball in this slot.
  ButtonState KNew1, KNew2, KNew3;
  // The score, 0..kMaxScore: set through Game::SetScore, read through score(). What the score
  // label shows is the view's (GameView::ScoreCaption).
  int32_t Score = 0;

  int32_t Level = 0;  // 0 Normal, 1 Training, 2 Kids
  int32_t ColorCount = 7;

  uint8_t BoardReady = 1;
  uint8_t PlacementChecks = 1;
  uint8_t ScoreQualifies = 0;
  uint8_t MoveFailed = 0;
  SelectionMarker KulkaAnim;
  int32_t SelectedCell = 0;

  uint8_t MovingColor = 0;
  Point WalkerPos;  // the search's current point
  Point AnimPos;    // the cell holding the travelling ball, or where it ended
  WaypointTable Waypoints{};
  uint8_t WaypointIndex = 1;
  RouteTable Route{};
  uint16_t RouteCount = 1;  // next free Route entry

  int32_t LastScore = 0;
  Point ClickedCell;

  // Timers of the main window.
  TimerState DXTimer{false, 20, 0};
  TimerState TimerRuch{false, 60, 0};       // "move": the travel; Tag = next Route entry
  TimerState TimerZnik{false, 200, 0};      // "vanish", one-shot
  TimerState TimerTrening{false, 1000, 0};  // "training" clock: Tag = seconds left

  // Level buttons: the current level's button is held down.
  ButtonState BtnLevel1, BtnLevel2, BtnLevel3;

  // The bonus panel's controls (their rules live with the bonuses). What their captions show
  // is the view's (engine/game_view.h) and the panel's names (BonusPanel::Caption).
  ButtonState Bonus1;
  ButtonState BonusBomba;  // Tag: the bomb counter
  ButtonState Bonus2;
  ButtonState Bonus3;  // Tag: 0, 1 held, 99/9 placements to skip
  ButtonState Bonus4;
  ButtonState Bonus5;  // Tag: deletions held
  ButtonState Bonus6;
  ButtonState Bonus7;  // Tag: the colour it removes
  ButtonState Bonus8;
  ButtonState Bonus9;
  ButtonState SuperBonus;
  ShownState LBonus4, LBonus5, LBonus6, LBonus8;  // the countdowns and the deletions held
  LabelState ImageBonus7;
  LabelState ImageBonusBomba;
  LabelState BBWybKolor;                       // "bomb's chosen colour": its Tag
  TimerState TimerBonusX3{false, 1000, 0};     // points x3: Tag = seconds left
  TimerState TimerBonusOOOO{false, 1000, 0};   // four-ball lines: Tag = seconds left
  TimerState TimerBonusBlack{false, 1000, 0};  // the black joker: Tag = seconds left

  // What the bonus rules decide by. The buttons above show it (BonusBomba held down, Bonus5
  // flat, Bonus1's question marks) and the view's cursors follow it, but none is asked.
  bool BombArmed = false;      // the next board click blasts
  bool DeletionArmed = false;  // the next board click deletes one ball
  uint8_t Offers = 0;          // bonuses the armed bomb offers for sale, one bit each
  int32_t ChanceLevel = 1;     // the random bonus's odds: 1 "?", 2 "??", 3 "???"

  UndoSnapshot Cofnij;  // the one-step undo ("take back")

  // Settings the rules read.
  int32_t SliderBallSpeed = 7;       // 0..10
  bool BtnSGrafikErrorDown = false;  // draw no shrinking sprites

  bool MainWindowEnabled = true;
  // Counts games: a long effect started in one game stops when another game begins.
  uint32_t GameNumber = 0;

  int score() const { return Score; }
  ButtonState& KNew(int slot) { return slot == 1 ? KNew1 : slot == 2 ? KNew2 : KNew3; }
  const ButtonState& KNew(int slot) const { return slot == 1 ? KNew1 : slot == 2 ? KNew2 : KNew3; }
  BoardCell& cell(int col, int row) { return BoardGrid[CellIndex(col, row)]; }
  uint8_t& colorAt(Point p) { return ColorGrid[p.col][p.row]; }
};

}  // namespace orbelia
