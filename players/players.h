// The players subsystem as one piece: the score list, the saved games and the player roster,
// wired to one game session and one store. The program and the headless driver each make one.
#pragma once

#include "players/look_choice.h"
#include "players/player_roster.h"
#include "players/saved_games.h"
#include "players/score_list.h"
#include "players/store_trouble.h"

namespace orbelia {

class Players {
 public:
  // Plugs the score list into the session. The session and the store must outlive this object;
  // `look` may be null (the choice is then kept here).
  Players(GameSession& session, UserStore& store, LookChoice* look = nullptr);
  ~Players();
  Players(const Players&) = delete;
  Players& operator=(const Players&) = delete;

  ScoreList& scores() { return scores_; }
  SavedGames& games() { return games_; }
  PlayerRoster& roster() { return roster_; }
  LookChoice& look() { return look_; }
  // What the store refused in this run, for the player to hear of once.
  StoreTrouble& trouble() { return trouble_; }

 private:
  GameSession& session_;
  StoreTrouble trouble_;
  LookChoice ownLook_;
  LookChoice& look_;
  ScoreList scores_;
  SavedGames games_;
  PlayerRoster roster_;
};

}  // namespace orbelia
