// The named players' saved games: ZapiszUsera writes the current game into the player's key,
// WczytajUsera puts a player's table, look and saved game back (or sets up a new player). The
// game itself goes through the session as one value; this class keeps its stored form: the
// values of the player's key, with the level (ColorCount) and the chosen skin and ball set by
// name (UserSkinName, UserBallsName) beside the positions older stores hold.
#pragma once

#include "session/saved_game.h"

namespace orbelia {

class GameSession;
class LookChoice;
class ScoreList;
class StoreKey;
class UserStore;

class SavedGames {
 public:
  // Everything must outlive this object.
  SavedGames(GameSession& session, UserStore& store, ScoreList& scores, LookChoice& look);

  // Saves the game of `slot`; nothing for the guest. Stops the game's timers; the next load
  // starts those the saved game asks for. Throws StoreError when the store refuses.
  void ZapiszUsera(int slot);
  // Loads the player of slot 1..4, or sets the player up as new when the slot's key is missing.
  // A player whose last save the store refused goes on with the game the save was given.
  void WczytajUsera(int slot);
  // A save made inside the caller's transaction is in the file now that it has committed.
  void SaveKept() { unsavedSlot_ = 0; }
  // The last load found the saved game damaged (its checksum did not match).
  bool lastLoadDamaged() const { return lastLoadDamaged_; }

 private:
  void NewPlayer(int slot);
  void RestoreLook(StoreKey& key);

  GameSession& session_;
  UserStore& store_;
  ScoreList& scores_;
  LookChoice& look_;
  int defaultSkin_ = 0;
  bool lastLoadDamaged_ = false;
  // The slot whose last save has not reached the file (0: none), and the game it was given:
  // newer than what the store holds for that player.
  int unsavedSlot_ = 0;
  SavedGame unsavedGame_;
};

}  // namespace orbelia
