// The rules of one game, driven by calls from the window layer (clicks, timer ticks, frames)
// or from tests. Routine names follow the game's own vocabulary; each carries its meaning.
#pragma once

#include <cstdint>
#include <string_view>

#include "effects.h"
#include "frame_draw.h"
#include "game_hooks.h"
#include "game_state.h"
#include "random.h"

namespace orbelia {

class Game {
 public:
  // The effects, generator and hooks must outlive the game. Without hooks nothing is handed
  // to the score tables or the bonus panel.
  Game(Effects& effects, Random& random, GameHooks* hooks = nullptr);

  GameState state;
  Effects& effects() { return effects_; }
  Random& random() { return random_; }
  void SetHooks(GameHooks* hooks);

  // Start-up: first announcement with placement checks off.
  void StartUp();

  // Board model.
  void Uzup_Tab();                           // rebuild ColorGrid, empty the Route
  bool Sprawdz_poz(int col, int row) const;  // on the board and free in ColorGrid
  bool Jest_Czarna(int col, int row) const;  // on the board and black in ColorGrid

  // Path search and ball move.
  void Ruch(int from, int to);  // move: search, then start the travel
  void idz_do(uint8_t wx, uint8_t wy);
  bool doszedl(uint8_t col, uint8_t row);  // arrived at a waypoint?
  void virtualkulka_do(uint8_t col, uint8_t row);
  void Sortuj_Droge();  // clean the Route
  void kulka_do(uint8_t col, uint8_t row);
  void TimerRuchTimer();

  // Line detection and scoring.
  uint8_t Trafiony(int col, int row, int color);
  void Kulka_Trafiona(int col, int row);
  void TimerZnikTimer();
  void ZmienPunkty(int32_t d);  // animated change of the score

  // Ball supply, new game and levels.
  void Nastepne();  // announce the next balls
  void Nowe();      // place the announced balls
  void Restart();
  void BtnLevel1Click(bool byClick) { SelectLevel(0, byClick); }
  void BtnLevel2Click(bool byClick) { SelectLevel(1, byClick); }
  void BtnLevel3Click(bool byClick) { SelectLevel(2, byClick); }
  void TimerTreningTimer();

  // One frame: advances travelling balls, shrinks vanishing ones, ages the floating text and
  // presents the result. Returns true when a ball travelled, so the next frame follows at once.
  bool DXTimerTimer();
  const FrameDraw& lastFrame() const { return frame_; }
  // The route of the last successful search, after cleaning (the Route itself is emptied by
  // the next rebuild of the working copy).
  const RouteTable& lastCleanedRoute() const { return cleanedRoute_; }
  int lastCleanedRouteLength() const { return cleanedRouteLength_; }
  bool surfaceReady = true;

  // Board input.
  void DXDrawMouseUp(int x, int y);
  void SpeedButtonClick();
  void FormKeyPress(char32_t ch);

  // Shared small steps.
  void SetScore(int32_t score);
  void SetMainWindowEnabled(bool enabled);
  void SetAnnounced(int slot, int color);
  void PlaySound(std::string_view name) { effects_.KPlaySound(name); }
  GameHooks& hooks() { return *hooks_; }

 private:
  void SelectLevel(int level, bool byClick);
  void ObstaclePhase();
  bool RouteFull() const;
  void EmptyCell(int index);

  Effects& effects_;
  Random& random_;
  GameHooks* hooks_;
  FrameDraw frame_;
  RouteTable cleanedRoute_{};
  int cleanedRouteLength_ = 0;
};

}  // namespace orbelia
