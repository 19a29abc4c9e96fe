/*
 * Passes input from a front end to the game and tells the views afterwards. Most input goes
 * through Input, which refuses it while a long effect runs, performs the step and notifies only if
 * the step was taken; clicks on the board and keys first go to a showing game-over card. Timer
 * ticks take their own path, past the busy test. Setters write straight into the game's state or
 * view, and not all of them notify.
 */
#include "session/game_session.h"

#include <algorithm>
#include <utility>

#include "engine/board_motion.h"

namespace orbelia {

// The panel is built on game_, so game_ must stay declared before panel_ in the class. The rules
// are plugged in once both exist.
GameSession::GameSession(Effects& effects, Random& random) : game_(effects, random), panel_(game_) {
  game_.PlugBonusRules(&panel_);
}

GameSession::~GameSession() {
  // Members are destroyed in reverse order, the panel before the game, so without this the game
  // would be left pointing at a dead panel.
  game_.PlugBonusRules(nullptr);
}

void GameSession::AddView(SessionView& view) {
  // Adding the same view twice has no effect, so it is told once per change.
  if (std::find(views_.begin(), views_.end(), &view) == views_.end()) views_.push_back(&view);
}

void GameSession::RemoveView(SessionView& view) {
  std::erase(views_, &view);
}

void GameSession::NotifyViews() {
  // A view may remove itself while being told.
  const std::vector<SessionView*> views = views_;
  // The loop runs over the copy because a removal would invalidate iterators into views_. Looking
  // each view up again skips one that was removed meanwhile; a view added during the round is told
  // from the next change on.
  for (SessionView* v : views)
    if (std::find(views_.begin(), views_.end(), v) != views_.end()) v->StateChanged();
}

void GameSession::StartUp() {
  game_.StartUp();
  NotifyViews();
}

void GameSession::SelectLevel(int level, bool restart) {
  // Any other level is ignored and the views are not told.
  if (level < 0 || level > 2) return;
  if (level == 0) game_.BtnLevel1Click(restart);
  if (level == 1) game_.BtnLevel2Click(restart);
  if (level == 2) game_.BtnLevel3Click(restart);
  NotifyViews();
}

void GameSession::HoldBoard() {
  game_.state.BoardReady = 0;
}

void GameSession::ReleaseBoard() {
  game_.state.BoardReady = 1;
}

void GameSession::SetLastScore(int32_t score) {
  game_.state.LastScore = std::clamp(score, 0, kMaxScore);
}

void GameSession::RestoreState(const GameState& earlier) {
  // Only the rules' state goes back; game_.view and surfaceReady keep their present values.
  game_.state = earlier;
}

void GameSession::SetBallSpeed(int position) {
  // The next step of a travelling ball already goes at the new speed.
  game_.state.SliderBallSpeed = std::clamp(position, 0, 10);
  NotifyViews();
}

void GameSession::SetGraphicsProblem(bool on) {
  game_.state.BtnSGrafikErrorDown = on;
  NotifyViews();
}

void GameSession::BallSetChanged() {
  GameState& s = game_.state;
  s.ImageBonus7.Tag = s.Bonus7.Tag;
  s.ImageBonus7.visible = s.Bonus7.enabled;
  NotifyViews();
}

void GameSession::ReportFrameRate(int framesPerSecond) {
  if (framesPerSecond >= 0) game_.view.FrameRate = framesPerSecond;
}

void GameSession::SetFrameLoopRunning(bool running) {
  game_.state.DXTimer.enabled = running;
}

void GameSession::SetCellSize(int pixels) {
  game_.view.CellSize = pixels;
}

void GameSession::StartUpForWindow() {
  // Both flags are set before the game's StartUp so that it already runs with them off. Calling it
  // directly, not through the session's StartUp, leaves out NotifyViews.
  game_.state.SuperBonus.enabled = false;
  game_.surfaceReady = false;
  game_.StartUp();
}

void GameSession::BoardSurfaceStarted(bool ready) {
  // Cells are numbered from 1, so the loop includes kCellCount.
  for (int i = 1; i <= kCellCount; ++i) game_.state.BoardGrid[i].moving = 0;
  game_.surfaceReady = ready;
}

void GameSession::BoardSurfaceStopped() {
  game_.surfaceReady = false;
}

void GameSession::ShowScoreList() {
  game_.scores().PokazListe();
}

bool GameSession::SetButtonCaption(std::string_view name, std::string caption) {
  const SessionButton* button = FindButton(name);
  // A button that is always enabled has no state, and none of those takes a caption.
  if (!button || !button->state) return false;
  // This caption lives in the game's view, not in the panel, so it does not go through SetName.
  if (name == "Bonus1") {
    game_.view.PanelCaptions.Bonus1 = std::move(caption);
    return true;
  }
  return panel_.SetName(name, std::move(caption));
}

template <typename F>
bool GameSession::Input(F&& step) {
  // A refused step is never started, so the game is not entered again in the middle of one of its
  // own steps. A step that returns false must have changed nothing, because no view will hear of
  // it.
  if (Busy()) return false;
  const bool taken = step();
  if (taken) NotifyViews();
  return taken;
}

bool GameSession::DismissGameOver() {
  if (!game_.view.GameOver.visible) return false;
  game_.view.GameOver.visible = false;
  NotifyViews();
  return true;
}

bool GameSession::ClickCell(int col, int row) {
  // These tests come before the card's, so a click off the board or during a long effect leaves
  // the card showing.
  if (!OnBoard(col, row) || Busy()) return false;
  if (TakenByGameOverCard()) return true;
  // Hidden here and not in ClickOnCell, because ActOnKeyCursor shares that method and its cursor
  // has to stay.
  game_.view.KeyCursor.visible = false;
  return ClickOnCell(col, row);
}

bool GameSession::ClickOnCell(int col, int row) {
  return Input([&] {
    // SpeedButtonClick takes no arguments, so the cell must be in the state before the call.
    game_.state.ClickedCell = {static_cast<uint8_t>(col), static_cast<uint8_t>(row)};
    game_.SpeedButtonClick();
    return true;
  });
}

bool GameSession::ReleaseOnBoard(int x, int y) {
  if (TakenByGameOverCard()) return true;
  return Input([&] {
    game_.view.KeyCursor.visible = false;
    game_.DXDrawMouseUp(x, y);
    return true;
  });
}

bool GameSession::MoveKeyCursor(int dCol, int dRow) {
  if (TakenByGameOverCard()) return true;
  return Input([&] {
    KeyCursorState& k = game_.view.KeyCursor;
    if (!k.visible) {
      k = {true, 5, 5};
    } else {
      // At column 1 a step of -1 stays at 1; the move still counts as taken and the views are
      // told.
      k.col = std::clamp(k.col + dCol, 1, kBoardSide);
      k.row = std::clamp(k.row + dRow, 1, kBoardSide);
    }
    return true;
  });
}

bool GameSession::ActOnKeyCursor() {
  const KeyCursorState& k = game_.view.KeyCursor;
  // The card comes before the visibility test, so it can be dismissed even when no cursor shows.
  if (TakenByGameOverCard()) return true;
  if (!k.visible || Busy()) return false;
  return ClickOnCell(k.col, k.row);
}

// Only a sound: the state does not change, so no view is told.
bool GameSession::ButtonDown(std::string_view name) {
  const SessionButton* b = FindButton(name);
  if (!b || Busy()) return false;
  // A null state means always enabled, and testing it first keeps the member pointer from being
  // used when null.
  if (b->state && !(game_.state.*b->state).enabled) return false;
  if (b->pressSound) game_.PlaySound(b->pressSound);
  return true;
}

bool GameSession::Press(std::string_view name) {
  const SessionButton* b = FindButton(name);
  if (!b) return false;
  return Input([&] {
    // Tested inside the step, so a disabled button returns false, leaves the card alone and tells
    // no view.
    if (b->state && !(game_.state.*b->state).enabled) return false;
    // The card goes before the click runs; hiding it afterwards would also take away a card the
    // click itself had brought up.
    game_.view.GameOver.visible = false;
    b->click(*this);
    return true;
  });
}

bool GameSession::Tick(std::string_view name) {
  const SessionTimer* t = FindTimer(name);
  // The rules stopped it: a tick that was already on its way is dropped.
  if (!t || !(game_.state.*t->state).enabled) return false;
  // Unlike a button, a timer has its state used without a null test, so every entry in the timer
  // table needs one.
  t->tick(*this);
  NotifyViews();
  return true;
}

bool GameSession::Key(char32_t ch) {
  // The key that takes the card away goes no further: the game does not see it.
  if (TakenByGameOverCard()) return true;
  return Input([&] {
    game_.FormKeyPress(ch);
    return true;
  });
}

bool GameSession::Animating() const {
  return BoardAnimates(game_.state, game_.view);
}

bool GameSession::AtRest() const {
  return BoardAtRest(game_.state);
}

const SessionTimer* GameSession::FindTimer(std::string_view name) {
  // The loop variable has to stay a reference: the address returned is that of the table's own
  // entry, and a copy's would dangle.
  for (const SessionTimer& t : Timers())
    if (t.name == name) return &t;
  return nullptr;
}

const SessionButton* GameSession::FindButton(std::string_view name) {
  for (const SessionButton& b : Buttons())
    if (b.name == name) return &b;
  return nullptr;
}

}  // namespace orbelia
