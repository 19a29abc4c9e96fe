#pragma once

#include <QRegion>

class QImage;

namespace orbelia {

// Up to this many one-pixel-high runs are turned into a region at once before being united.
inline constexpr int kRunsPerBatch = 2000;

// The union of the one-pixel-high runs of pixels whose alpha is at least the threshold,
// gathered in batches of at most batchSize rectangles.
QRegion AlphaRunRegion(const QImage& picture, unsigned char threshold,
                       int batchSize = kRunsPerBatch);

// The same pixels, with each band that repeats the x-spans of the band right above it folded
// into that band.
QRegion MergeEqualRows(const QRegion& region);

}  // namespace orbelia
