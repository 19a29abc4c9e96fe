/*
 * Checks that decoded pictures are shared by content and format: equal input gives one pixel
 * buffer, a failed decode leaves no entry, and forgetting drops only pictures nobody holds. Counts
 * are compared with one taken at the start, after unused pictures are forgotten.
 */
#include "skins/shared_pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace orbelia {
namespace {

QByteArray Encoded(QColor colour, const char* format) {
  QImage picture(6, 4, QImage::Format_ARGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  picture.save(&out, format);
  return bytes;
}

TEST(SharedPicturesTest, TheSameBytesAreDecodedOnceAndForgottenWhenNobodyHoldsThem) {
  ForgetUnusedSharedPictures();
  const int before = SharedPictureCount();
  const QByteArray red = Encoded(Qt::red, "png");
  QImage first = SharedPicture(red, "png", 64);
  // The bytes are copied into a new buffer, so a match must come from their contents, not their
  // address.
  const QImage again = SharedPicture(QByteArray(red.constData(), red.size()), "png", 64);
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.constBits(), again.constBits()) << "decoded a second time";
  EXPECT_EQ(SharedPictureCount(), before + 1);

  // Different bytes, or the same bytes read as another format, are other pictures.
  QImage blue = SharedPicture(Encoded(Qt::blue, "png"), "png", 64);
  EXPECT_EQ(blue.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_TRUE(SharedPicture(red, "bmp", 64).isNull());
  EXPECT_EQ(SharedPictureCount(), before + 2) << "a picture that failed to decode was kept";

  // A holder that changes its copy changes only its copy.
  first.setPixelColor(0, 0, Qt::green);
  // Writing to `first` detached it from the shared pixels, so the kept picture is still red.
  EXPECT_EQ(SharedPicture(red, "png", 64).pixelColor(0, 0), QColor(Qt::red));

  ForgetUnusedSharedPictures();
  EXPECT_EQ(SharedPictureCount(), before + 2) << "forgot pictures still held";
  first = QImage();
  blue = QImage();
  ForgetUnusedSharedPictures();
  EXPECT_EQ(SharedPictureCount(), before + 1) << "`again` still holds the red one, nobody the blue";
}

}  // namespace
}  // namespace orbelia
