// What the rules of a move hand to the bonus panel. Without a panel plugged into the game no
// bonus is earned and no undo step is kept (the Kids level needs none).
#pragma once

#include <cstdint>

namespace orbelia {

class BonusRules {
 public:
  virtual ~BonusRules() = default;
  // The award for a strike of `ballCount` balls.
  virtual void AwardBonus(uint8_t /*ballCount*/) {}
  // A new game empties the panel.
  virtual void ResetBonuses() {}
  // ZapiszCofnij (save undo): record the snapshot before a move.
  virtual void ZapiszCofnij() {}
  // Board clicks taken by an armed bonus (GameState::BombArmed, GameState::DeletionArmed).
  virtual void BombClick() {}
  virtual void DeleteBallClick() {}
};

}  // namespace orbelia
