// The saved game through the session: captured and restored as one value, so that the level
// and clock rules and the restore of the panel live with the rules, not with the store.
#include "session/game_session.h"

namespace orbelia {

namespace {

// Nothing of a ball in travel, a selection or a struck line of the game before stays.
void DropMotion(Game& game) {
  GameState& s = game.state;
  s.TimerRuch.enabled = false;
  s.TimerZnik.enabled = false;
  s.KulkaAnim.visible = false;
  s.SelectedCell = 0;
  game.view.GameOver.visible = false;  // the card told of the game before
}

}  // namespace

bool InReach(const SavedGame& g) {
  const auto colour = [](uint8_t c) { return c <= kBlack; };
  const auto score = [](int32_t v) { return v >= 0 && v <= kMaxScore; };
  for (int i = 1; i <= kCellCount; ++i) {
    if (!colour(g.board[i]) || !colour(g.undo.bytes[i])) return false;
  }
  BonusSlots undoSlots{};
  for (int slot = 1; slot <= 3; ++slot) {
    if (!colour(g.announced[slot]) || !colour(g.undo.bytes[kCellCount + slot])) return false;
  }
  for (int i = 1; i <= 10; ++i) undoSlots[i] = g.undo.bytes[kCellCount + 3 + i];
  return BonusPanel::SlotsInReach(g.bonuses) && BonusPanel::SlotsInReach(undoSlots) &&
         score(g.score) && score(g.undo.score) && g.clock >= 0 && g.clock <= kTrainingSeconds &&
         (!g.level || (*g.level >= 0 && *g.level <= 2));
}

SavedGame GameSession::SuspendForSave() {
  GameState& s = game_.state;
  for (TimerState* t : {&s.TimerRuch, &s.TimerBonusX3, &s.TimerBonusOOOO, &s.TimerZnik,
                        &s.TimerBonusBlack, &s.TimerTrening}) {
    t->enabled = false;
  }
  SavedGame saved;
  for (int i = 1; i <= kCellCount; ++i) saved.board[i] = s.BoardGrid[i].color;
  for (int slot = 1; slot <= 3; ++slot)
    saved.announced[slot] = static_cast<uint8_t>(s.KNew(slot).Tag);
  saved.undo = s.Cofnij;
  saved.bonuses = panel_.Slots();
  saved.score = s.score();
  saved.clock = s.TimerTrening.Tag;
  saved.level = s.Level;
  return saved;
}

void GameSession::ResumeSavedGame(const SavedGame& saved) {
  GameState& s = game_.state;
  panel_.ResetBonuses();
  s.ScoreQualifies = 0;
  game_.view.PanelCaptions.Bonus1 = "?";
  s.TimerTrening.enabled = false;
  s.TimerTrening.Tag = saved.clock;
  s.Cofnij = saved.undo;
  DropMotion(game_);

  game_.SetScore(saved.score);
  game_.scores().Kursor_Na_Wynik();
  for (int i = 1; i <= kCellCount; ++i) {
    s.BoardGrid[i] = BoardCell{};
    s.BoardGrid[i].color = saved.board[i];
  }
  for (int slot = 1; slot <= 3; ++slot) game_.SetAnnounced(slot, saved.announced[slot]);
  panel_.RestoreSaved(saved.bonuses);
  game_.Uzup_Tab();
  // A level kept with the game holds when its colours fit it; otherwise the colours tell.
  const bool levelFits = saved.level && *saved.level >= 0 && *saved.level <= 2 &&
                         game_.HighestColour() <= 7 - 2 * *saved.level;
  game_.ResumeLevel(levelFits ? *saved.level : game_.LevelOfColours(), saved.clock);
  NotifyViews();
}

void GameSession::ResumeUnreadableGame(int32_t undoScore, int32_t clock) {
  GameState& s = game_.state;
  panel_.ResetBonuses();
  s.ScoreQualifies = 0;
  game_.view.PanelCaptions.Bonus1 = "?";
  s.TimerTrening.enabled = false;
  s.TimerTrening.Tag = clock;
  s.Cofnij.score = undoScore;
  DropMotion(game_);
  // The score label keeps its caption until the score next changes.
  s.Score = 0;
  // The previous player's balls must not stay under the new ones.
  for (int i = 1; i <= kCellCount; ++i) s.BoardGrid[i] = BoardCell{};
  game_.Uzup_Tab();
  game_.Nowe();
  game_.Uzup_Tab();
  game_.ResumeLevel(0, clock);
  NotifyViews();
}

void GameSession::StartNewPlayerGame() {
  GameState& s = game_.state;
  panel_.ResetBonuses();
  s.TimerTrening.enabled = false;
  s.TimerTrening.Tag = 0;
  s.BoardReady = 1;
  DropMotion(game_);
  for (int i = 1; i <= kCellCount; ++i) s.BoardGrid[i] = BoardCell{};
  game_.Uzup_Tab();
  game_.SetScore(0);
  s.PlacementChecks = 0;
  s.Level = 0;
  s.ColorCount = 7;
  game_.SelectLevel(0, false);
  game_.Nastepne();
  game_.Nowe();
  s.PlacementChecks = 1;
  s.MainWindowEnabled = true;
  game_.effects().MainWindowEnabledChanged(true);
  NotifyViews();
}

}  // namespace orbelia
