#include "skins/apply/skin_pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdio>
#include <cstring>
#include <optional>

#include "skins/shared_pictures.h"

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

// A PNG's size read straight from its header chunk: setting a reader up costs more than that,
// and a whole skin has some two hundred pictures to check before it is applied.
std::optional<QSize> PngHeaderSize(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return std::nullopt;
  unsigned char head[24];
  const size_t got = std::fread(head, 1, sizeof head, in);
  std::fclose(in);
  if (got != sizeof head) return std::nullopt;
  static constexpr unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                               0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (std::memcmp(head, kStart, sizeof kStart) != 0) return std::nullopt;
  const auto side = [&head](int at) {
    return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 |
           uint32_t(head[at + 3]);
  };
  const uint32_t width = side(16), height = side(20);
  // PNG allows sides up to 2^31 - 1; zero is no picture.
  if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
  return QSize(int(width), int(height));
}

}  // namespace

QSize DeclaredSkinPictureSize(const std::filesystem::path& file, SkinPictureFormat format) {
  QImageReader reader;
  if (!SetUp(reader, file, format)) return {};
  if (reader.format() == "png")
    if (const std::optional<QSize> size = PngHeaderSize(file)) return *size;
  return reader.size();
}

bool FitsSkinPictureSide(QSize size) {
  return size.width() <= kMaxSkinPictureSide && size.height() <= kMaxSkinPictureSide;
}

QImage ReadSkinPicture(const std::filesystem::path& file, SkinPictureFormat format,
                       SkinPictureUse use) {
  QImageReader reader;
  if (!SetUp(reader, file, format)) return {};
  const QSize size = reader.size();
  if (!size.isValid() || !FitsSkinPictureSide(size)) return {};
  // A file of ordinary size is decoded once for every window and skin that names the same
  // bytes; an unusually large one is decoded where it lies rather than held twice in memory.
  QFile in(reader.fileName());
  if (use == SkinPictureUse::Shared && in.size() <= kLargestSharedPictureFile &&
      in.open(QIODevice::ReadOnly))
    return SharedPicture(in.readAll(), reader.format(), kSkinPictureAllocationMb);
  QImage picture;
  if (!reader.read(&picture)) return {};
  return picture;
}

}  // namespace orbelia
