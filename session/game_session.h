// The game session: the one owner of a game's rules and the one door into them. It owns the
// game, the bonus panel, the table of timers and the table of buttons; it takes input as data
// (a board click, a button by name, a timer tick by name, a key) from any front end — the main
// window, the headless driver, tests, later other windows and network replies — and tells its
// views when the state may have changed. Subsystems plug into the session, never into a front
// end: score tables and message texts here, the rest through the game it owns.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bonuses/bonus_panel.h"
#include "engine/game.h"
#include "session/saved_game.h"

namespace orbelia {

// Something that shows the session: told after every input the session took.
class SessionView {
 public:
  virtual ~SessionView() = default;
  virtual void StateChanged() = 0;
};

class GameSession;

// A timer of the model: the front end runs it at its interval while it is enabled and reports
// each expiry with GameSession::Tick.
struct SessionTimer {
  std::string_view name;
  TimerState GameState::*state;
  void (*tick)(GameSession&);
};

// A button whose click belongs to the rules. `state` is null for a button that is always
// enabled; `pressSound` plays when the mouse goes down on the enabled button.
struct SessionButton {
  std::string_view name;
  ButtonState GameState::*state;
  Cursor BonusPanelCursors::*cursor;  // the bonus buttons' own
  void (*click)(GameSession&);
  const char* pressSound;
};

class GameSession {
 public:
  // The effects and the generator must outlive the session.
  GameSession(Effects& effects, Random& random);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  BonusPanel& bonusPanel() { return panel_; }
  const GameState& state() const { return game_.state; }
  const GameView& view() const { return game_.view; }

  // Subsystems; each must outlive the session or be unplugged with null.
  void PlugScoreTables(ScoreTables* tables) { game_.PlugScoreTables(tables); }
  void PlugMessages(const MessageTexts* messages) { game_.PlugMessages(messages); }

  // Views are told after every input; a view must be removed before it goes.
  void AddView(SessionView& view);
  void RemoveView(SessionView& view);
  // Tells every view now (for changes made outside the input below).
  void NotifyViews();

  // The first announcement, before anything is shown.
  void StartUp();
  // A level chosen outside the level buttons (a player's own level); `restart` deals anew.
  void SelectLevel(int level, bool restart);

  // Saved games, captured and restored as one value. Capturing stops the game's timers: between
  // a save and the next resume the game does not run.
  SavedGame SuspendForSave();
  // The saved game back whole: board, announced balls, undo snapshot, bonuses with their
  // countdowns, score, level and clock. Nothing of a ball in travel or a selection stays.
  void ResumeSavedGame(const SavedGame& saved);
  // A saved game that could not be trusted: score 0 and new balls on an emptied board, Normal;
  // only the undo score and the clock are kept.
  void ResumeUnreadableGame(int32_t undoScore, int32_t clock);
  // A new player's first game: an empty board, score 0, Normal, fresh balls placed.
  void StartNewPlayerGame();
  // The player window over the game holds the board: a click on it does nothing until play
  // releases it. Views are not told: the player window's click tells them once it is done.
  void HoldBoard();
  void ReleaseBoard();
  // The score of the game that ended, which the score tables record next; a headless driver
  // sets it to record a result of its choosing. Held within 0..kMaxScore.
  void SetLastScore(int32_t score);
  // The rules' state as an earlier `state()` copy held it: a headless driver undoes a command
  // that failed halfway. Views are not told; the driver reports the state itself.
  void RestoreState(const GameState& earlier);

  // Settings the windows change: the ball-speed slider (0..10) and the graphics switch (no
  // shrinking sprites).
  void SetBallSpeed(int position);
  void SetGraphicsProblem(bool on);
  // A new ball set: the colour-removal picture shows the colour Bonus7 holds, and only while
  // Bonus7 can be used.
  void BallSetChanged();

  // What the window reports of its board display. Views are not told: the window shows these
  // itself, and a report with every frame must not refresh every view.
  // The frame rate the window measured; a negative one (none measured yet) is skipped.
  void ReportFrameRate(int framesPerSecond);
  // The frame loop starts (the board surface shows) or stops (the window closes).
  void SetFrameLoopRunning(bool running);
  // The board cell's side in pixels, from the board frame the window laid out.
  void SetCellSize(int pixels);

  // The main window's own steps; views are not told either: the window shows what they change.
  // Its first announcement while it is being made: the super bonus starts off and the board
  // surface is not drawing yet.
  void StartUpForWindow();
  // The board surface started, drawing when `ready`: no ball is in travel any more.
  void BoardSurfaceStarted(bool ready);
  // The board surface went (released, or not started yet): no frame is drawn.
  void BoardSurfaceStopped();
  // The score list shows what it holds again.
  void ShowScoreList();
  // A skin's caption for a bonus button becomes the game's (see BonusPanel::SetName); false when
  // no bonus button has that name, and for the bomb, whose caption is its counter.
  bool SetButtonCaption(std::string_view name, std::string caption);

  // Input. Each returns false when it was refused: an unknown name, a disabled button, a stopped
  // timer, a cell off the board, or input arriving while a long effect runs (it let events run,
  // and the game is in the middle of one of its steps). Timer ticks are never refused for a
  // long effect: the clocks go on, and a new game they start ends the effect. Only a running
  // timer ticks: a front end's timer that fires just after the rules stopped it is ignored.
  bool ClickCell(int col, int row);
  // A mouse release at board-surface pixels (x, y).
  bool ReleaseOnBoard(int x, int y);
  // The mouse went down on a button: its sound; views are not told. The click follows with
  // Press.
  bool ButtonDown(std::string_view name);
  bool Press(std::string_view name);
  bool Tick(std::string_view timer);
  bool Key(char32_t ch);
  // The keyboard's board cursor: the first move only shows it on the centre cell, later ones
  // move it a cell (it stops at the edges); acting on it is a click on its cell. A click with
  // the mouse (ClickCell, ReleaseOnBoard) hides it.
  bool MoveKeyCursor(int dCol, int dRow);
  bool ActOnKeyCursor();
  // The game-over card goes with the first click or key after it showed: a click on the board, a
  // key or a move of the key cursor only takes it away; a button press takes it away and acts.
  // The new game beneath runs as it is, its clock too. True when a card was showing.
  bool DismissGameOver();
  // One frame of the board; true when a ball travelled, so the next frame follows at once.
  bool Frame() { return game_.DXTimerTimer(); }

  // Whether the next frame could differ from the last, and whether the board is at rest.
  bool Animating() const;
  bool AtRest() const;
  bool Busy() const { return game_.InLongEffect(); }

  static std::span<const SessionTimer> Timers();
  static std::span<const SessionButton> Buttons();
  static const SessionTimer* FindTimer(std::string_view name);
  static const SessionButton* FindButton(std::string_view name);

 private:
  template <typename F>
  bool Input(F&& step);
  bool ClickOnCell(int col, int row);
  bool TakenByGameOverCard() { return !Busy() && DismissGameOver(); }

  Game game_;
  BonusPanel panel_;
  std::vector<SessionView*> views_;
};

}  // namespace orbelia
