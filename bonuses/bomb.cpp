// The bomb: its counter, arming with a colour drawn from the board, the offers it pays for,
// and the blast along the cross through the clicked cell.
#include <algorithm>

#include "bonuses/bonus_panel.h"
#include "engine/game.h"
#include "engine/long_effect.h"

namespace orbelia {

namespace {

struct Offer {
  ButtonState GameState::*button;
  Cursor BonusPanelCursors::*cursor;
  int price;
  Cursor closedCursor;  // the cursor an offered button gets back when the offers close
};

// In the order offers are made; GameState::Offers has bit i set while offer i is open.
using GS = GameState;
using PC = BonusPanelCursors;
constexpr Offer kOffers[] = {
    {&GS::Bonus2, &PC::Bonus2, 10, Cursor::crHandPoint},
    {&GS::Bonus3, &PC::Bonus3, 11, Cursor::crHandPoint},
    {&GS::Bonus9, &PC::Bonus9, 12, Cursor::crHandPoint},
    {&GS::Bonus7, &PC::Bonus7, 13, Cursor::crHandPoint},
    {&GS::Bonus5, &PC::Bonus5, 14, Cursor::crHandPoint},
    {&GS::Bonus4, &PC::Bonus4, 15, Cursor::crNo},
    {&GS::Bonus6, &PC::Bonus6, 16, Cursor::crNo},
    {&GS::Bonus8, &PC::Bonus8, 17, Cursor::crNo},
};

uint8_t OfferBit(const Offer& o) {
  return static_cast<uint8_t>(1u << (&o - kOffers));
}

// One offer is withdrawn: the button goes back to what it was before the bomb was armed.
void CloseOffer(GameState& s, GameView& v, const Offer& o) {
  ButtonState& b = s.*o.button;
  v.PanelCursors.*o.cursor = o.closedCursor;
  b.enabled = false;
  s.Offers &= static_cast<uint8_t>(~OfferBit(o));
  // The offer's picture goes with the offer.
  if (o.button == &GameState::Bonus7) s.ImageBonus7.visible = false;
}

// The board's cursor once the bomb is down: the eraser's crosshair while that is armed.
Cursor DisarmedBoardCursor(const GameState& s) {
  return s.DeletionArmed ? Cursor::crCross : Cursor::crHandPoint;
}

}  // namespace

void BonusPanel::ZmienBonusBomba(int32_t d) {
  SetBombCounter(game_.state.BonusBomba.Tag + d);
}

// Every change of the counter comes here: the button shows it, and an offer the counter can no
// longer pay for is withdrawn at once, so that an enabled button is never sold below its price.
void BonusPanel::SetBombCounter(int32_t value) {
  GameState& s = game_.state;
  ButtonState& bomb = s.BonusBomba;
  bomb.Tag = value;
  bomb.enabled = value != 0;
  for (const Offer& o : kOffers)
    if ((s.Offers & OfferBit(o)) && value < o.price) CloseOffer(s, game_.view, o);
}

bool BonusPanel::BonusBombaWybKolor() {
  GameState& s = game_.state;
  const int colors = s.ColorCount;
  int c = game_.random().Uniform(1, colors);
  // Only colours on the board: try each once, starting from the one drawn.
  bool found = false;
  for (int tries = 0; tries < colors && !found; ++tries) {
    for (int i = 1; i <= kCellCount && !found; ++i) found = s.BoardGrid[i].color == c;
    if (!found) c = c % colors + 1;
  }
  if (!found) return false;
  s.BBWybKolor.Tag = c;
  s.ImageBonusBomba.Tag = c;
  s.ImageBonusBomba.visible = true;
  return true;
}

// The button is held down while the bomb is armed.
void BonusPanel::BonusBombaClick() {
  if (EffectRunning()) return;
  GameState& s = game_.state;
  if (s.BombArmed) {
    // Clicked while armed: a new colour for one point, as long as one remains afterwards.
    if (s.BonusBomba.Tag > 1) {
      const int before = s.BBWybKolor.Tag;
      if (BonusBombaWybKolor()) {
        ZmienBonusBomba(-1);
      } else {
        s.BBWybKolor.Tag = before;
      }
    }
    s.BonusBomba.down = true;
    return;
  }
  // Arming needs a ball to aim at.
  if (!BonusBombaWybKolor()) {
    s.BonusBomba.down = false;
    game_.PlaySound("Sounderror");
    return;
  }
  s.BombArmed = true;
  s.BonusBomba.down = true;
  game_.view.BoardCursor = Cursor::crSizeAll;
  for (const Offer& o : kOffers) {
    ButtonState& b = s.*o.button;
    if (s.BonusBomba.Tag >= o.price && !b.enabled) {
      b.enabled = true;
      game_.view.PanelCursors.*o.cursor = Cursor::crSizeAll;
      s.Offers |= OfferBit(o);
      if (o.button == &GameState::Bonus7) {
        s.ImageBonus7.Tag = 0;
        s.ImageBonus7.visible = true;
      }
    }
  }
}

void BonusPanel::UstawBonusBomba() {
  GameState& s = game_.state;
  s.ImageBonusBomba.visible = false;
  for (const Offer& o : kOffers)
    if (s.Offers & OfferBit(o)) CloseOffer(s, game_.view, o);
  game_.view.BoardCursor = DisarmedBoardCursor(s);
  s.BombArmed = false;
  s.BonusBomba.down = false;
}

// A bonus given while its button is on offer (a strike earns it while the bomb is armed) is
// held: the offer is taken off and leaves the button enabled when the others close.
void BonusPanel::Give(ButtonState& b) {
  GameState& s = game_.state;
  b.enabled = true;
  for (const Offer& o : kOffers) {
    if (&(s.*o.button) != &b || !(s.Offers & OfferBit(o))) continue;
    s.Offers &= static_cast<uint8_t>(~OfferBit(o));
    game_.view.PanelCursors.*o.cursor = Cursor::crHandPoint;
  }
}

bool BonusPanel::Offered(const ButtonState& b) const {
  const GameState& s = game_.state;
  for (const Offer& o : kOffers)
    if (&(s.*o.button) == &b) return (s.Offers & OfferBit(o)) != 0;
  return false;
}

bool BonusPanel::Purchase(ButtonState& b) {
  GameState& s = game_.state;
  const Offer* offer = nullptr;
  for (const Offer& o : kOffers)
    if (&(s.*o.button) == &b && (s.Offers & OfferBit(o))) offer = &o;
  if (!offer) return false;
  // The price is paid from the counter as it stands at the click.
  if (s.BonusBomba.Tag < offer->price) {
    CloseOffer(s, game_.view, *offer);
    game_.PlaySound("Sounderror");
    return true;
  }
  UstawBonusBomba();
  b.enabled = true;
  if (&b == &s.Bonus3) b.Tag = 1;
  if (&b == &s.Bonus7) GiveColourRemoval();
  if (&b == &s.Bonus5) GiveDeletions();
  if (&b == &s.Bonus4) StartX3();
  if (&b == &s.Bonus6) StartFourBalls();
  if (&b == &s.Bonus8) StartBlackBall();
  ZmienBonusBomba(-offer->price);
  return true;
}

void BonusPanel::BombClick() {
  GameState& s = game_.state;
  if (!OnBoard(s.ClickedCell.col, s.ClickedCell.row)) return;
  const int k = CellIndex(s.ClickedCell.col, s.ClickedCell.row);
  const int r0 = (k - 1) / kBoardSide;
  const int col = k - kBoardSide * r0;
  const int row = r0 + 1;
  const int bombColor = s.BBWybKolor.Tag;
  auto strikable = [&](int c, int r) {
    const int color = s.cell(c, r).color;
    return color == 0 || color == bombColor;
  };
  auto strike = [&](int c, int r) {
    BoardCell& cell = s.cell(c, r);
    cell.targetX = 1000;
    cell.vanishSize = VanishSize();
  };

  // The blast lets events run between its steps; a new game begun meanwhile (the Training clock
  // ran out) owns the board, and the blast's points are not for it.
  LongEffect effect(game_);
  if (s.KulkaAnim.Tag == k) s.KulkaAnim.visible = false;
  s.BombArmed = false;
  s.BonusBomba.down = false;
  if (strikable(col, row)) {
    BoardCell& centre = s.cell(col, row);
    centre.color = 0;
    s.ColorGrid[col][row] = 0;
    centre.vanishSize = VanishSize();
    centre.targetX = 1000;
    centre.selected = 0;
  }
  game_.PlaySound("SoundGunShot");
  game_.DXTimerTimer();
  UstawBonusBomba();

  int reach = std::max(r0, col);
  if (reach < 5) reach = 10 - reach;
  reach -= 1;
  reach = std::max(0, std::min(reach, s.BonusBomba.Tag));
  for (int step = 1; step <= reach; ++step) {
    if (col + step <= 9 && strikable(col + step, row)) strike(col + step, row);
    if (col - step >= 1 && strikable(col - step, row)) strike(col - step, row);
    if (row + step <= 9 && strikable(col, row + step)) strike(col, row + step);
    if (row - step >= 1 && strikable(col, row - step)) strike(col, row - step);
    game_.DXTimerTimer();
    ZmienBonusBomba(-1);
    if (!effect.Pump()) return;
    game_.PlaySound("SoundGunShot");
    game_.DXTimerTimer();
  }

  s.TimerZnik.enabled = true;
  s.Bonus1.enabled = false;
  SetChance(1);
  if (s.KulkaAnim.visible && s.SelectedCell >= 1 && s.SelectedCell <= kCellCount) {
    s.BoardGrid[s.SelectedCell].selected = 1;
  }
  game_.ZmienPunkty(reach * 10);
  game_.view.BoardCursor = DisarmedBoardCursor(s);
}

}  // namespace orbelia
