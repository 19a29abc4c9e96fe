// The one-step undo: a snapshot of the board, the announced balls, the score and the panel,
// recorded before every move and put back by Bonus9.
#include "board_motion.h"
#include "bonus_panel.h"
#include "game.h"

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
    s.KNew(slot).glyph = u.bytes[81 + slot];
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

  const uint8_t* slot = &u.bytes[84];  // slot[1..10]
  if (slot[1] == 1) s.Bonus1.enabled = true;
  if (slot[2] == 1) s.Bonus2.enabled = true;
  if (slot[3] > 0) {
    s.Bonus3.enabled = true;
    s.Bonus3.Tag = slot[3];
  }
  if (slot[5] > 0) {
    s.Bonus7.Tag = slot[5];
    s.ImageBonus7.Tag = slot[5];
    s.ImageBonus7.visible = true;
    s.Bonus7.enabled = true;
  }
  if (slot[6] > 0) {
    s.Bonus5.Tag = slot[6];
    s.LBonus5.caption = "x" + std::to_string(slot[6]);
    s.Bonus5.enabled = true;
    s.LBonus5.visible = true;
  }
  auto restoreTimer = [](uint8_t seconds, TimerState& timer, ButtonState& button,
                         LabelState& label) {
    if (seconds > 0) {
      timer.Tag = seconds;
      timer.enabled = true;
      button.enabled = true;
      label.visible = true;
    } else {
      timer.enabled = false;
    }
  };
  restoreTimer(slot[7], s.TimerBonusX3, s.Bonus4, s.LBonus4);
  restoreTimer(slot[8], s.TimerBonusOOOO, s.Bonus6, s.LBonus6);
  restoreTimer(slot[9], s.TimerBonusBlack, s.Bonus8, s.LBonus8);
  if (slot[10] == 1) s.SuperBonus.enabled = true;
}

}  // namespace orbelia
