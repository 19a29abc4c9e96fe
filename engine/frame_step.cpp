// One frame of the board: travelling balls advance, vanishing balls spin or shrink and leave,
// the floating text ages; the result is a draw list that the window layer paints.
#include <cmath>
#include <cstdlib>

#include "engine/earned_bonus.h"
#include "engine/game.h"

namespace orbelia {

namespace {
// Arrival is tested by equality, which a step could jump over, so on each axis a ball less than
// this many pixels from its target is put exactly on it.
constexpr int kSnapDistance = 15;
constexpr int kSpinStep = 10;
constexpr int kShrinkStep = 2;
}  // namespace

bool Game::DXTimerTimer() {
  if (!surfaceReady) return false;
  GameState& s = state;
  FrameDraw& f = frame_;
  f.count = 0;
  f.text.clear();
  f.bonusText.clear();
  frameChangedGame_ = false;
  const int cs = view.CellSize;

  int selected = 0;
  for (int i = 1; i <= kCellCount; ++i)
    if (s.BoardGrid[i].selected) selected = i;

  bool travelled = false;
  for (int i = 1; i <= kCellCount; ++i) {
    BoardCell& c = s.BoardGrid[i];
    const int x = (CellColumn(i) - 1) * cs + kBallInset;
    const int y = (CellRow(i) - 1) * cs + kBallInset;
    const uint8_t sprite = static_cast<uint8_t>(c.color >= 0 && c.color <= 8 ? c.color : 0);
    if (c.vanishSize > 0) {
      // For a vanishing ball targetX is a spin countdown, not a position: from 50 it spins for
      // four frames, and at 10 the shrinking starts.
      if (c.targetX > kSpinStep) {
        const int side = static_cast<int>(std::lround(cs * 0.5));
        f.add({SpriteDraw::kRotated, sprite, x + cs / 2, y + cs / 2, side, side,
               view.FrameCounter * 20});
        c.targetX -= kSpinStep;
      } else {
        // The square has side 2v - cs and keeps its centre: with cs 56, v 56 fills the cell, v 54
        // gives side 52 inset by 2, and at 28 nothing is left.
        const int v = c.vanishSize;
        if (!s.BtnSGrafikErrorDown) {
          f.add(
              {SpriteDraw::kStretched, sprite, x + cs - v, y + cs - v, 2 * v - cs, 2 * v - cs, 0});
        }
        c.vanishSize -= kShrinkStep;
      }
      if (c.vanishSize <= cs / 2) {
        EmptyCell(i);
        frameChangedGame_ = true;
      }
      continue;
    }
    if (c.color <= 0) continue;
    if (c.moving) {
      if (std::abs(std::abs(c.posX) - std::abs(c.targetX)) < kSnapDistance) c.posX = c.targetX;
      if (std::abs(std::abs(c.posY) - std::abs(c.targetY)) < kSnapDistance) c.posY = c.targetY;
      // The arrival frame adds no step; it clears moving and enables the travel timer, whose next
      // tick takes over.
      if (c.posX == c.targetX && c.posY == c.targetY) {
        c.moving = 0;
        s.TimerRuch.enabled = true;
        frameChangedGame_ = true;
      } else {
        c.posX += c.stepX;
        c.posY += c.stepY;
      }
      travelled = true;
    } else {
      c.posX = x;
      c.posY = y;
    }
    if (i != selected) f.add({SpriteDraw::kPlain, sprite, c.posX, c.posY - 1, 0, 0, 0});
  }

  // The countdown comes after the shake and the flash are read: framesLeft 30 shakes by 3, 29 and
  // 28 by -3, 27 and 26 by 3 again.
  RefusalState& refusal = view.Refusal;
  // The refused ball shakes sideways, three pixels each way, while the target flashes.
  const int shake = refusal.framesLeft > 0 ? ((refusal.framesLeft / 2) % 2 ? 3 : -3) : 0;
  // The colour is tested here because the loop above may have emptied this cell after it was
  // picked.
  if (selected && s.BoardGrid[selected].color > 0) {
    const BoardCell& c = s.BoardGrid[selected];
    const int side = static_cast<int>(std::lround(cs * 0.9));
    f.add({SpriteDraw::kWave, static_cast<uint8_t>(c.color <= 8 ? c.color : 0),
           (CellColumn(selected) - 1) * cs + kBallInset + shake,
           (CellRow(selected) - 1) * cs + kBallInset, side, side, view.FrameCounter * 10});
  }
  f.flashCell = refusal.framesLeft > 0 ? refusal.cell : 0;
  f.flashLevel = refusal.framesLeft;
  if (refusal.framesLeft > 0 && --refusal.framesLeft == 0) refusal.cell = 0;
  if (refusal.hintFramesLeft > 0) --refusal.hintFramesLeft;
  ++view.FrameCounter;
  f.showFps = view.ShowFps != 0;
  f.cursorCell = view.KeyCursor.visible ? CellIndex(view.KeyCursor.col, view.KeyCursor.row) : 0;

  FloatingTextState& t = view.FloatingText;
  if (!t.text.empty() && t.framesLeft > 0) {
    --t.framesLeft;
    if (view.FrameRate < 10) {
      t.framesLeft = 0;
    } else {
      // Growth is a whole-number tenth: 20, 22, 24, 26; a size below 10 stays as it is.
      t.size += t.size / 10;
      f.text = t.text;
      f.textSize = t.size;
      f.textCenterX = t.centerX;
      f.textCenterY = t.centerY;
      f.textGameEnd = t.gameEnd;
    }
    // Cleared only after the copy above, so the text's last frame keeps the end-of-game font.
    if (t.framesLeft <= 0) t.gameEnd = false;
  }
  // This writes the bonus text into the draw list, so it must run before the frame is presented.
  AgeEarnedBonus(view, view.FrameRate, f);
  effects_.PresentFrame();
  return travelled;
}

}  // namespace orbelia
