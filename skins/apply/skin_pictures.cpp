#include "skins/apply/skin_pictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>

#include "controls/bit_to_frm.h"
#include "skins/shared_pictures.h"

namespace orbelia {

namespace {

// The format the skin's key decodes the file as; empty when no format claims the name.
QByteArray FormatOf(const std::filesystem::path& file, SkinPictureFormat format) {
  switch (format) {
    case SkinPictureFormat::Png:
      return "png";
    case SkinPictureFormat::Bmp:
      return "bmp";
    case SkinPictureFormat::ByExtension:
      break;
  }
  const std::string name = file.filename().string();
  const size_t dot = name.rfind('.');
  std::string suffix = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return suffix == "png"                       ? QByteArray("png")
         : suffix == "jpg" || suffix == "jpeg" ? QByteArray("jpeg")
         : suffix == "gif"                     ? QByteArray("gif")
         : suffix == "bmp"                     ? QByteArray("bmp")
                                               : QByteArray();
}

// Sets the reader up as the skin's key decodes the file; false when no format claims the name.
bool SetUp(QImageReader& reader, const std::filesystem::path& file, SkinPictureFormat format) {
  if (file.empty()) return false;
  const QByteArray name = FormatOf(file, format);
  if (name.isEmpty()) return false;
  reader.setFileName(QString::fromStdString(file.string()));
  reader.setAllocationLimit(kSkinPictureAllocationMb);
  reader.setFormat(name);
  // Named format only: detection would load every image plugin to ask about this one.
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  return true;
}

uint32_t BigEndian(const unsigned char* at) {
  return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

// A PNG's size from its first 24 bytes, the signature and the header chunk.
std::optional<QSize> PngHeaderSize(const unsigned char* head, size_t size) {
  static constexpr unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                               0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (size < 24 || std::memcmp(head, kStart, sizeof kStart) != 0) return std::nullopt;
  const uint32_t width = BigEndian(head + 16), height = BigEndian(head + 20);
  // PNG allows sides up to 2^31 - 1; zero is no picture.
  if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
  return QSize(int(width), int(height));
}

// A PNG's size read straight from its header chunk: setting a reader up costs more than that,
// and a whole skin has some two hundred pictures to check before it is applied.
std::optional<QSize> PngHeaderSize(const std::filesystem::path& file) {
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return std::nullopt;
  unsigned char head[24];
  const ssize_t got = ::pread(in, head, sizeof head, 0);
  ::close(in);
  return got < 0 ? std::nullopt : PngHeaderSize(head, size_t(got));
}

// The whole file in one read; nothing when it cannot be read or is larger than `limit`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, off_t limit) {
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return std::nullopt;
  struct stat about {};
  std::optional<std::string> bytes;
  if (::fstat(in, &about) == 0 && S_ISREG(about.st_mode) && about.st_size <= limit) {
    bytes.emplace(size_t(about.st_size), '\0');
    if (::read(in, bytes->data(), bytes->size()) != ssize_t(bytes->size())) bytes.reset();
  }
  ::close(in);
  return bytes;
}

}  // namespace

bool HasPngName(const std::filesystem::path& file) {
  return FormatOf(file, SkinPictureFormat::ByExtension) == "png";
}

SkinPngCheck CheckSkinPng(const std::filesystem::path& file) {
  SkinPngCheck check;
  const std::optional<std::string> bytes = ReadWholeFile(file, kLargestSharedPictureFile);
  if (!bytes) return check;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
  const size_t end = bytes->size();
  const std::optional<QSize> size = PngHeaderSize(data, end);
  if (!size) return check;
  check.declared = *size;
  size_t at = 8;  // past the signature
  bool sawData = false;
  // Each chunk: length, type, data, and a CRC over type and data.
  while (end - at >= 12) {
    const uint32_t length = BigEndian(data + at);
    if (length > end - at - 12) return check;
    const unsigned char* type = data + at + 4;
    const uint32_t crc = BigEndian(type + 4 + length);
    if (uint32_t(crc32(crc32(0, nullptr, 0), type, uInt(length + 4))) != crc) return check;
    if (std::memcmp(type, "IDAT", 4) == 0) sawData = true;
    if (std::memcmp(type, "IEND", 4) == 0) {
      check.whole = sawData;
      return check;
    }
    at += 12 + size_t(length);
  }
  return check;
}

QSize DeclaredSkinPictureSize(const std::filesystem::path& file, SkinPictureFormat format) {
  if (!file.empty() && FormatOf(file, format) == "png")
    if (const std::optional<QSize> size = PngHeaderSize(file)) return *size;
  QImageReader reader;
  if (!SetUp(reader, file, format)) return {};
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

QImage ReadSkinBackground(const std::filesystem::path& file) {
  QImage picture = ReadSkinPicture(file, SkinPictureFormat::ByExtension, SkinPictureUse::Once);
  if (!picture.isNull()) picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  return picture;
}

QImage ReadSkinBackgroundAhead(const std::filesystem::path& file) {
  QImage picture = ReadSkinBackground(file);
  WorkOutWindowShapeAhead(picture);
  return picture;
}

}  // namespace orbelia
