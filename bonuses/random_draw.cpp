// The random bonus: one of 37 outcomes, drawn from a part of the table that the level of
// chance ("?", "??", "???") decides.
#include <cmath>

#include "bonuses/bonus_panel.h"
#include "engine/board_motion.h"
#include "engine/game.h"
#include "engine/long_effect.h"

namespace orbelia {

// Refusals come first, so they cost nothing. The charge comes before the Training check: on that
// level a click takes 3 from the counter and draws nothing.
void BonusPanel::Bonus1Click() {
  if (EffectRunning()) return;
  GameState& s = game_.state;
  if (s.BombArmed) {
    game_.PlaySound("Sounderror");
    return;
  }
  // Salvos and extra balls would act under a travelling ball: the click waits for it to arrive,
  // and a click refused costs nothing.
  if (BallTravelling(s)) return;
  // The price is 3 but never takes the counter below 0: 7 becomes 4, and 2 becomes 0.
  SetBombCounter(s.BonusBomba.Tag > 3 ? s.BonusBomba.Tag - 3 : 0);
  if (s.ColorCount == 5) return;  // on the Training level the button is the clock
  // Disabled before the draw, because outcome 1 enables the button again and that must last.
  s.Bonus1.enabled = false;
  BonusLosowy();
}

void BonusPanel::BonusLosowy() {
  GameState& s = game_.state;
  Random& random = game_.random();
  // This number is taken at every level of chance, even when a second one replaces it below. A
  // scripted sequence has to supply both.
  int a = random.Uniform(0, 26);
  // Ends a time limit left by an earlier outcome 33 or 34. Only those two outcomes start it again,
  // at 180.
  s.TimerTrening.enabled = false;
  s.TimerTrening.Tag = 0;
  // The ranges overlap: level 1 gives 18 to 36, level 2 gives 10 to 36, and level 3 keeps the
  // first number, 0 to 26. At level 2 a second number of 5 makes outcome 15, which is 500 points.
  if (s.ChanceLevel <= 1) {
    a = 18 + random.Uniform(0, 18);
  } else if (s.ChanceLevel == 2) {
    a = 10 + random.Uniform(0, 26);
  }
  SetChance(1);
  game_.PlaySound(a >= 22 ? "Sounderror" : "SoundClap");

  FloatingTextState& text = game_.view.FloatingText;
  // Cleared so that an outcome that sets no text, such as 0, does not show the previous one.
  text.text.clear();
  text.size = 10;
  text.framesLeft = 50;
  text.centerX = game_.view.BoardSide() / 2;
  text.centerY = game_.view.BoardSide() / 2;

  auto points = [&](const std::string& shown, int d) {
    text.text = shown;
    game_.ZmienPunkty(d);
  };
  // Gives 0 to score - 1, so never the whole score. With a score of 0 it takes no random number,
  // which keeps the range from ending at -1.
  auto randomPart = [&]() { return s.score() > 0 ? random.Uniform(0, s.score() - 1) : 0; };

  switch (a) {
    case 0:
      break;
    case 1:
      text.text = "???";
      SetChance(3);
      s.Bonus1.enabled = true;
      break;
    case 2:
      text.text = names_.at("Bonus2");
      Give(s.Bonus2);
      break;
    case 3:
      text.text = names_.at("Bonus3");
      Give(s.Bonus3);
      s.Bonus3.Tag = 1;
      break;
    case 4:
      text.text = names_.at("Bonus9");
      Give(s.Bonus9);
      break;
    case 5:
      text.text = names_.at("Bonus7");
      GiveColourRemoval();
      break;
    case 6:
      text.text = "+3";
      GiveDeletions();
      break;
    case 7:
      text.text = "x3";
      StartX3();
      break;
    case 8:
      text.text = "OOOO";
      StartFourBalls();
      break;
    case 9:
      // Drawn again while it runs, the black ball ends at once, as its text says.
      if (s.TimerBonusBlack.enabled) {
        text.text = "Black End";
        // Cutting the countdown to 1 and ticking once lets the timer's own handler end the bonus,
        // so its closing work is done in one place.
        s.TimerBonusBlack.Tag = 1;
        TimerBonusBlackTimer();
      } else {
        StartBlackBall();
      }
      break;
    case 10:
      points("100", 100);
      break;
    case 11:
      points("150", 150);
      break;
    case 12:
      points("200", 200);
      break;
    case 13:
      points("250", 250);
      break;
    case 14:
      points("300", 300);
      break;
    case 15:
      points("500", 500);
      break;
    case 16:
      points("x2", s.score());
      break;
    case 17: {
      const int r = randomPart();
      points("+" + std::to_string(r), r);
      break;
    }
    case 18:
    case 19:
      Salvo(/*columns=*/true);
      break;
    case 20:
    case 21:
      Salvo(/*columns=*/false);
      break;
    case 22:
      points("-100", -100);
      break;
    case 23:
      points("-150", -150);
      break;
    case 24:
      points("-200", -200);
      break;
    case 25:
      points("-250", -250);
      break;
    case 26:
      points("-300", -300);
      break;
    case 27:
      points("-500", -500);
      break;
    case 28:
      // Integer division rounds the loss down: 501 loses 250 and leaves 251.
      points("x/2", -(s.score() / 2));
      break;
    case 29:
      points("->0", -s.score());
      break;
    case 30:
      game_.Restart();
      break;
    case 31:
      text.text = "END ALL BONUS";
      ClearPanel();
      break;
    case 32:
      text.text = "+3";
      game_.Nastepne();
      game_.Nowe();
      break;
    case 33:
    case 34:
      text.text = game_.messages().Text(2);
      s.TimerTrening.Tag = 180;
      s.TimerTrening.enabled = true;
      break;
    case 35:
      ExtraBatches();
      break;
    case 36: {
      const int r = randomPart();
      // Zero is written without a sign, so the text never reads "-0".
      points(r == 0 ? "0" : "-" + std::to_string(r), -r);
      break;
    }
    default:
      break;
  }
}

void BonusPanel::Salvo(bool columns) {
  GameState& s = game_.state;
  {
    // The inner block ends the effect before Nastepne and Nowe bring the next balls.
    LongEffect effect(game_);
    Random& random = game_.random();
    const int first = 1 + random.Uniform(0, 8);
    game_.PlaySound("SoundClick");
    const int span = first < 9 ? 1 + random.Uniform(0, 8 - first) : 1;
    for (int line = first; line < first + span; line += 2) {
      for (int along = 1; along <= kBoardSide; ++along) {
        BoardCell& cell = columns ? s.cell(line, along) : s.cell(along, line);
        cell.vanishSize = VanishSize();
        cell.targetX = 1000;
        // One frame is run for each cell struck, so the shots travel along the line instead of
        // landing together.
        game_.DXTimerTimer();
        game_.PlaySound(cell.color > 0 ? "SoundGunShot" : "SoundClick");
      }
    }
  }
  game_.Nastepne();
  game_.Nowe();
}

void BonusPanel::ClearPanel() {
  GameState& s = game_.state;
  DropHeldBonuses();
  StopCountdowns();
  if (s.TimerBonusBlack.enabled) {
    s.TimerBonusBlack.Tag = 1;
    TimerBonusBlackTimer();
  }
}

void BonusPanel::ExtraBatches() {
  GameState& s = game_.state;
  LongEffect effect(game_);
  int empty = 0;
  for (int i = 1; i <= kCellCount; ++i) empty += s.BoardGrid[i].color == 0;
  // Returns before the random number is taken. From 5 empty cells up, the range below is valid and
  // the batches of three fit the free cells.
  if (empty <= 4) return;
  // With 80 empty cells the draw is 0 to 39, so there are 1 to 14 batches and at most 42 balls.
  // With 5 there is one batch.
  const int batches = game_.random().Uniform(0, empty / 2 - 1) / 3 + 1;
  // A full board ends the game inside Nastepne; the batches are for the game that drew them.
  for (int i = 0; i < batches; ++i) {
    if (!effect.Pump()) return;
    game_.PlaySound("SoundClick");
    game_.Nastepne();
    if (!effect.Live()) return;
    game_.PlaySound("SoundClick");
    game_.Nowe();
  }
}

}  // namespace orbelia
