// What the rules hand to the player's high-score tables and the score list beside the board.
// Nothing is recorded or shown until a store of tables is plugged into the game.
#pragma once

#include <cstdint>

namespace orbelia {

class ScoreTables {
 public:
  virtual ~ScoreTables() = default;
  // Kursor_Na_Wynik (cursor on result): move the list's highlight to the current score and
  // decide ScoreQualifies.
  virtual void Kursor_Na_Wynik() {}
  // Zapisz_Wynik (save result): enter the finished game into the player's table.
  virtual void Zapisz_Wynik() {}
  // What the end-of-game card tells: the row the last Zapisz_Wynik entered the result in (0 when
  // it entered none), and the best result the player's table holds.
  virtual int RecordedRow() const { return 0; }
  virtual int32_t BestResult() const { return 0; }
  // PokazListe (show list): draw the score list anew.
  virtual void PokazListe() {}
  virtual void MoveListCursorToLastRow() {}
  virtual bool OnlineListShowing() { return false; }
};

}  // namespace orbelia
