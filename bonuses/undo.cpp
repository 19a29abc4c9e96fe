// The one-step undo: a snapshot of the board, the announced balls, the score and the panel,
// recorded before every move and put back by Bonus9.
#include "bonuses/bonus_panel.h"
#include "engine/board_motion.h"
#include "engine/game.h"

namespace orbelia {

void BonusPanel::ZapiszCofnij() {
  GameState& s = game_.state;
  UndoSnapshot& u = s.Cofnij;
  for (int i = 1; i <= kCellCount; ++i) u.bytes[i] = static_cast<uint8_t>(s.BoardGrid[i].color);
  for (int slot = 1; slot <= 3; ++slot) u.bytes[81 + slot] = static_cast<uint8_t>(s.KNew(slot).Tag);
  u.score = s.score();
  const BonusSlots slots = Slots();
  for (int i = 1; i <= 10; ++i) u.bytes[84 + i] = slots[i];
}

void BonusPanel::Bonus9Click() {
  if (EffectRunning()) return;
  GameState& s = game_.state;
  if (Purchase(s.Bonus9)) return;
  // Putting the board back under a travelling ball would break its route: wait for it.
  if (BallTravelling(s)) return;
  const UndoSnapshot& u = s.Cofnij;
  s.Bonus9.enabled = false;
  for (int i = 1; i <= kCellCount; ++i) {
    BoardCell& cell = s.BoardGrid[i];
    cell.color = u.bytes[i];
    // Balls still vanishing from the move taken back come back whole.
    cell.marked = 0;
    cell.vanishSize = 0;
    cell.selected = 0;
  }
  s.TimerZnik.enabled = false;
  s.KulkaAnim.visible = false;
  game_.Uzup_Tab();
  for (int slot = 1; slot <= 3; ++slot) {
    s.KNew(slot).Tag = u.bytes[81 + slot];
    game_.view.AnnouncedPicture(slot) = u.bytes[81 + slot];
  }
  game_.SetScore(u.score);
  game_.scores().Kursor_Na_Wynik();

  // The undo empties the bomb counter: an armed bomb goes down and its offers close before
  // the panel comes back from the snapshot, so that nothing restored stays on offer.
  UstawBonusBomba();
  DropBombAndChance();
  DropHeldBonuses();
  s.Bonus8.enabled = false;
  s.LBonus8.visible = false;

  BonusSlots held{};
  for (int i = 1; i <= 10; ++i) held[i] = u.bytes[84 + i];
  GiveBackHeld(held);
  auto restoreTimer = [](uint8_t seconds, TimerState& timer, ButtonState& button,
                         ShownState& label) {
    if (seconds > 0) {
      timer.Tag = seconds;
      timer.enabled = true;
      button.enabled = true;
      label.visible = true;
    } else {
      timer.enabled = false;
    }
  };
  restoreTimer(held[7], s.TimerBonusX3, s.Bonus4, s.LBonus4);
  restoreTimer(held[8], s.TimerBonusOOOO, s.Bonus6, s.LBonus6);
  restoreTimer(held[9], s.TimerBonusBlack, s.Bonus8, s.LBonus8);
}

}  // namespace orbelia
