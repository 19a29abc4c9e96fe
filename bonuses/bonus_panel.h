// The bonus panel's rules: the award for large strikes, the reset at a new game, the random
// draw, the timed and colour bonuses, the bomb and the one-step undo. All state lives in the
// game's control mirrors (GameState); this class only changes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game_hooks.h"

namespace orbelia {

class Game;
struct ButtonState;

// Ten bytes that capture the panel for the undo step and the saved game.
using BonusSlots = std::array<uint8_t, 11>;  // slots 1..10

class BonusPanel : public GameHooks {
 public:
  // Hooks the panel does not handle (score tables, messages) go on to `next` when given.
  explicit BonusPanel(Game& game, GameHooks* next = nullptr);

  // Hooks of the rules.
  void AwardBonus(uint8_t ballCount) override;
  void ResetBonuses() override;
  void ZapiszCofnij() override;  // record the undo snapshot
  void BombClick() override;     // the armed bomb goes off at the clicked cell
  void DeleteBallClick() override;
  void Kursor_Na_Wynik() override;
  void Zapisz_Wynik() override;
  void PokazListe() override;
  void MoveListCursorToLastRow() override;
  bool OnlineListShowing() override;
  std::string Message(int number) override;

  BonusSlots Slots() const;

  // A mouse press on a bonus button (sounds), then the click as the button delivers it.
  void MouseDown(const std::string& button);
  void Bonus1Click();
  void Bonus2Click();
  void Bonus3Click();
  void Bonus4Click();
  void Bonus5Click();
  void Bonus6Click();
  void Bonus7Click();
  void Bonus8Click();
  void Bonus9Click();
  void BonusBombaClick();
  void SuperBonusClick();

  void TimerBonusX3Timer();
  void TimerBonusOOOOTimer();
  void TimerBonusBlackTimer();

  // Starts of the timed bonuses.
  void StartX3();
  void StartFourBalls();
  void StartBlackBall();

  void ZmienBonusBomba(int32_t d);  // change the bomb counter
  bool BonusBombaWybKolor();        // draw the bomb colour; false when no colour is on the board
  void UstawBonusBomba();           // close the offers, disarm
  void BonusLosowy();               // the random draw

  static std::string CountdownCaption(int seconds);  // "(m:ss)"
  static std::string FourBallCaption(int seconds);   // "(00:ss)"

 private:
  bool Offered(const ButtonState& b) const;
  bool Purchase(ButtonState& b);
  bool BallTravelling() const;
  void GiveColourRemoval();
  void GiveDeletions();
  void Salvo(bool columns);
  void ClearPanel();
  void DropHeldBonuses();
  void DropBombAndChance();
  void StopCountdowns();
  void ExtraBatches();
  void EndBlackBall();
  int VanishSize() const;

  Game& game_;
  GameHooks* next_;
};

}  // namespace orbelia
