/*
 * Joins the parts to one session: the score list is built before the roster it asks for names, so
 * that link is plugged in afterwards.
 */
#include "players/players.h"

#include "session/game_session.h"

namespace orbelia {

Players::Players(GameSession& session, UserStore& store, LookChoice* look)
    : session_(session),
      look_(look ? *look : ownLook_),
      scores_(session.game(), store, trouble_),
      games_(session, store, scores_, look_),
      roster_(session, store, trouble_, scores_, games_, nullptr) {
  scores_.PlugPlayers(&roster_);
  session_.PlugScoreTables(&scores_);
}

Players::~Players() {
  // The session outlives the score list and must not keep pointing at it.
  session_.PlugScoreTables(nullptr);
}

}  // namespace orbelia
