// The bonus panel's rules: the award for large strikes, the reset at a new game, the random
// draw, the timed and colour bonuses, the bomb and the one-step undo. All state lives in the
// game's control mirrors (GameState); this class only changes it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bonus_rules.h"

namespace orbelia {

class Game;
struct ButtonState;
struct GameState;
enum class ButtonStyle;

// Ten bytes that capture the panel for the undo step and the saved game.
using BonusSlots = std::array<uint8_t, 11>;  // slots 1..10

// How long the timed bonuses run, in seconds.
inline constexpr int kX3Seconds = 180;         // points x3
inline constexpr int kFourBallSeconds = 30;    // four balls make a line
inline constexpr int kBlackBallSeconds = 180;  // the black joker

// A bonus button's style follows the rules' state: the bomb is a speed button (held down while
// armed), and the eraser lies flat while it is armed.
ButtonStyle BonusButtonStyle(const GameState& s, std::string_view button);

// The game session plugs the panel into the game (Game::PlugBonusRules); the panel itself
// plugs nothing.
class BonusPanel : public BonusRules {
 public:
  explicit BonusPanel(Game& game);

  // What the rules of a move hand over.
  void AwardBonus(uint8_t ballCount) override;
  void ResetBonuses() override;
  void ZapiszCofnij() override;  // "save undo": record the snapshot
  void BombClick() override;     // the armed bomb goes off at the clicked cell
  void DeleteBallClick() override;

  BonusSlots Slots() const;
  // Whether a panel could have held these slots: flags 0 or 1, the two-moves bonus in one of
  // its states, a colour the levels have, countdowns no longer than their bonus runs.
  static bool SlotsInReach(const BonusSlots& slots);
  // Gives back the bonuses a saved game held, countdowns running; a reset panel is assumed.
  void RestoreSaved(const BonusSlots& slots);

  // Whether the armed bomb offers this bonus button for sale.
  bool Offered(const ButtonState& b) const;

  // The clicks of the panel's buttons. Each waits, doing nothing, while a long effect runs: the
  // board and the panel are in the middle of one of its steps.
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

  void TimerBonusX3Timer();     // a second of points x3
  void TimerBonusOOOOTimer();   // a second of four-ball lines ("OOOO")
  void TimerBonusBlackTimer();  // a second of the black joker

  // Starts of the timed bonuses.
  void StartX3();
  void StartFourBalls();
  void StartBlackBall();

  void ZmienBonusBomba(int32_t d);  // "change bomb bonus": the bomb counter
  bool BonusBombaWybKolor();        // "bomb: choose colour"; false when no colour is on the board
  void UstawBonusBomba();           // "set bomb bonus": close the offers, disarm
  void BonusLosowy();               // "random bonus": the draw

  // The name a bonus button goes by in the floating text of an earned bonus.
  std::string EarnedName(std::string_view button) const;
  // What a bonus button's caption shows: the random bonus its chance or its clock (as the rules
  // last wrote it into the view), the bomb its counter, every other button its name.
  std::string Caption(std::string_view button) const;
  // A skin's name for a bonus button: its caption and the name the floating texts use. False
  // for a button that shows no name of its own (the bomb shows its counter).
  bool SetName(std::string_view button, std::string name);

  static std::string CountdownCaption(int seconds);  // "(m:ss)"
  static std::string FourBallCaption(int seconds);   // "(00:ss)"

 private:
  bool EffectRunning() const;
  // Shows the player the bonuses a strike has just earned: the buttons glow, the names float.
  void ShowEarned(const std::vector<std::string_view>& buttons);
  bool Purchase(ButtonState& b);
  void Give(ButtonState& b);           // the bonus is held from now on, no longer on offer
  void SetBombCounter(int32_t value);  // the counter, and the offers it can still pay for
  void SetChance(int level);  // the random bonus's odds and the question marks showing them
  void GiveColourRemoval();
  void GiveDeletions();
  void Salvo(bool columns);
  void ClearPanel();
  // The held bonuses of `slots` given back; the countdowns and the undo are the callers'.
  void GiveBackHeld(const BonusSlots& slots);
  void DropHeldBonuses();
  void DropBombAndChance();
  void StopCountdowns();
  void ExtraBatches();
  void EndBlackBall();
  int VanishSize() const;

  Game& game_;
  // The buttons' names, built in until a skin gives its own; the two countdowns show pictures.
  std::map<std::string, std::string, std::less<>> names_ = {{"Bonus2", "Inne Kolory"},
                                                            {"Bonus3", "Dwa Ruchy"},
                                                            {"Bonus4", ""},
                                                            {"Bonus5", "Skasuj x0"},
                                                            {"Bonus6", ""},
                                                            {"Bonus7", "Usuń"},
                                                            {"Bonus8", "Czarna"},
                                                            {"Bonus9", "Cofnij Ruch"},
                                                            {"SuperBonus", "Super Bonus !!!"}};
};

}  // namespace orbelia
