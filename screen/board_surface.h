// The board surface: a widget over the board frame that shows the frames the rules compute.
// Each frame is painted straight into the window, only where it differs from the frame on
// screen; a frame identical to it (an idle board) is not painted at all. The window's own
// backing store keeps the picture, so the surface holds no copy of it.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>

#include "engine/frame_draw.h"
#include "screen/board_art.h"
#include "screen/frame_painter.h"

namespace orbelia {

class BoardSurface : public QWidget {
  Q_OBJECT
 public:
  explicit BoardSurface(QWidget* parent = nullptr);

  // DXDrawInitialize: takes the art and shows its bare background. Until then, and after
  // Release, frames are not drawn.
  void Initialize(BoardArt art);
  void Release();
  bool Ready() const { return ready_; }
  const BoardArt& Art() const { return art_; }

  // Shows a frame; returns false when it was skipped because nothing would change.
  bool Present(const FrameDraw& frame, int frameRate);
  // Frames painted since start (skipped frames not counted).
  int PaintedFrames() const { return painted_; }
  // The part of the surface the last painted frame changed.
  const QRegion& LastDamage() const { return lastDamage_; }

 signals:
  void MousePressed(Qt::MouseButton button, QPoint globalPos);
  // The release of any button, in surface pixels.
  void MouseReleased(Qt::MouseButton button, QPoint pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  BoardArt art_;
  FramePainter painter_;
  FrameDraw shown_;  // the frame on screen, painted again wherever the window asks
  int shownFrameRate_ = 0;
  QRegion lastDamage_;
  bool shownValid_ = false;  // the next frame may be painted where it differs from shown_
  bool ready_ = false;
  int painted_ = 0;
};

}  // namespace orbelia
