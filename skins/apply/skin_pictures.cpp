#include "skin_pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace orbelia {

namespace {

// Sets the reader up as the skin's key decodes the file; false when no format claims the name.
bool SetUp(QImageReader& reader, const std::filesystem::path& file, SkinPictureFormat format) {
  if (file.empty()) return false;
  reader.setFileName(QString::fromStdString(file.string()));
  reader.setAllocationLimit(kSkinPictureAllocationMb);
  switch (format) {
    case SkinPictureFormat::Png:
      reader.setFormat("png");
      return true;
    case SkinPictureFormat::Bmp:
      reader.setFormat("bmp");
      return true;
    case SkinPictureFormat::ByExtension:
      break;
  }
  const QString suffix = QFileInfo(reader.fileName()).suffix().toLower();
  const QByteArray name = suffix == "png"                       ? QByteArray("png")
                          : suffix == "jpg" || suffix == "jpeg" ? QByteArray("jpeg")
                          : suffix == "gif"                     ? QByteArray("gif")
                          : suffix == "bmp"                     ? QByteArray("bmp")
                                                                : QByteArray();
  if (name.isEmpty()) return false;
  reader.setFormat(name);
  reader.setDecideFormatFromContent(false);
  return true;
}

}  // namespace

QSize DeclaredSkinPictureSize(const std::filesystem::path& file, SkinPictureFormat format) {
  QImageReader reader;
  if (!SetUp(reader, file, format)) return {};
  return reader.size();
}

bool FitsSkinPictureSide(QSize size) {
  return size.width() <= kMaxSkinPictureSide && size.height() <= kMaxSkinPictureSide;
}

QImage ReadSkinPicture(const std::filesystem::path& file, SkinPictureFormat format) {
  QImageReader reader;
  if (!SetUp(reader, file, format)) return {};
  const QSize size = reader.size();
  if (!size.isValid() || !FitsSkinPictureSide(size)) return {};
  QImage picture;
  if (!reader.read(&picture)) return {};
  return picture;
}

}  // namespace orbelia
