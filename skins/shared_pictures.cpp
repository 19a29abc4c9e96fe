#include "skins/shared_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>

namespace orbelia {

namespace {

struct Key {
  QByteArray format;
  QByteArray bytes;
  bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed = 0) {
  return ::qHash(key.bytes, ::qHash(key.format, seed));
}

// Filled on the GUI thread in practice; the lock keeps a stray caller safe.
struct Shelf {
  QMutex lock;
  QHash<Key, QImage> pictures;
};

Shelf& TheShelf() {
  static Shelf shelf;
  return shelf;
}

QImage Decode(const QByteArray& bytes, const QByteArray& format, int allocationLimitMb) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, format);
  // Named format only: detection would load every image plugin to ask about this one.
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  reader.setAllocationLimit(allocationLimitMb);
  QImage picture;
  return reader.read(&picture) ? picture : QImage();
}

}  // namespace

QImage SharedPicture(const QByteArray& bytes, const QByteArray& format, int allocationLimitMb) {
  Shelf& shelf = TheShelf();
  Key key{format, bytes};
  {
    const QMutexLocker hold(&shelf.lock);
    const auto found = shelf.pictures.constFind(key);
    if (found != shelf.pictures.cend()) return *found;
  }
  QImage picture = Decode(bytes, format, allocationLimitMb);
  // A picture that failed to decode is not kept: its bytes could be large and are never shown.
  if (picture.isNull()) return picture;
  const QMutexLocker hold(&shelf.lock);
  shelf.pictures.insert(std::move(key), picture);
  return picture;
}

QImage SharedPictureFile(const QString& path) {
  QFile in(path);
  if (in.size() > kLargestSharedPictureFile || !in.open(QIODevice::ReadOnly)) return {};
  return SharedPicture(in.readAll(), QFileInfo(path).suffix().toLower().toLatin1(), 256);
}

void ForgetUnusedSharedPictures() {
  Shelf& shelf = TheShelf();
  const QMutexLocker hold(&shelf.lock);
  // A detached picture is one only the shelf still holds.
  shelf.pictures.removeIf([](const auto& entry) { return entry.value().isDetached(); });
}

int SharedPictureCount() {
  Shelf& shelf = TheShelf();
  const QMutexLocker hold(&shelf.lock);
  return int(shelf.pictures.size());
}

}  // namespace orbelia
