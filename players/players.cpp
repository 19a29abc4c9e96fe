#include "players.h"

#include "game_session.h"

namespace orbelia {

Players::Players(GameSession& session, UserStore& store, LookChoice* look)
    : session_(session),
      scores_(session.game(), store),
      games_(session, store, scores_, look ? *look : ownLook_),
      roster_(session, store, scores_, games_, nullptr) {
  scores_.PlugPlayers(&roster_);
  session_.PlugScoreTables(&scores_);
}

Players::~Players() {
  session_.PlugScoreTables(nullptr);
}

}  // namespace orbelia
