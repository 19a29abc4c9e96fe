/*
 * Wraps pixel blocks linked into the program in QImages without copying them, and returns one only
 * if its byte length fits the expected picture size. Names without a fitting block end up at the
 * PNG resource, through readPicture.
 */
#include "assets/builtin_backgrounds.h"

#include "assets/builtin_look.h"

#include <cstddef>

// Defined in the assembled look_pixels.S, which the build writes beside the pictures.
extern "C" {
// The arrays have no declared size, so a block's length comes only from subtracting its start from
// its _end symbol.
extern const unsigned char orbelia_look_ImageBgn[], orbelia_look_ImageBgn_end[];
extern const unsigned char orbelia_look_ImageUBgn[], orbelia_look_ImageUBgn_end[];
extern const unsigned char orbelia_look_ImageSBgn[], orbelia_look_ImageSBgn_end[];
extern const unsigned char orbelia_look_ImageStart[], orbelia_look_ImageStart_end[];
extern const unsigned char orbelia_look_ImagePhoto[], orbelia_look_ImagePhoto_end[];
}

namespace orbelia::look {

namespace {

struct Pixels {
  QStringView name;
  const unsigned char* begin;
  const unsigned char* end;
};

}  // namespace

QImage BuiltinBackground(QStringView name) {
  static const Pixels kPixels[] = {
      {kMainBackground, orbelia_look_ImageBgn, orbelia_look_ImageBgn_end},
      {kPlayerBackground, orbelia_look_ImageUBgn, orbelia_look_ImageUBgn_end},
      {kSettingsBackground, orbelia_look_ImageSBgn, orbelia_look_ImageSBgn_end},
  };
  constexpr std::ptrdiff_t kBytes = std::ptrdiff_t(kBackgroundWidth) * kBackgroundHeight * 4;
  for (const Pixels& p : kPixels) {
    // 1024 x 768 x 4 is 3,145,728 bytes; a block of another length is passed over, since QImage
    // would read beyond a shorter one.
    if (p.name != name || p.end - p.begin != kBytes) continue;
    return QImage(p.begin, kBackgroundWidth, kBackgroundHeight, kBackgroundWidth * 4,
                  QImage::Format_ARGB32_Premultiplied);
  }
  return readPicture(name);
}

QImage CompiledInPicture(QStringView name) {
  static const Pixels kPixels[] = {
      {kBallStrip, orbelia_look_ImageStart, orbelia_look_ImageStart_end},
      {kDefaultPhoto, orbelia_look_ImagePhoto, orbelia_look_ImagePhoto_end},
  };
  for (const ReadyPicture& ready : kReadyPictures) {
    if (ready.name != name) continue;
    for (const Pixels& p : kPixels) {
      // The ball strip, for example, must hold 405 x 45 x 4 = 72,900 bytes.
      if (p.name != name || p.end - p.begin != std::ptrdiff_t(ready.width) * ready.height * 4)
        continue;
      return QImage(p.begin, ready.width, ready.height, ready.width * 4, QImage::Format_ARGB32);
    }
  }
  // The null picture sends readPicture on to the PNG; calling readPicture from here would recurse
  // endlessly.
  return {};
}

}  // namespace orbelia::look
