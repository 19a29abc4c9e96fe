/*
 * Ties a stretch of work to the GameNumber seen at construction, so Pump can report that events
 * changed the game meanwhile.
 */
#include "engine/long_effect.h"

#include "engine/game.h"

namespace orbelia {

LongEffect::LongEffect(Game& game) : game_(game), gameNumber_(game.state.GameNumber) {
  game_.EnterLongEffect();
}

LongEffect::~LongEffect() {
  game_.LeaveLongEffect();
}

bool LongEffect::Live() const {
  return game_.state.GameNumber == gameNumber_;
}

bool LongEffect::Pump() {
  game_.effects().ProcessMessages();
  return Live();
}

}  // namespace orbelia
