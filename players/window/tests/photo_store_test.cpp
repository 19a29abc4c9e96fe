// Photos are whatever the player left in the folder: every file that cannot be shown must give
// the default photo and put it back on disk, and nothing may crash or hang on a hostile file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <optional>

#include "players/window/photo_store.h"

namespace orbelia {
namespace {

QImage Filled(QSize size, QColor colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// The QBuffer writes straight into `bytes`, so the picture is encoded in memory and a test can cut
// it short before it reaches the disk.
QByteArray Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  picture.save(&out, format);
  return bytes;
}

// ASSERT_TRUE needs a function returning void, and on failure it ends this helper, not the calling
// test. The file is closed when `file` goes out of scope, so the caller can read it back at once.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A JPEG header that declares a picture of side x side pixels and has no data behind it.
QByteArray JpegDeclaring(int side) {
  // The side is split into two bytes, high one first, and so must fit in 16 bits: 30000 is 0x7530
  // and gives 75 30, written once for each dimension.
  const char hi = char(side >> 8), lo = char(side & 0xff);
  // The lengths are spelled out because the literals contain zero bytes, at which a conversion
  // from a plain char pointer would stop.
  QByteArray h("\xFF\xD8\xFF\xC0\x00\x11\x08", 7);
  for (char c : {hi, lo, hi, lo}) h += c;
  h += QByteArray("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  h += QByteArray("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 14);
  return h;
}

class PhotoStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    store.emplace(defaultPhoto);
  }
  // The variable belongs to the whole process, so it must not outlive the temporary folder it
  // points to.
  void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

  QTemporaryDir home;
  // No other picture in these tests is 81 x 81, so the size alone tells the default photo from the
  // rest.
  const QImage defaultPhoto = Filled({81, 81}, QColor(90, 130, 220));
  std::optional<PhotoStore> store;  // made once XDG_DATA_HOME points into `home`
};

TEST_F(PhotoStoreTest, FolderFollowsXdgDataHome) {
  EXPECT_EQ(store->folder(), home.path() + "/Orbelia/Users");
  EXPECT_EQ(store->PhotoPath(3), home.path() + "/Orbelia/Users/3.jpg");
  // An empty or relative value counts as not set. DefaultPhotoFolder is asked directly here
  // because the store was made while the variable was still absolute.
  for (const char* notAbsolute : {"", "relative/data"}) {
    qputenv("XDG_DATA_HOME", notAbsolute);
    EXPECT_EQ(DefaultPhotoFolder(), QDir::homePath() + "/.local/share/Orbelia/Users");
  }
}

TEST_F(PhotoStoreTest, MissingPhotoGivesTheDefaultAndWritesItIntoANewFolder) {
  ASSERT_FALSE(QDir(store->folder()).exists());
  // The match is exact, so Load must hand back the default as it was given, not a copy that went
  // through JPEG.
  EXPECT_EQ(store->Load(2), defaultPhoto);
  const QImage written(store->PhotoPath(2));
  ASSERT_EQ(written.size(), QSize(81, 81));
  // JPEG is lossy: the colour comes back close.
  EXPECT_NEAR(qBlue(written.pixel(40, 40)), 220, 8);
}

// The broken pictures are cut from a red 200 x 150 one, so a half-decoded result could not pass
// for the default photo.
TEST_F(PhotoStoreTest, HostileFilesGiveTheDefaultPhotoWhichReplacesThem) {
  const QByteArray jpeg = Encoded(Filled({200, 150}, Qt::red), "JPG");
  const QByteArray png = Encoded(Filled({200, 150}, Qt::red), "PNG");
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"text", "this is not a picture\n"},
      {"truncated JPEG", jpeg.left(jpeg.size() / 2)},
      {"truncated PNG", png.left(png.size() / 2)},
      {"JPEG of 30000 x 30000 declared", JpegDeclaring(30000)},
      {"JPEG of 15000 x 15000 declared, no data", JpegDeclaring(15000)},
      {"only a JPEG start", QByteArray("\xFF\xD8\xFF", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir().mkpath(store->folder());
    // Opening for writing empties the file first, so each case starts from its own bytes and not
    // from the default photo the previous case left there.
    WriteFile(store->PhotoPath(1), c.bytes);
    EXPECT_EQ(store->Load(1), defaultPhoto);
    EXPECT_EQ(QImageReader(store->PhotoPath(1)).size(), QSize(81, 81));
  }
}

TEST_F(PhotoStoreTest, AFolderInPlaceOfThePhotoStillShowsTheDefault) {
  // This makes a directory named 4.jpg, which can be neither read nor overwritten as a file. Load
  // must still return a picture and leave the directory alone.
  ASSERT_TRUE(QDir().mkpath(store->PhotoPath(4)));
  EXPECT_EQ(store->Load(4), defaultPhoto);
  EXPECT_TRUE(QFileInfo(store->PhotoPath(4)).isDir());
}

TEST_F(PhotoStoreTest, GoodPhotosLoadAndLargeOnesComeBackReduced) {
  QDir().mkpath(store->folder());
  WriteFile(store->PhotoPath(1), Encoded(Filled({100, 60}, Qt::red), "JPG"));
  const QImage small = store->Load(1);
  EXPECT_EQ(small.size(), QSize(100, 60));
  EXPECT_GT(qRed(small.pixel(50, 30)), 230);

  WriteFile(store->PhotoPath(2), Encoded(Filled({2048, 1024}, Qt::green), "JPG"));
  // The longer side comes down to kPhotoKeptSide and the 2:1 shape is kept, while the 100 x 60
  // photo above keeps its size.
  EXPECT_EQ(store->Load(2).size(), QSize(kPhotoKeptSide, kPhotoKeptSide / 2));
}

TEST_F(PhotoStoreTest, ReplacingSavesTheChosenPictureAndIgnoresGarbage) {
  const QString chosen = home.filePath("chosen.jpeg");
  WriteFile(chosen, Encoded(Filled({64, 64}, Qt::yellow), "JPG"));
  const QImage photo = store->Replace(3, chosen);
  ASSERT_EQ(photo.size(), QSize(64, 64));
  EXPECT_EQ(store->Load(3).size(), QSize(64, 64));

  const QString garbage = home.filePath("garbage.jpg");
  WriteFile(garbage, "no picture");
  // A failed Replace reports itself by a null picture, both for a file that is no picture and for
  // one that does not exist.
  EXPECT_TRUE(store->Replace(3, garbage).isNull());
  EXPECT_TRUE(store->Replace(3, home.filePath("missing.jpg")).isNull());
  // Had the slot's file been damaged, Load would give the 81 x 81 default here.
  EXPECT_EQ(store->Load(3).size(), QSize(64, 64)) << "the saved photo was lost";
}

TEST(PhotoAsText, IsAnEightyPixelJpegInUpperCaseHex) {
  // Neither a shape that is not square nor a null picture may change the result: both must give a
  // full 80 x 80 JPEG.
  for (const QImage& photo : {Filled({120, 40}, Qt::blue), QImage()}) {
    const std::string text = PhotoAsText(photo);
    // Two digits stand for each byte, and FFD8 is the marker every JPEG starts with.
    ASSERT_EQ(text.size() % 2, 0u);
    EXPECT_EQ(text.substr(0, 4), "FFD8");
    EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    const QImage decoded = QImage::fromData(QByteArray::fromHex(QByteArray::fromStdString(text)));
    EXPECT_EQ(decoded.size(), QSize(80, 80));
  }
}

// A description that already names its mask stays as it is, while "Pictures" gets its masks
// appended, with semicolons turned into spaces. A last part without a partner, like "dangling", is
// dropped.
TEST(QtFileFilter, TurnsBarSeparatedPairsIntoQtFilters) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg",
       "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"},
      {"Pictures|*.png;*.bmp", "Pictures (*.png *.bmp)"},
      {"All (*.*)|*.*|dangling", "All (*.*)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QtFileFilter(c.in), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace
}  // namespace orbelia
