/*
 * Finds ball strips on disk, checks them and makes previews of them. Listing reads only each
 * file's header, so building a BallSetList decodes no pixels; the full read happens in
 * ReadBallStrip. Both go through OpenBallStrip, so they accept the same format and sizes. Problems
 * travel as BallSetError, which the listing and the preview catch and the other functions let
 * through to their caller.
 */
#include "skins/ball_sets.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

#include "skins/ball_pictures.h"
#include "skins/data_folders.h"

namespace orbelia {

namespace {

// Enough for the largest strip we accept, in 32-bit pixels, with room to spare.
constexpr int kAllocationLimitMb = 16;

// Both bounds are inclusive, and width and height are checked separately.
bool FitsBetween(QSize size, QSize least, QSize most) {
  return size.width() >= least.width() && size.height() >= least.height() &&
         size.width() <= most.width() && size.height() <= most.height();
}

std::string Describe(const QString& path, const char* reason) {
  return QStringLiteral("%1: %2")
      .arg(QDir::toNativeSeparators(path), QLatin1String(reason))
      .toStdString();
}

}  // namespace

namespace {

// Returns the reader it was given, ready to decode, or throws. The size comes from the header, so
// an oversized strip is refused before its pixels are read.
QImageReader& OpenBallStrip(QImageReader& reader, const QString& path) {
  reader.setFileName(path);
  reader.setFormat("png");
  // Only PNG: a JPEG or anything else named *.png is not a ball set.
  reader.setAutoDetectImageFormat(false);
  reader.setAllocationLimit(kAllocationLimitMb);
  if (!reader.canRead()) throw BallSetError(Describe(path, "cannot be read as a PNG picture"));
  if (!FitsBetween(reader.size(), kBallStripSize, kLargestBallStrip))
    throw BallSetError(Describe(path, "not a ball strip of nine 45 x 45 pictures"));
  return reader;
}

}  // namespace

// Damage in the pixel data can pass this check; it shows only when ReadBallStrip decodes the file.
void CheckBallStripHeader(const QString& path) {
  QImageReader reader;
  OpenBallStrip(reader, path);
}

QImage ReadBallStrip(const QString& path) {
  QImageReader reader;
  QImage strip = OpenBallStrip(reader, path).read();
  if (strip.isNull()) throw BallSetError(Describe(path, "the PNG picture is damaged"));
  return strip;
}

// Draws tiles 1 to 6 side by side in a 270 x 45 row, tile 3 at x = 90, and scales the row to the
// preview size. A tile the strip does not reach leaves a transparent gap.
QImage BallSetPreview(const QImage& strip) {
  const BallPictures tiles = CutBallPictures(strip);
  constexpr int kFirst = 1, kLast = 6;
  QImage row((kLast - kFirst + 1) * kBallPictureSize, kBallPictureSize,
             QImage::Format_ARGB32_Premultiplied);
  row.fill(Qt::transparent);
  {
    // The inner block ends the painter before the row is read for scaling.
    QPainter p(&row);
    for (int k = kFirst; k <= kLast; ++k)
      if (!tiles[k].isNull()) p.drawImage((k - kFirst) * kBallPictureSize, 0, tiles[k]);
  }
  return row.scaled(kBallSetPreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage BallSetPreviewOf(const BallSetEntry& entry) {
  // The built-in set has no file; its strip travels in the entry.
  if (entry.choice == kBuiltInBallSet) return BallSetPreview(entry.builtInStrip);
  try {
    return BallSetPreview(ReadBallStrip(entry.choice));
  } catch (const BallSetError&) {
    return {};  // gone or damaged since the list was read: choosing it says why
  }
}

QStringList BallSetFolders() {
  return {ShippedDataFolder(QStringLiteral("Balls")), PlayerDataFolder(QStringLiteral("Balls"))};
}

BallSetList::BallSetList(const QImage& builtInStrip, const QStringList& folders) {
  // When the built-in strip fits, it takes position 0 and the files follow, folder by folder in
  // the order given and by name within each. Otherwise the files start at 0.
  if (FitsBetween(builtInStrip.size(), kBallStripSize, kLargestBallStrip))
    entries_.push_back({kBuiltInBallSet, kBuiltInBallSet, builtInStrip});
  for (const QString& folder : folders) {
    const QDir dir(folder, QStringLiteral("*.png"), QDir::Name, QDir::Files | QDir::Readable);
    for (const QFileInfo& file : dir.entryInfoList()) {
      try {
        CheckBallStripHeader(file.filePath());
        // The absolute path is what BallSetPreviewOf later opens. The base name loses only the
        // last suffix: "a.b.png" becomes "a.b".
        entries_.push_back({file.completeBaseName(), file.absoluteFilePath(), QImage()});
      } catch (const BallSetError&) {
        // Not a ball set: the list simply goes without it.
      }
    }
  }
}

// The pointer refers into the list's own storage, so it must not be used after the list is gone.
const BallSetEntry* BallSetList::At(int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return &entries_[size_t(position)];
}

}  // namespace orbelia
