// The rules of one game, driven by calls from the window layer (clicks, timer ticks, frames)
// or from tests. Routine names follow the game's own vocabulary; each carries its meaning.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/bonus_rules.h"
#include "engine/effects.h"
#include "engine/frame_draw.h"
#include "engine/game_state.h"
#include "engine/game_view.h"
#include "engine/message_texts.h"
#include "engine/random.h"
#include "engine/score_tables.h"

namespace orbelia {

class Game {
 public:
  // The effects and the generator must outlive the game.
  Game(Effects& effects, Random& random);

  GameState state;
  GameView view;  // what only the windows show
  Effects& effects() { return effects_; }
  Random& random() { return random_; }

  // The subsystems the rules hand over to; each must outlive the game or be unplugged with
  // null. Unplugged, nothing is handed over and the built-in message texts are used.
  void PlugScoreTables(ScoreTables* tables);
  void PlugBonusRules(BonusRules* rules);
  void PlugMessages(const MessageTexts* messages);
  ScoreTables& scores() { return *scores_; }
  BonusRules& bonusRules() { return *bonusRules_; }
  const MessageTexts& messages() const { return *messages_; }

  // A long effect (see long_effect.h) is running: input waits, the main window is disabled.
  bool InLongEffect() const { return longEffects_ > 0; }
  void EnterLongEffect();
  void LeaveLongEffect();

  // Start-up: first announcement with placement checks off.
  void StartUp();

  // Board model.
  void Uzup_Tab();                           // "fill the table": rebuild ColorGrid, empty Route
  bool Sprawdz_poz(int col, int row) const;  // on the board and free in ColorGrid
  bool Jest_Czarna(int col, int row) const;  // on the board and black in ColorGrid

  // Path search and ball move.
  void Ruch(int from, int to);                     // "move": search, then start the travel
  void idz_do(uint8_t wx, uint8_t wy);             // "go to": walk the search towards a waypoint
  bool doszedl(uint8_t col, uint8_t row);          // "arrived": at a waypoint?
  void virtualkulka_do(uint8_t col, uint8_t row);  // "virtual ball to": one search step
  void Sortuj_Droge();                             // "sort the way": clean the Route
  void kulka_do(uint8_t col, uint8_t row);         // "ball to": send the ball along one segment
  void TimerRuchTimer();                           // the travel timer's tick

  // Line detection and scoring.
  uint8_t Trafiony(int col, int row, int color);  // "hit": strike the lines through a ball
  void Kulka_Trafiona(int col, int row);          // "ball hit": mark one struck ball
  void TimerZnikTimer();                          // the vanish timer's tick
  void ZmienPunkty(int32_t d);                    // "change points": animated score change

  // Ball supply, new game and levels.
  void Nastepne();  // "next ones": announce the next balls
  void Nowe();      // "new ones": place the announced balls
  void Restart();   // end the game and deal a new board
  // Level 0 Normal, 1 Training, 2 Kids; a click also starts a new game.
  void SelectLevel(int level, bool byClick);
  void BtnLevel1Click(bool byClick) { SelectLevel(0, byClick); }
  void BtnLevel2Click(bool byClick) { SelectLevel(1, byClick); }
  void BtnLevel3Click(bool byClick) { SelectLevel(2, byClick); }
  void TimerTreningTimer();  // the Training clock's second
  // Whether the end of this game records its score (ScoreQualifies): the score tables judge the
  // score whenever they move the list to it (the score they looked at: a list fetched from the
  // net lets events run meanwhile), and it qualifies when it beats the lowest score of the
  // player's table. A result entered or a table written withdraws it until the next judgement.
  void JudgeScore(int32_t score, int32_t lowestTableScore);
  void WithdrawQualifyingScore();
  // A resumed game's level and clock, without a new game: Training runs its clock from
  // `clockSeconds` (the full ten minutes when none is left), Normal runs it only when seconds
  // are left, Kids has none.
  void ResumeLevel(int level, int clockSeconds);
  // The level whose colours the board and the announced balls hold: Kids up to 3, Training up
  // to 5, Normal above (or with no ball at all).
  int LevelOfColours() const;
  // The highest colour 1..7 on the board and among the announced balls; 0 when none.
  int HighestColour() const;

  // One frame: advances travelling balls, shrinks vanishing ones, ages the floating text and
  // presents the result. Returns true when a ball travelled, so the next frame follows at once.
  bool DXTimerTimer();
  const FrameDraw& lastFrame() const { return frame_; }
  // Whether the last frame changed more than the picture: a ball arrived (the travel timer runs
  // again) or a cell emptied. Other frames change nothing a window shows beside the board.
  bool lastFrameChangedGame() const { return frameChangedGame_; }
  // The route of the last successful search, after cleaning (the Route itself is emptied by
  // the next rebuild of the working copy).
  const RouteTable& lastCleanedRoute() const { return cleanedRoute_; }
  int lastCleanedRouteLength() const { return cleanedRouteLength_; }
  bool surfaceReady = true;

  // Board input; ignored while a long effect runs.
  void DXDrawMouseUp(int x, int y);
  void SpeedButtonClick();
  void FormKeyPress(char32_t ch);

  // Shared small steps.
  // The score, held within 0..kMaxScore.
  void SetScore(int32_t score);
  void AddScore(int32_t points);
  void SetAnnounced(int slot, int color);
  void PlaySound(std::string_view name) { effects_.KPlaySound(name); }

 private:
  void ObstaclePhase();
  bool RouteFull() const;
  void EmptyCell(int index);

  Effects& effects_;
  Random& random_;
  ScoreTables* scores_;
  BonusRules* bonusRules_;
  const MessageTexts* messages_;
  int longEffects_ = 0;
  FrameDraw frame_;
  bool frameChangedGame_ = false;
  RouteTable cleanedRoute_{};
  int cleanedRouteLength_ = 0;
};

}  // namespace orbelia
