/*
 * Encodes a picture as PNG through libpng, with the row filters limited to those that are cheap to
 * undo. libpng hands its bytes to a callback that writes to a QFile; a failed write jumps back
 * into the save function, which frees libpng's state and returns false.
 */
#include "assets/gen/quick_png.h"

#include <png.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace orbelia::lookgen {

namespace {

void WriteToFile(png_structp png, png_bytep data, size_t length) {
  auto* file = static_cast<QFile*>(png_get_io_ptr(png));
  // png_error does not return: it jumps to the setjmp point in saveQuickPng.
  if (file->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
    png_error(png, "write failed");
}

void FlushNothing(png_structp) {}

}  // namespace

bool saveQuickPng(const QImage& picture, const QString& file) {
  const bool alpha = picture.hasAlphaChannel();
  // Straight (not premultiplied) 8-bit channels, as PNG stores them.
  const QImage rows =
      picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  QFile out(file);
  // The null test comes first, so a null picture does not truncate an existing file.
  if (rows.isNull() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Built before setjmp, so a jump back cannot skip its destructor.
  std::vector<png_bytep> rowPointers(size_t(rows.height()));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, WriteToFile, FlushNothing);
  png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
               alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, png_uint_32(picture.dotsPerMeterX()),
               png_uint_32(picture.dotsPerMeterY()), PNG_RESOLUTION_METER);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
  png_set_compression_level(png, 9);
  // Each row needs its own pointer because Qt pads RGB rows to four bytes.
  for (int y = 0; y < rows.height(); ++y)
    rowPointers[size_t(y)] = const_cast<png_bytep>(rows.constScanLine(y));
  png_write_info(png, info);
  png_write_image(png, rowPointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // QFile buffers writes, so a failure may show only here.
  return out.flush();
}

}  // namespace orbelia::lookgen
