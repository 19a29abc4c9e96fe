#include "players/window/photo_store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>

namespace orbelia {

namespace {

constexpr qint64 kMaxPhotoFileBytes = 64ll * 1024 * 1024;
constexpr int kAllocationLimitMb = 256;
constexpr int kTextSide = 80;
constexpr int kJpegQuality = 90;

// libjpeg pads a file that ends early with a made-up end and only warns: a JPEG must have its
// end marker after the start of its last scan. Scan data never holds these markers (0xFF is
// always followed by 0x00 there); data a camera appends after the end does not matter.
bool JpegIsComplete(const QByteArray& bytes) {
  const qsizetype lastScan = bytes.lastIndexOf("\xFF\xDA");
  const qsizetype end = bytes.lastIndexOf("\xFF\xD9");
  return lastScan >= 0 && end > lastScan;
}

// The format the first bytes name, for the two a photo nearly always is; empty for the rest,
// which Qt then recognises by asking every image plugin (loading them all).
QByteArray CommonPhotoFormat(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xD8\xFF")) return "jpeg";
  if (bytes.startsWith("\x89PNG\r\n\x1A\n")) return "png";
  return {};
}

}  // namespace

QString DefaultPhotoFolder() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base))
    base = QDir::homePath() + QStringLiteral("/.local/share");
  return base + QStringLiteral("/Orbelia/Users");
}

QImage ReadPhotoFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPhotoFileBytes) return {};
  QByteArray bytes = file.readAll();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (const QByteArray format = CommonPhotoFormat(bytes); !format.isEmpty()) {
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
  }
  reader.setAllocationLimit(kAllocationLimitMb);
  reader.setAutoTransform(true);
  const QSize declared = reader.size();
  if (!declared.isValid() || declared.width() > kMaxPhotoSide || declared.height() > kMaxPhotoSide)
    return {};
  if (reader.format() == "jpeg" && !JpegIsComplete(bytes)) return {};
  if (declared.width() > kPhotoKeptSide || declared.height() > kPhotoKeptSide)
    reader.setScaledSize(declared.scaled(kPhotoKeptSide, kPhotoKeptSide, Qt::KeepAspectRatio));
  QImage picture = reader.read();
  return picture;
}

std::string PhotoAsText(const QImage& photo) {
  // A bitmap has no transparency: what the photo leaves see-through comes out white.
  QImage canvas(kTextSide, kTextSide, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!photo.isNull()) p.drawImage(canvas.rect(), photo);
  }
  QByteArray jpeg;
  QBuffer out(&jpeg);
  out.open(QIODevice::WriteOnly);
  canvas.save(&out, "JPG", kJpegQuality);
  return jpeg.toHex().toUpper().toStdString();
}

QString QtFileFilter(std::string_view barSeparated) {
  const QStringList parts =
      QString::fromUtf8(barSeparated.data(), qsizetype(barSeparated.size())).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
    QString name = parts[i].trimmed();
    if (!name.contains(QStringLiteral("(") + patterns + QStringLiteral(")")))
      name += QStringLiteral(" (") + patterns + QStringLiteral(")");
    filters << name;
  }
  return filters.join(QStringLiteral(";;"));
}

PhotoStore::PhotoStore(QImage defaultPhoto, QString folder)
    : default_(std::move(defaultPhoto)), folder_(std::move(folder)) {}

QString PhotoStore::PhotoPath(int slot) const {
  return QDir(folder_).filePath(QString::number(slot) + QStringLiteral(".jpg"));
}

QImage PhotoStore::Load(int slot) {
  QImage photo = ReadPhotoFile(PhotoPath(slot));
  if (!photo.isNull()) return photo;
  Save(slot, default_);
  return default_;
}

QImage PhotoStore::Replace(int slot, const QString& chosenFile) {
  const QImage photo = ReadPhotoFile(chosenFile);
  if (!photo.isNull()) Save(slot, photo);
  return photo;
}

bool PhotoStore::Save(int slot, const QImage& chosen) const {
  if (!QDir().mkpath(folder_)) return false;
  // JPEG has no transparency: what a PNG photo leaves see-through is stored white, as it is sent.
  QImage photo = chosen;
  if (photo.hasAlphaChannel()) {
    photo = QImage(chosen.size(), QImage::Format_RGB32);
    photo.fill(Qt::white);
    QPainter(&photo).drawImage(0, 0, chosen);
  }
  // Replaced in one step, so a failed write never leaves half a photo.
  QSaveFile file(PhotoPath(slot));
  return file.open(QIODevice::WriteOnly) && photo.save(&file, "JPG", kJpegQuality) && file.commit();
}

}  // namespace orbelia
