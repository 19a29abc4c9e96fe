// What the rules hand to the player's high-score tables and the score list beside the board.
// Nothing is recorded or shown until a store of tables is plugged into the game.
#pragma once

namespace orbelia {

class ScoreTables {
 public:
  virtual ~ScoreTables() = default;
  // Kursor_Na_Wynik (cursor on result): move the list's highlight to the current score and
  // decide ScoreQualifies.
  virtual void Kursor_Na_Wynik() {}
  // Zapisz_Wynik (save result): enter the finished game into the player's table.
  virtual void Zapisz_Wynik() {}
  // PokazListe (show list): draw the score list anew.
  virtual void PokazListe() {}
  virtual void MoveListCursorToLastRow() {}
  virtual bool OnlineListShowing() { return false; }
};

}  // namespace orbelia
