// Paints one frame of the board from the rules' draw list: background, sprites (plain,
// stretched, rotated about their centre, waving), the frame-rate text and the floating text.
#pragma once

#include <QImage>
#include <QRect>
#include <map>
#include <utility>

class QPainter;

namespace orbelia {

struct BoardArt;
struct FrameDraw;

// Angles of the rotated sprites and phases of the wave are in 256ths of a full turn.
inline constexpr int kTurn = 256;
// The selected ball's wave: 2 pixels to either side, one period every 20 rows.
inline constexpr int kWaveAmplitude = 2;
inline constexpr int kWaveLength = 20;

// A cell of the board in surface pixels.
QRect CellBounds(int cell, const BoardArt& art);

class FramePainter {
 public:
  // The art must outlive its use here; setting it again drops the cached scaled sprites.
  void SetArt(const BoardArt* art);
  void Paint(QPainter& painter, const FrameDraw& frame, int frameRate);

 private:
  const QImage& Scaled(int sprite, int side);

  const BoardArt* art_ = nullptr;
  std::map<std::pair<int, int>, QImage> scaled_;  // (sprite, side) -> picture
  QImage waveRows_;                               // the waving ball, reused frame to frame
};

}  // namespace orbelia
