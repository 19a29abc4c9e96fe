#include "skins/apply/png_background.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "skins/apply/skin_pictures.h"
#include "skins/shared_pictures.h"

namespace orbelia {

namespace {

// libpng's own handlers print to standard error; a file it cannot read is the caller's to try
// another way.
[[noreturn]] void Fail(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

struct Input {
  const unsigned char* data;
  size_t size;
  size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep into, png_size_t length) {
  auto* input = static_cast<Input*>(png_get_io_ptr(png));
  if (length > input->size - input->at) png_error(png, "the file ends early");
  std::memcpy(into, input->data + input->at, length);
  input->at += length;
}

// libpng reports errors by a long jump back here; nothing with a destructor lives in this frame
// between the jump's setting and its target.
bool Decode(png_structp png, png_infop info, Input& input, QImage& picture) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &input, ReadFromMemory);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, type = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &type, &interlace, nullptr, nullptr);
  if (depth != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA)) return false;
  // What the toolkit's reader would turn into other pixels or keep beside them.
  for (const png_uint_32 chunk :
       {PNG_INFO_tRNS, PNG_INFO_gAMA, PNG_INFO_cHRM, PNG_INFO_sRGB, PNG_INFO_iCCP})
    if (png_get_valid(png, info, chunk)) return false;
  if (width == 0 || height == 0 || width > png_uint_32(kMaxSkinPictureSide) ||
      height > png_uint_32(kMaxSkinPictureSide) ||
      uint64_t(width) * height * 4 > uint64_t(kSkinPictureAllocationMb) << 20)
    return false;
  // Blue, green, red, alpha in memory: the toolkit's ARGB32 on a little-endian machine.
  png_set_bgr(png);
  if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(width) * 4) return false;
  picture = QImage(int(width), int(height), QImage::Format_ARGB32);
  if (picture.isNull()) return false;
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, picture.scanLine(int(y)), nullptr);
  png_read_end(png, nullptr);
  png_uint_32 xPerMeter = 0, yPerMeter = 0;
  int unit = 0;
  if (png_get_pHYs(png, info, &xPerMeter, &yPerMeter, &unit) && unit == PNG_RESOLUTION_METER) {
    picture.setDotsPerMeterX(int(xPerMeter));
    picture.setDotsPerMeterY(int(yPerMeter));
  }
  return true;
}

}  // namespace

QImage DecodePngBackground(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 8 || size > kLargestSharedPictureFile) return {};
  std::string bytes(size_t(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return {};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (png_sig_cmp(data, 0, 8) != 0) return {};

  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {};
  }
  Input input{data, bytes.size()};
  QImage picture;
  const bool decoded = Decode(png, info, input, picture);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!decoded) return {};
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  return picture;
}

}  // namespace orbelia
