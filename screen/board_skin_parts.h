// What a skin may replace of the main window's board: the frame around it, the empty-cell
// picture and the built-in ball strip (the window's background is the shaped window's own).
// They start as the window table's frame and the built-in look's pictures.
#pragma once

#include <QImage>
#include <QRect>

namespace orbelia {

class BoardSkinParts {
 public:
  BoardSkinParts();

  QRect Frame() const { return frame_; }
  void SetFrame(QRect frame) { frame_ = frame; }
  const QImage& CellTile() const { return cellTile_; }
  void SetCellTile(const QImage& picture) { cellTile_ = picture; }
  // The built-in ball set; the ball pictures are cut from it again only when that set is chosen.
  const QImage& BallStrip() const { return ballStrip_; }
  void SetBallStrip(const QImage& strip) { ballStrip_ = strip; }

  // Lays the cells out in the frame and returns their side; with `margin` the frame then moves
  // out to take the margin around the cells.
  int LayOutCells(bool margin);

 private:
  QRect frame_;
  QImage cellTile_;
  QImage ballStrip_;
};

}  // namespace orbelia
