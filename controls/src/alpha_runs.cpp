#include "controls/src/alpha_runs.h"

#include <QImage>
#include <algorithm>
#include <vector>

namespace orbelia {

QRegion AlphaRunRegion(const QImage& picture, unsigned char threshold, int batchSize) {
  const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
  QRegion result;
  std::vector<QRect> batch;
  batch.reserve(static_cast<size_t>(std::clamp(batchSize, 1, kRunsPerBatch)));

  auto flush = [&] {
    if (batch.empty()) return;
    // Runs of one row never touch and rows are in order, as setRects demands.
    QRegion part;
    part.setRects(batch.data(), static_cast<int>(batch.size()));
    result = result.isEmpty() ? part : result.united(part);
    batch.clear();
  };

  const int width = alpha.width();
  for (int y = 0; y < alpha.height(); ++y) {
    const uchar* row = alpha.constScanLine(y);
    int x = 0;
    while (x < width) {
      const int x0 = x;
      while (x < width && row[x] >= threshold) ++x;
      if (x > x0) batch.emplace_back(x0, y, x - x0, 1);
      if (static_cast<int>(batch.size()) >= batchSize) flush();
      ++x;  // the pixel that ended the run is not opaque enough
    }
  }
  flush();
  return result;
}

QRegion MergeEqualRows(const QRegion& region) {
  std::vector<QRect> merged;
  merged.reserve(static_cast<size_t>(region.rectCount()));
  size_t lastBand = 0;  // where the band written last starts in merged

  auto sameSpan = [](const QRect& a, const QRect& b) {
    return a.left() == b.left() && a.right() == b.right();
  };

  // A region's rectangles come in y-x sorted bands: equal top and bottom, left to right.
  for (auto band = region.begin(); band != region.end();) {
    auto bandEnd = band;
    while (bandEnd != region.end() && bandEnd->top() == band->top() &&
           bandEnd->bottom() == band->bottom())
      ++bandEnd;

    const auto count = static_cast<size_t>(bandEnd - band);
    const bool continuesLast =
        !merged.empty() && merged.size() - lastBand == count &&
        merged[lastBand].bottom() + 1 == band->top() &&
        std::equal(band, bandEnd, merged.begin() + static_cast<std::ptrdiff_t>(lastBand), sameSpan);
    if (continuesLast) {
      for (size_t i = lastBand; i < merged.size(); ++i) merged[i].setBottom(band->bottom());
    } else {
      lastBand = merged.size();
      merged.insert(merged.end(), band, bandEnd);
    }
    band = bandEnd;
  }

  QRegion result;
  result.setRects(merged.data(), static_cast<int>(merged.size()));
  return result;
}

}  // namespace orbelia
