// The background decoder that runs before the toolkit's image readers may: every PNG it takes
// comes out exactly as ReadSkinBackground reads it, and every other file (another kind of PNG,
// a damaged one, a huge one, no PNG at all) comes out null, for ReadSkinBackground to read.
#include "skins/apply/png_background.h"

#include <gtest/gtest.h>
#include <png.h>

#include <QColorSpace>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "skins/apply/skin_pictures.h"
#include "skins/tests/declared_size_png.h"

namespace orbelia {
namespace {

// A picture with every alpha from 0 to 255 and colours that differ from pixel to pixel, so that
// a wrong channel order or a wrong premultiplication shows.
QImage Pattern(QImage::Format format, QSize size = {37, 23}) {
  // Filled as plain ARGB32, where setPixel stores colours unpremultiplied. At the default size
  // there are 37 * 23 = 851 pixels, and alpha counts up by one per pixel, so it passes through all
  // 256 values. Pixel (2, 1) gets red 14, green 11, blue 2 and alpha 2 + 37 = 39. In larger
  // pictures qRgba keeps the low 8 bits of red and green.
  QImage picture(size, QImage::Format_ARGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      picture.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) % 256, (x + y * size.width()) % 256));
  return picture.convertToFormat(format);
}

// The pattern written by libpng with Adam7 interlacing, which the toolkit's writer never makes.
bool WriteInterlaced(const QString& path, const QImage& rgba) {
  FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // RGBA8888 lays the bytes out as red, green, blue, alpha on every machine, which is the order
  // libpng expects in a row of this colour type.
  const QImage picture = rgba.convertToFormat(QImage::Format_RGBA8888);
  // An error in any libpng call below jumps back here and leaves through this branch. The picture
  // is built before this point, so the jump skips no construction and it is still released on
  // return.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Adam7 takes seven passes. Each one is handed every full row, and libpng picks out the pixels
  // belonging to that pass, so the loop must not skip rows itself.
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < picture.height(); ++y)
      png_write_row(png, const_cast<png_bytep>(picture.constScanLine(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
  return true;
}

class PngBackgroundTest : public ::testing::Test {
 protected:
  std::filesystem::path Path(const char* name) const {
    return std::filesystem::path(dir.path().toStdString()) / name;
  }
  // A failed save is reported but does not stop the test; the path comes back either way.
  std::filesystem::path Save(const char* name, const QImage& picture) const {
    EXPECT_TRUE(picture.save(QString::fromStdString(Path(name).string()), "PNG")) << name;
    return Path(name);
  }
  std::filesystem::path Write(const char* name, const QByteArray& bytes) const {
    QFile out(QString::fromStdString(Path(name).string()));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    // The file is flushed and closed when out goes out of scope, so the returned path can be read
    // at once.
    out.write(bytes);
    return Path(name);
  }
  QByteArray Bytes(const std::filesystem::path& file) const {
    QFile in(QString::fromStdString(file.string()));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
  }

  QTemporaryDir dir;
};

TEST_F(PngBackgroundTest, ThePngsItTakesComeOutAsTheToolkitReadsThem) {
  QImage dense = Pattern(QImage::Format_ARGB32);
  // The two resolutions differ, so swapped axes would show.
  dense.setDotsPerMeterX(3780);
  dense.setDotsPerMeterY(2835);
  // Must be written before the table below, which only names the file by its path.
  ASSERT_TRUE(WriteInterlaced(QString::fromStdString(Path("interlaced.png").string()),
                              Pattern(QImage::Format_ARGB32)));
  const struct {
    const char* what;
    std::filesystem::path file;
  } cases[] = {
      {"RGBA", Save("rgba.png", Pattern(QImage::Format_ARGB32))},
      {"RGB", Save("rgb.png", Pattern(QImage::Format_RGB32))},
      {"RGBA with a resolution", Save("dense.png", dense)},
      {"RGBA interlaced", Path("interlaced.png")},
      {"a window's size", Save("window.png", Pattern(QImage::Format_ARGB32, {1024, 768}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage fast = DecodePngBackground(c.file);
    const QImage toolkit = ReadSkinBackground(c.file);
    // A null result ends the whole test, so the cases after it are not tried.
    ASSERT_FALSE(fast.isNull());
    EXPECT_EQ(fast.format(), toolkit.format());
    EXPECT_EQ(fast, toolkit);
    // Comparing two QImages leaves out their resolution, so it is checked separately.
    EXPECT_EQ(fast.dotsPerMeterX(), toolkit.dotsPerMeterX());
    EXPECT_EQ(fast.dotsPerMeterY(), toolkit.dotsPerMeterY());
  }
}

TEST_F(PngBackgroundTest, EveryOtherFileIsLeftToTheToolkit) {
  QImage tagged = Pattern(QImage::Format_ARGB32);
  // The pixels match those of sound.png; only the colour space saved with them differs.
  tagged.setColorSpace(QColorSpace::SRgb);
  const QByteArray sound = Bytes(Save("sound.png", Pattern(QImage::Format_ARGB32)));
  QByteArray flipped = sound;
  // The chunk's data begin 4 bytes after the start of "IDAT", so this flips one bit in the sixth
  // data byte, past the two-byte zlib header. File length and header stay intact, while the
  // chunk's checksum no longer matches. Writing to flipped detaches it, so sound keeps its bytes
  // for the cases below.
  flipped[sound.indexOf("IDAT") + 9] ^= 0x20;
  // The huge case goes one pixel over the limit in width alone, and its header checksum is made to
  // match, so the declared size is what sets it apart at the header. The last case names a file
  // that is never written.
  const struct {
    const char* what;
    std::filesystem::path file;
  } cases[] = {
      {"grey", Save("grey.png", Pattern(QImage::Format_Grayscale8))},
      {"a palette", Save("palette.png", Pattern(QImage::Format_Indexed8))},
      {"16 bits a channel", Save("deep.png", Pattern(QImage::Format_RGBA64))},
      {"a colour space", Save("tagged.png", tagged)},
      {"cut short", Write("cut.png", sound.left(sound.size() / 2))},
      {"a damaged byte", Write("flipped.png", flipped)},
      {"larger than a skin may bring",
       Write("huge.png", skin::testing::PngDeclaring(sound, kMaxSkinPictureSide + 1, 10))},
      {"no PNG", Write("text.png", "not a picture")},
      {"no file", Path("missing.png")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(DecodePngBackground(c.file).isNull());
  }
}

}  // namespace
}  // namespace orbelia

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
