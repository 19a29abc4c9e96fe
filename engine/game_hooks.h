// Points where the rules hand over to the score tables and the bonus panel. Every hook does
// nothing until the subsystem behind it is plugged in.
#pragma once

#include <cstdint>
#include <string>

namespace orbelia {

class GameHooks {
 public:
  virtual ~GameHooks() = default;
  // Score tables: update the list cursor and ScoreQualifies; record a finished game.
  virtual void Kursor_Na_Wynik() {}
  virtual void Zapisz_Wynik() {}
  virtual void PokazListe() {}
  virtual void MoveListCursorToLastRow() {}
  virtual bool OnlineListShowing() { return false; }
  // Bonus panel: the award rule, the reset at a new game, the undo snapshot.
  virtual void AwardBonus(uint8_t /*ballCount*/) {}
  virtual void ResetBonuses() {}
  virtual void ZapiszCofnij() {}
  // Board clicks taken by an armed bonus.
  virtual void BombClick() {}
  virtual void DeleteBallClick() {}
  // Numbered texts of the skin's message list.
  virtual std::string Message(int number) {
    return number == 1 ? "Gratulacje!" : number == 2 ? "Czas" : std::string();
  }
};

}  // namespace orbelia
