/*
 * Gives out, counts down and spends the panel's bonuses by changing the game's shared state and
 * the captions and cursors of its view. A strike enters through AwardBonus, which enables buttons,
 * and a click handler later uses up what its button holds. Three bonuses run by the second
 * instead: a Start method fills the timer's Tag, and the matching timer handler lowers it until
 * the bonus ends. Handlers for bonuses the bomb can sell pass the click to Purchase before using
 * anything held. Slots packs the panel into bytes, and RestoreSaved puts them back, which needs
 * ResetBonuses to have run first.
 */
#include "bonuses/bonus_panel.h"

#include <cmath>

#include "engine/board_motion.h"
#include "engine/game.h"

namespace orbelia {

namespace {
std::string TwoDigits(int v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}
}  // namespace

// Only a reference is kept, so the game must outlive the panel.
BonusPanel::BonusPanel(Game& game) : game_(game) {}

ButtonStyle BonusButtonStyle(const GameState& s, std::string_view button) {
  if (button == "BonusBomba") return ButtonStyle::btSpeed;
  if (button == "Bonus5" && s.DeletionArmed) return ButtonStyle::btFlat;
  return ButtonStyle::btNormal;
}

bool BonusPanel::EffectRunning() const {
  return game_.InLongEffect();
}

void BonusPanel::SetChance(int level) {
  game_.state.ChanceLevel = level;
  game_.view.PanelCaptions.Bonus1 = std::string(static_cast<size_t>(level), '?');
}

// Only the seconds are padded: 125 gives "(2:05)".
std::string BonusPanel::CountdownCaption(int t) {
  return "(" + std::to_string(t / 60) + ":" + TwoDigits(t % 60) + ")";
}
// Nothing is carried into minutes, so this suits counts below 60; 9 gives "(00:09)".
std::string BonusPanel::FourBallCaption(int t) {
  return "(00:" + TwoDigits(t) + ")";
}

int BonusPanel::VanishSize() const {
  return static_cast<int>(std::lround(game_.view.CellSize * 0.9));
}

// Sizes 6 to 14 each match one step of the ladder, and from 15 the steps add up: 15 earns Bonus1,
// Bonus2 and Bonus8, 16 adds Bonus3, Bonus9 and Bonus7, 17 adds Bonus5, 18 adds Bonus4. Bonus6
// comes from exactly 13. From 19 on, SuperBonus alone is given, and below 6 nothing is.
void BonusPanel::AwardBonus(uint8_t n) {
  GameState& s = game_.state;
  // With three colours or fewer a strike earns nothing, whatever its size.
  if (s.ColorCount <= 3) return;
  if (n >= 19) {
    s.SuperBonus.enabled = true;
    game_.PlaySound("SoundBonus");
    ShowEarned({"SuperBonus"});
    return;
  }
  std::vector<std::string_view> earned;
  if (n == 6 || n >= 15) {
    // Bonus1 cannot be held twice: earning it again gives the bomb a point and raises the chance
    // level, up to 3.
    if (s.Bonus1.enabled) {
      ZmienBonusBomba(1);
      earned.push_back("BonusBomba");
      // On the Training level the caption is the clock; the next second writes it again.
      if (s.ChanceLevel < 3) {
        ++s.ChanceLevel;
        game_.view.PanelCaptions.MarkRaisedChance();
      }
    }
    s.Bonus1.enabled = true;
    earned.push_back("Bonus1");
  }
  if (n == 7 || n >= 15) {
    Give(s.Bonus2);
    earned.push_back("Bonus2");
  }
  if (n == 8 || n >= 16) {
    Give(s.Bonus3);
    s.Bonus3.Tag = 1;
    earned.push_back("Bonus3");
  }
  if (n == 9 || n >= 16) {
    Give(s.Bonus9);
    earned.push_back("Bonus9");
  }
  if (n == 10 || n >= 16) {
    GiveColourRemoval();
    earned.push_back("Bonus7");
  }
  if (n == 11 || n >= 17) {
    GiveDeletions();
    earned.push_back("Bonus5");
  }
  if (n == 12 || n >= 18) {
    StartX3();
    earned.push_back("Bonus4");
  }
  if (n == 13) {
    StartFourBalls();
    earned.push_back("Bonus6");
  }
  if (n >= 14) {
    StartBlackBall();
    earned.push_back("Bonus8");
  }
  if (!earned.empty()) ShowEarned(earned);
}

// The colour is drawn without looking at the board, unlike the bomb's, so it may have no ball
// there. A later award replaces the colour held. The image is set before Give takes Bonus7 off
// offer; once it is off, closing the other offers no longer hides the picture.
void BonusPanel::GiveColourRemoval() {
  GameState& s = game_.state;
  const int c = game_.random().Uniform(1, s.ColorCount);
  s.ImageBonus7.Tag = c;
  s.ImageBonus7.visible = true;
  s.Bonus7.Tag = c;
  Give(s.Bonus7);
}

// Deletions pile up: with 2 left, an award makes 5 and the label reads "x5".
void BonusPanel::GiveDeletions() {
  GameState& s = game_.state;
  s.Bonus5.Tag += 3;
  game_.view.PanelCaptions.LBonus5 = "x" + std::to_string(s.Bonus5.Tag);
  Give(s.Bonus5);
  s.LBonus5.visible = true;
}

// What every clearing of the panel drops: the bonuses held by a button alone (the two
// countdowns' buttons and labels included; their timers are each caller's concern).
void BonusPanel::DropHeldBonuses() {
  GameState& s = game_.state;
  s.Bonus2.enabled = false;
  s.Bonus3.Tag = 0;
  s.Bonus3.enabled = false;
  s.Bonus9.enabled = false;
  s.Bonus4.enabled = false;
  s.LBonus4.visible = false;
  s.Bonus6.enabled = false;
  s.LBonus6.visible = false;
  s.Bonus5.enabled = false;
  s.LBonus5.visible = false;
  // An eraser still armed is not disarmed here; the zero is what makes DeleteBallClick disarm it
  // without deleting a ball.
  s.Bonus5.Tag = 0;
  s.ImageBonus7.visible = false;
  s.Bonus7.Tag = 0;
  s.Bonus7.enabled = false;
  s.SuperBonus.enabled = false;
}

// Every offer costs at least 10, so a counter of zero closes all that are open. The bomb itself
// stays armed if it was; disarming is left to UstawBonusBomba.
void BonusPanel::DropBombAndChance() {
  GameState& s = game_.state;
  SetBombCounter(0);
  s.Bonus1.enabled = false;
  SetChance(1);
}

void BonusPanel::StopCountdowns() {
  GameState& s = game_.state;
  s.TimerBonusX3.enabled = false;
  s.TimerBonusX3.Tag = 0;
  s.TimerBonusOOOO.enabled = false;
  s.TimerBonusOOOO.Tag = 0;
}

void BonusPanel::ResetBonuses() {
  GameState& s = game_.state;
  // A bomb armed in the old game is not the new game's: left armed, the first board click would
  // set off a blast with an empty counter, and its offers would sell bonuses the counter cannot
  // pay for.
  UstawBonusBomba();
  DropBombAndChance();
  DropHeldBonuses();
  StopCountdowns();
  // StartBlackBall returns early while this timer is enabled, so left on it would keep the next
  // black joker from getting its button and label. EndBlackBall is not used, because it would also
  // mark balls and start TimerZnik on the board.
  s.TimerBonusBlack.enabled = false;
  s.Bonus8.enabled = false;
  s.LBonus8.visible = false;
  game_.view.EarnedBonus = {};
}

// Zero means the bonus is not held. The slot order differs from the button numbers: Bonus9 sits in
// slot 4, Bonus7 in 5 and Bonus5 in 6.
BonusSlots BonusPanel::Slots() const {
  const GameState& s = game_.state;
  BonusSlots slots{};
  auto low = [](int v) { return static_cast<uint8_t>(v & 0xFF); };
  slots[1] = s.Bonus1.enabled ? 1 : 0;
  slots[2] = s.Bonus2.enabled ? 1 : 0;
  slots[3] = s.Bonus3.enabled ? low(s.Bonus3.Tag) : 0;
  slots[4] = s.Bonus9.enabled ? 1 : 0;
  slots[5] = s.Bonus7.enabled ? low(s.Bonus7.Tag) : 0;
  // The button is off while the eraser is armed, but its deletions are still held and must be
  // counted.
  slots[6] = s.Bonus5.enabled || s.DeletionArmed ? low(s.Bonus5.Tag) : 0;
  slots[7] = s.Bonus4.enabled ? low(s.TimerBonusX3.Tag) : 0;
  slots[8] = s.Bonus6.enabled ? low(s.TimerBonusOOOO.Tag) : 0;
  slots[9] = s.Bonus8.enabled ? low(s.TimerBonusBlack.Tag) : 0;
  slots[10] = s.SuperBonus.enabled ? 1 : 0;
  return slots;
}

bool BonusPanel::SlotsInReach(const BonusSlots& d) {
  const auto flag = [](uint8_t v) { return v <= 1; };
  const bool twoMoves =
      d[3] == 0 || d[3] == kTwoMovesHeld || d[3] == kTwoMovesSkipTwo || d[3] == kTwoMovesSkipOne;
  // Slot 6, the deletions held, grows by three with each award: any count is possible.
  return flag(d[1]) && flag(d[2]) && twoMoves && flag(d[4]) && d[5] <= kMostColours &&
         d[7] <= kX3Seconds && d[8] <= kFourBallSeconds && d[9] <= kBlackBallSeconds && flag(d[10]);
}

// Slots at zero switch nothing off, hence the need for a reset panel.
void BonusPanel::GiveBackHeld(const BonusSlots& d) {
  GameState& s = game_.state;
  if (d[1] == 1) s.Bonus1.enabled = true;
  if (d[2] == 1) s.Bonus2.enabled = true;
  if (d[3] > 0) {
    s.Bonus3.enabled = true;
    s.Bonus3.Tag = d[3];
  }
  // The black joker is no colour a removal can take.
  if (d[5] > 0 && d[5] < kBlack) {
    s.Bonus7.Tag = d[5];
    s.ImageBonus7.Tag = d[5];
    s.ImageBonus7.visible = true;
    s.Bonus7.enabled = true;
  }
  if (d[6] > 0) {
    s.Bonus5.Tag = d[6];
    game_.view.PanelCaptions.LBonus5 = "x" + std::to_string(d[6]);
    s.Bonus5.enabled = true;
    s.LBonus5.visible = true;
  }
  if (d[10] == 1) s.SuperBonus.enabled = true;
}

void BonusPanel::RestoreSaved(const BonusSlots& d) {
  GameState& s = game_.state;
  GiveBackHeld(d);
  if (d[4] == 1) s.Bonus9.enabled = true;
  BonusPanelCaptions& shown = game_.view.PanelCaptions;
  // The parts are set directly because the Start methods would put the full time back, and
  // StartBlackBall would also announce black balls. With 95 seconds saved, the caption resumes at
  // "(1:35)".
  const auto countdown = [](int seconds, TimerState& timer, ButtonState& button, ShownState& label,
                            std::string& labelCaption, std::string caption) {
    if (seconds <= 0) return;
    timer.Tag = seconds;
    timer.enabled = true;
    button.enabled = true;
    label.visible = true;
    labelCaption = std::move(caption);
  };
  countdown(d[7], s.TimerBonusX3, s.Bonus4, s.LBonus4, shown.LBonus4, CountdownCaption(d[7]));
  countdown(d[8], s.TimerBonusOOOO, s.Bonus6, s.LBonus6, shown.LBonus6, FourBallCaption(d[8]));
  countdown(d[9], s.TimerBonusBlack, s.Bonus8, s.LBonus8, shown.LBonus8, CountdownCaption(d[9]));
}

// --- timed bonuses ---

void BonusPanel::StartX3() {
  GameState& s = game_.state;
  game_.view.PanelCaptions.LBonus4 = "(3:00)";
  // Starting again refills the clock and adds nothing to it: 40 seconds left become 180, not 220.
  s.TimerBonusX3.Tag = kX3Seconds;
  s.TimerBonusX3.enabled = true;
  Give(s.Bonus4);
  s.LBonus4.visible = true;
}

void BonusPanel::StartFourBalls() {
  GameState& s = game_.state;
  game_.view.PanelCaptions.LBonus6 = "(0:30)";
  s.TimerBonusOOOO.Tag = kFourBallSeconds;
  s.TimerBonusOOOO.enabled = true;
  Give(s.Bonus6);
  s.LBonus6.visible = true;
}

void BonusPanel::StartBlackBall() {
  GameState& s = game_.state;
  game_.view.PanelCaptions.LBonus8 = "(3:00)";
  s.TimerBonusBlack.Tag = kBlackBallSeconds;
  // When the joker is already running, the refilled clock is all it needs; going on would
  // overwrite the announced balls again.
  if (s.TimerBonusBlack.enabled) return;
  s.TimerBonusBlack.enabled = true;
  Give(s.Bonus8);
  s.LBonus8.visible = true;
  game_.SetAnnounced(1, kBlack);
  game_.SetAnnounced(3, kBlack);
}

namespace {
// One second of a points countdown: the bonus ends on the tick that finds one second left.
void TickCountdown(TimerState& timer, ButtonState& button, ShownState& label,
                   std::string& labelCaption, std::string (*caption)(int)) {
  // A start value of 30 reaches 1 after 29 ticks and the 30th ends the bonus, so zero is never
  // shown. Tag stays at 1 afterwards, which is why Slots looks at the button first.
  if (timer.Tag < 2) {
    button.enabled = false;
    label.visible = false;
    timer.enabled = false;
    return;
  }
  --timer.Tag;
  labelCaption = caption(timer.Tag);
}
}  // namespace

void BonusPanel::TimerBonusX3Timer() {
  GameState& s = game_.state;
  TickCountdown(s.TimerBonusX3, s.Bonus4, s.LBonus4, game_.view.PanelCaptions.LBonus4,
                &CountdownCaption);
}

void BonusPanel::TimerBonusOOOOTimer() {
  GameState& s = game_.state;
  TickCountdown(s.TimerBonusOOOO, s.Bonus6, s.LBonus6, game_.view.PanelCaptions.LBonus6,
                &FourBallCaption);
}

void BonusPanel::TimerBonusBlackTimer() {
  GameState& s = game_.state;
  if (s.TimerBonusBlack.Tag < 2) {
    // A black ball on its way would vanish mid-route and leave the board waiting for it
    // forever: the bonus ends once the ball has arrived.
    if (!BallTravelling(s)) EndBlackBall();
    // While the ball travels, the timer stays enabled and Tag stays below 2, so the next tick
    // tries again.
    return;
  }
  --s.TimerBonusBlack.Tag;
  game_.view.PanelCaptions.LBonus8 = CountdownCaption(s.TimerBonusBlack.Tag);
}

// The caller must make sure no ball is travelling, since KulkaAnim is hidden at once.
void BonusPanel::EndBlackBall() {
  GameState& s = game_.state;
  s.Bonus8.enabled = false;
  s.LBonus8.visible = false;
  s.TimerBonusBlack.enabled = false;
  s.KulkaAnim.visible = false;
  for (int i = 1; i <= kCellCount; ++i) {
    if (s.BoardGrid[i].color == kBlack) {
      s.BoardGrid[i].marked = 1;
      s.BoardGrid[i].selected = 0;
    }
  }
  // Takes back the black that StartBlackBall put in these two places, so it is not announced there
  // after the bonus is over.
  game_.SetAnnounced(1, 1);
  game_.SetAnnounced(3, 1);
  s.TimerZnik.enabled = true;
}

// --- bonuses used by a click ---

void BonusPanel::Bonus2Click() {
  if (EffectRunning()) return;
  // True means the click went to the offer, bought or refused, so the same click must not also use
  // the bonus.
  if (Purchase(game_.state.Bonus2)) return;
  game_.Nastepne();
  game_.state.Bonus2.enabled = false;
}

void BonusPanel::Bonus3Click() {
  if (EffectRunning()) return;
  if (Purchase(game_.state.Bonus3)) return;
  game_.state.Bonus3.Tag = kTwoMovesSkipTwo;
  game_.state.Bonus3.enabled = false;
}

// Bonus4, Bonus6 and Bonus8 start running as soon as they are given, so a click matters only while
// they are on offer.
void BonusPanel::Bonus4Click() {
  if (EffectRunning()) return;
  Purchase(game_.state.Bonus4);
}
void BonusPanel::Bonus6Click() {
  if (EffectRunning()) return;
  Purchase(game_.state.Bonus6);
}
void BonusPanel::Bonus8Click() {
  if (EffectRunning()) return;
  Purchase(game_.state.Bonus8);
}

void BonusPanel::Bonus7Click() {
  if (EffectRunning()) return;
  GameState& s = game_.state;
  if (Purchase(s.Bonus7)) return;
  // The board does not change under a travelling ball.
  if (BallTravelling(s)) return;
  const int c = s.Bonus7.Tag;
  int count = 0;
  // Empty cells have colour 0, so without the test on c a removal with no colour would match all
  // of them.
  for (int i = 1; i <= kCellCount && c > 0; ++i) {
    BoardCell& cell = s.BoardGrid[i];
    if (cell.color == c) {
      ++count;
      cell.targetX = 500;
      cell.vanishSize = VanishSize();
    }
  }
  int points = count;
  if (s.TimerBonusX3.enabled) points *= 3;
  if (s.TimerBonusOOOO.enabled) points *= 2;
  // The multipliers stack: 4 balls with both countdowns running give 4 * 3 * 2 * 10 = 240 points.
  points *= 10;
  game_.AddScore(points);
  game_.scores().Kursor_Na_Wynik();
  s.KulkaAnim.visible = false;
  s.ImageBonus7.visible = false;
  s.Bonus7.Tag = 0;
  s.Bonus7.enabled = false;
  s.TimerZnik.enabled = true;
}

void BonusPanel::Bonus5Click() {
  if (EffectRunning()) return;
  GameState& s = game_.state;
  if (Purchase(s.Bonus5)) return;
  int balls = 0;
  // Arming needs two balls on the board, and counting stops at the second.
  for (int i = 1; i <= kCellCount && balls < 2; ++i) balls += s.BoardGrid[i].color > 0;
  if (balls < 2) return;
  s.DeletionArmed = true;
  // Arming spends nothing; the count drops only when DeleteBallClick hits a ball.
  s.Bonus5.enabled = false;
  s.LBonus5.visible = true;
  game_.view.BoardCursor = Cursor::crCross;
}

void BonusPanel::DeleteBallClick() {
  GameState& s = game_.state;
  if (!OnBoard(s.ClickedCell.col, s.ClickedCell.row)) return;
  const int k = CellIndex(s.ClickedCell.col, s.ClickedCell.row);
  if (s.KulkaAnim.Tag == k) s.KulkaAnim.visible = false;
  BoardCell& cell = s.BoardGrid[k];
  // Armed before a new game cleared the panel, the eraser has nothing left to spend.
  if (s.Bonus5.Tag <= 0) {
    s.DeletionArmed = false;
    game_.view.BoardCursor = Cursor::crHandPoint;
    return;
  }
  // A click on an empty cell costs nothing and leaves the eraser armed.
  if (cell.color > 0) {
    s.DeletionArmed = false;
    --s.Bonus5.Tag;
    if (s.Bonus5.Tag > 0) {
      // Each deletion disarms the eraser, so the button comes back for the next one while any are
      // left.
      Give(s.Bonus5);
      s.LBonus5.visible = true;
    } else {
      s.LBonus5.visible = false;
    }
    game_.view.PanelCaptions.LBonus5 = "x" + std::to_string(s.Bonus5.Tag);
    cell.marked = 1;
    game_.PlaySound("SoundGunShot");
    s.TimerZnik.enabled = true;
    game_.view.BoardCursor = Cursor::crHandPoint;
  }
  cell.selected = 0;
  // If the clicked cell held the selected ball, KulkaAnim was hidden above and the selection ends;
  // otherwise the selected cell is marked again. The range test keeps the index on the board.
  if (s.KulkaAnim.visible && s.SelectedCell >= 1 && s.SelectedCell <= kCellCount) {
    s.BoardGrid[s.SelectedCell].selected = 1;
  }
}

// The counter is set to 9 rather than raised by it, and an armed bomb stays armed. Bonuses already
// running or held follow their usual rules: clocks are refilled and three deletions are added.
void BonusPanel::SuperBonusClick() {
  if (EffectRunning()) return;
  GameState& s = game_.state;
  // Below every price: an armed bomb's offers close before the bonuses they offered are given.
  SetBombCounter(9);
  SetChance(3);
  s.Bonus1.enabled = true;
  Give(s.Bonus2);
  Give(s.Bonus3);
  s.Bonus3.Tag = 1;
  Give(s.Bonus9);
  StartX3();
  GiveDeletions();
  StartFourBalls();
  GiveColourRemoval();
  StartBlackBall();
  s.SuperBonus.enabled = false;
}

}  // namespace orbelia
