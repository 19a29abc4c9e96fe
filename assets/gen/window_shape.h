// The organic outline of a window background: a rough union of shapes is smoothed into one soft
// silhouette, edged with a gold rim, and everything outside is made fully transparent.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <vector>

namespace orbelia::lookgen {

class WindowShape {
 public:
  // `rough` may have sharp joins; they are rounded with about `smoothing` pixels of radius.
  WindowShape(QSize size, const QPainterPath& rough, int smoothing);

  // Pixels from the outline inwards (0 outside).
  float depth(int x, int y) const { return depth_[size_t(y) * width_ + x]; }
  // Paints the rim band just inside the outline.
  void paintRim(QImage& picture) const;
  // Multiplies the picture's alpha by the soft silhouette.
  void cut(QImage& picture) const;

 private:
  int width_ = 0;
  QImage coverage_;  // 8-bit soft silhouette
  std::vector<float> depth_;
};

}  // namespace orbelia::lookgen
