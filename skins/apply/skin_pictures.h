// Reading the pictures a skin names, within limits: whatever a skin brings is bounded by its
// header before a pixel is decoded, so a small file that declares a huge picture costs nothing.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <filesystem>

namespace orbelia {

// The largest picture a skin may bring, in pixels a side and in memory.
inline constexpr int kMaxSkinPictureSide = 8192;
inline constexpr int kSkinPictureAllocationMb = 256;

// The decoded pixels all pictures of one skin may take together. The built-in look's pictures
// (three 1024 x 768 backgrounds, the button states, the board's pictures) take 3,719,091 pixels;
// a skin gets twice that, rounded up, so pictures at the windows' own size always fit and
// gigabytes never do.
inline constexpr int64_t kSkinPixelBudget = 7'500'000;

// How a picture file is decoded: by its name's extension (png, jpg, jpeg, gif, bmp), or as the
// one format a key demands (button pictures are PNG, slider pictures BMP).
enum class SkinPictureFormat { ByExtension, Png, Bmp };

// Whether the file is read as a PNG by its name's extension.
bool HasPngName(const std::filesystem::path& file);

// The size the file's header declares, without decoding it; invalid when it cannot be read.
QSize DeclaredSkinPictureSize(const std::filesystem::path& file,
                              SkinPictureFormat format = SkinPictureFormat::ByExtension);

// A button picture as its skin is applied, judged from one read of the file without decoding
// it: the size its header declares (invalid when it is no PNG) and whether it is whole (every
// chunk's checksum right, the closing chunk there). It is decoded when the button first shows it.
struct SkinPngCheck {
  QSize declared;
  bool whole = false;
};
SkinPngCheck CheckSkinPng(const std::filesystem::path& file);

// Whether a picture of that size stays within kMaxSkinPictureSide.
bool FitsSkinPictureSide(QSize size);

// The picture, or null when it cannot be read or is larger than kMaxSkinPictureSide a side (the
// size is checked before anything is allocated).
// Shared: decoded once for every caller that reads the same bytes (skins/shared_pictures.h);
// a picture read once and then copied, as a window's background is, is better not kept.
enum class SkinPictureUse { Shared, Once };
QImage ReadSkinPicture(const std::filesystem::path& file,
                       SkinPictureFormat format = SkinPictureFormat::ByExtension,
                       SkinPictureUse use = SkinPictureUse::Shared);

// A window's background from a skin: read once, in the premultiplied form the windows paint
// and shape with, so that the conversion happens wherever it is read, on a thread of its own
// too. Null when it cannot be read.
QImage ReadSkinBackground(const std::filesystem::path& file);
// The same, read on a thread of its own for a window about to show: the window's outline is
// worked out there too (WorkOutWindowShapeAhead).
QImage ReadSkinBackgroundAhead(const std::filesystem::path& file);

}  // namespace orbelia
