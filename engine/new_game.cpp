// The end of a game and the start of the next, the levels and the Training clock.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/game.h"
#include "engine/long_effect.h"

namespace orbelia {

void Game::JudgeScore(int32_t score, int32_t lowestTableScore) {
  state.ScoreQualifies = score > lowestTableScore ? 1 : 0;
}

void Game::WithdrawQualifyingScore() {
  state.ScoreQualifies = 0;
}

void Game::Restart() {
  GameState& s = state;
  ++s.GameNumber;
  // Clearing the board lets events run: the new game is a long effect of its own, and any
  // effect of the old game that is still running stops at its next step.
  LongEffect effect(*this);
  view.FloatingText.text = "RESTART";
  view.FloatingText.framesLeft = 50;
  view.FloatingText.size = 10;
  view.FloatingText.centerX = view.BoardSide() / 2;
  view.FloatingText.centerY = view.BoardSide() / 2;
  view.FloatingText.gameEnd = true;
  const int32_t finalScore = s.score();

  s.TimerTrening.enabled = false;
  s.TimerRuch.enabled = false;
  // Struck balls of the old game must not vanish over the new one.
  s.TimerZnik.enabled = false;
  s.BoardReady = 1;
  s.KulkaAnim.visible = false;

  bool recorded = false;
  if (s.ScoreQualifies) {
    s.LastScore = s.score();
    SetScore(s.score());
    view.FloatingText.text = messages_->Text(1);
    view.ScoreCaption = "0";
    scores_->Zapisz_Wynik();
    scores_->Kursor_Na_Wynik();
    recorded = true;
  }
  // The card of the game that ends here; whoever ended it decides whether it shows.
  view.GameOver = {.visible = false,
                   .score = finalScore,
                   .level = s.Level,
                   .row = recorded ? scores_->RecordedRow() : 0,
                   .best = scores_->BestResult()};

  scores_->MoveListCursorToLastRow();
  if (recorded) scores_->PokazListe();

  for (int i = 1; i <= kCellCount; ++i) {
    BoardCell& c = s.BoardGrid[i];
    const bool occupied = c.color > 0;
    c.color = 0;
    c.selected = 0;
    c.moving = 0;
    c.marked = 0;
    c.vanishSize = 0;
    // Another new game dealt meanwhile owns the board now.
    if (occupied && !effect.Pump()) return;
  }
  s.ColorGrid = {};

  bonusRules_->ResetBonuses();
  SetScore(0);

  s.PlacementChecks = 0;
  s.ColorCount = 7 - 2 * s.Level;
  s.TimerTrening.Tag = 0;
  if (s.ColorCount == 5) {
    s.TimerTrening.Tag = kTrainingSeconds;
    s.TimerTrening.enabled = true;
    s.Bonus1.enabled = true;
  }
  Nastepne();
  Nowe();
  if (scores_->OnlineListShowing()) scores_->Kursor_Na_Wynik();
  s.PlacementChecks = 1;
  scores_->MoveListCursorToLastRow();
}

void Game::SelectLevel(int level, bool byClick) {
  GameState& s = state;
  s.Level = level;
  if (byClick) Restart();
  if (level == 1) {
    s.Bonus1.enabled = true;
    s.TimerTrening.Tag = kTrainingSeconds;
    s.TimerTrening.enabled = true;
  } else {
    s.TimerTrening.Tag = 0;
    s.TimerTrening.enabled = false;
    view.PanelCaptions.Bonus1 = "?";
    s.ChanceLevel = 1;
  }
  s.BtnLevel1.down = level == 0;
  s.BtnLevel2.down = level == 1;
  s.BtnLevel3.down = level == 2;
}

void Game::ResumeLevel(int level, int clockSeconds) {
  GameState& s = state;
  level = std::clamp(level, 0, 2);
  s.ColorCount = 7 - 2 * level;
  SelectLevel(level, false);
  if (level == 0 && clockSeconds > 0) {
    s.TimerTrening.Tag = clockSeconds;
    s.TimerTrening.enabled = true;
  } else if (level == 1 && clockSeconds > 0) {
    // A Training game saved without a running clock would end at its first second: it keeps
    // the full ten minutes SelectLevel gave it.
    s.TimerTrening.Tag = clockSeconds;
  }
}

int Game::HighestColour() const {
  const GameState& s = state;
  int highest = 0;
  const auto see = [&](int c) {
    if (c >= 1 && c <= 7) highest = std::max(highest, c);
  };
  for (int i = 1; i <= kCellCount; ++i) see(s.BoardGrid[i].color);
  for (int slot = 1; slot <= 3; ++slot) see(s.KNew(slot).Tag);
  return highest;
}

int Game::LevelOfColours() const {
  const int highest = HighestColour();
  if (highest >= 1 && highest <= 3) return 2;
  if (highest >= 4 && highest <= 5) return 1;
  return 0;
}

void Game::TimerTreningTimer() {
  GameState& s = state;
  const int left = std::abs(s.TimerTrening.Tag) - 1;
  s.TimerTrening.Tag = left;
  const int seconds = left % 60;
  view.PanelCaptions.Bonus1 =
      std::to_string(left / 60) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
  if (left > 0 && left < 11) PlaySound("SoundBeep");
  if (left <= 0) {
    PlaySound("Sounderror");
    Restart();
    view.GameOver.visible = true;  // the time is up: the game ended on its own
    s.Bonus1.Tag = 0;
    view.PanelCaptions.Bonus1 = "?";
    s.ChanceLevel = 1;
  }
}

}  // namespace orbelia
