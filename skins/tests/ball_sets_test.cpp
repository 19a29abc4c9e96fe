// Ball sets: reading a strip file with its limits, the list of sets in a stable order with
// their previews, the data folders, and the sets that ship with the game.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>

#include "assets/builtin_look.h"
#include "skins/ball_pictures.h"
#include "skins/ball_set_icon.h"
#include "skins/ball_sets.h"
#include "skins/data_folders.h"
#include "skins/tests/declared_size_png.h"

namespace orbelia::test {
namespace {

// The key colour. Strips carry it as opaque background, and the checks below expect it to be fully
// transparent in previews and cut balls.
constexpr QRgb kMagenta = qRgb(255, 0, 255);

// Nine cells on opaque magenta, cell k holding a disc of its own colour.
QColor CellColour(int k) {
  // Hues lie 40 degrees apart and brightness rises by 15 a cell, so nine neighbours differ
  // clearly: cell 1 has hue 40 and value 115. Both terms wrap at nine, so cell 9 looks like cell 0
  // again.
  return QColor::fromHsv((k * 40) % 360, 220, 100 + (k % 9) * 15);
}
// The default size is exactly nine cells of 45 x 45. Other widths get a disc for each cell that
// starts inside them: 404 still draws nine, the last cell one column short, and 900 draws twenty.
// Without antialiasing each pixel is either pure key or pure disc colour.
QImage KeyedStrip(int width = 405, int height = 45) {
  QImage strip(width, height, QImage::Format_RGB32);
  strip.fill(kMagenta);
  QPainter p(&strip);
  p.setPen(Qt::NoPen);
  for (int k = 0; k * 45 < width; ++k) {
    p.setBrush(CellColour(k));
    p.drawEllipse(QRect(k * 45 + 4, 4, 37, 37));
  }
  return strip;
}

// PNG is lossless, so the colours read back from these bytes can be compared with the ones drawn.
QByteArray PngBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

// A well-formed PNG whose header declares `width` x `height` (its data holds far less).
QByteArray PngDeclaring(quint32 width, quint32 height) {
  return skin::testing::PngDeclaring(PngBytes(KeyedStrip()), width, height);
}

class BallSetFiles : public ::testing::Test {
 protected:
  // Creates the parent folders it needs and replaces a file already there. The file is closed on
  // return, so the caller can read the path at once.
  QString Write(const QString& relative, const QByteArray& bytes) {
    const QString path = dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QString WriteStrip(const QString& relative, const QImage& strip = KeyedStrip()) {
    return Write(relative, PngBytes(strip));
  }

  QTemporaryDir dir;
};

TEST_F(BallSetFiles, WiderAndTallerStripsAreReadAndCellsBeyondNineIgnored) {
  // Reading keeps the whole 900 x 60 picture; only cutting picks out cells, the ninth of them
  // starting at x = 8 * 45 = 360.
  const QImage strip = ReadBallStrip(WriteStrip(QStringLiteral("wide.png"), KeyedStrip(900, 60)));
  EXPECT_EQ(strip.size(), QSize(900, 60));
  EXPECT_FALSE(CutBallPictures(strip)[8].isNull());
}

TEST_F(BallSetFiles, WhatIsNoBallStripIsRefusedWithItsName) {
  QImage jpeg = KeyedStrip();
  QByteArray jpegBytes;
  {
    QBuffer buffer(&jpegBytes);
    buffer.open(QIODevice::WriteOnly);
    jpeg.save(&buffer, "JPEG");
  }
  // The source of the truncated cases. Its first 33 bytes are the 8-byte signature and the
  // complete 25-byte IHDR chunk, so the size in the header is still good and only the pixel data
  // are missing.
  const QByteArray whole = PngBytes(KeyedStrip());
  // The narrow and low strips miss the least size by one pixel. The two oversized ones pass that
  // minimum, so they need an upper limit to be refused.
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"text", "not a picture at all"},
      {"empty", ""},
      {"jpeg named png", jpegBytes},
      {"cut in half", whole.left(whole.size() / 2)},
      {"header only", whole.left(33)},
      {"too narrow", PngBytes(KeyedStrip(404, 45))},
      {"too low", PngBytes(KeyedStrip(405, 44))},
      {"declares 30000 x 30000", PngDeclaring(30000, 30000)},
      {"declares 100000 x 45", PngDeclaring(100000, 45)},
  };
  for (const auto& c : cases) {
    const QString path = Write(QStringLiteral("bad.png"), c.bytes);
    try {
      // Only the exception matters here. A strip that is read after all records a failure and the
      // loop goes on to the next case.
      ReadBallStrip(path);
      ADD_FAILURE() << c.name << ": read";
    } catch (const BallSetError& error) {
      EXPECT_TRUE(QString::fromStdString(error.what()).contains(QStringLiteral("bad.png")))
          << c.name << ": " << error.what();
    }
  }
  EXPECT_THROW(ReadBallStrip(dir.filePath(QStringLiteral("gone.png"))), BallSetError);
}

TEST_F(BallSetFiles, PreviewShowsCellsOneToSixWithoutTheKey) {
  const QImage preview = BallSetPreview(KeyedStrip());
  ASSERT_EQ(preview.size(), QSize(180, 30));
  // Each cell becomes 30 x 30: the centre of preview cell i is ball i + 1.
  for (int i = 0; i < 6; ++i) {
    const QColor shown = preview.pixelColor(i * 30 + 15, 15);
    // Strip cell 0 is not in the preview. For i = 2 the pixel at (75, 15) is compared with cell 3,
    // and the tolerance of 2 leaves room for scaling from 45 to 30 pixels.
    const QColor want = CellColour(i + 1);
    EXPECT_NEAR(shown.red(), want.red(), 2) << i;
    EXPECT_NEAR(shown.green(), want.green(), 2) << i;
    EXPECT_NEAR(shown.blue(), want.blue(), 2) << i;
  }
  EXPECT_EQ(qAlpha(preview.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(preview.pixel(179, 29)), 0);
}

TEST_F(BallSetFiles, ListIsBuiltInThenEachFolderSortedByNameSkippingBadFiles) {
  const QString shipped = dir.filePath(QStringLiteral("shipped"));
  const QString own = dir.filePath(QStringLiteral("own"));
  // Zebra is written before Alpha, so the expected order cannot come from the order of creation.
  WriteStrip(QStringLiteral("shipped/Zebra.png"));
  WriteStrip(QStringLiteral("shipped/Alpha.png"));
  Write(QStringLiteral("shipped/Broken.png"), "junk");
  // A valid strip under another extension, which must stay out of the list just as the junk in
  // Broken.png does.
  WriteStrip(QStringLiteral("shipped/Notes.txt"));
  WriteStrip(QStringLiteral("own/Mine.PNG"));
  WriteStrip(QStringLiteral("own/Aaa.png"));
  WriteStrip(QStringLiteral("own/My.set.png"));
  // A folder with a picture's name must not become an entry.
  QDir().mkpath(dir.filePath(QStringLiteral("own/Folder.png")));

  // Sorting stays within a folder: Aaa from the second folder comes after Zebra from the first.
  // The extension matches in either case, and only the last suffix is dropped, so My.set.png shows
  // as My.set.
  const BallSetList list(KeyedStrip(), {shipped, own});
  std::vector<QString> names;
  for (const BallSetEntry& e : list.Entries()) names.push_back(e.name);
  // The list shows names; the files stay named in full by each entry's choice.
  EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("WBUDOWANE"), QStringLiteral("Alpha"),
                                         QStringLiteral("Zebra"), QStringLiteral("Aaa"),
                                         QStringLiteral("Mine"), QStringLiteral("My.set")}));
  EXPECT_EQ(list.At(0)->choice, QStringLiteral("WBUDOWANE"));
  EXPECT_EQ(list.At(2)->choice, QDir(shipped).absoluteFilePath(QStringLiteral("Zebra.png")));
  EXPECT_EQ(list.At(4)->choice, QDir(own).absoluteFilePath(QStringLiteral("Mine.PNG")));
  for (const BallSetEntry& e : list.Entries())
    EXPECT_EQ(BallSetPreviewOf(e).size(), QSize(180, 30));
  // Six entries take the indexes 0 to 5; an index outside them gives null rather than an error.
  EXPECT_EQ(list.At(6), nullptr);
  EXPECT_EQ(list.At(-1), nullptr);
}

TEST_F(BallSetFiles, TheListReadsHeadersAndAStripOnlyWhenItIsShownOrChosen) {
  const QString folder = dir.filePath(QStringLiteral("sets"));
  WriteStrip(QStringLiteral("sets/Whole.png"));
  // A header that promises a strip, with its data cut short: the list decodes nothing, so it
  // shows the file; its preview is empty and choosing it says what is wrong.
  const QByteArray whole = PngBytes(KeyedStrip());
  const QString cut = Write(QStringLiteral("sets/Cut.png"), whole.left(whole.size() / 2));
  const BallSetList list(KeyedStrip(), {folder});
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.At(1)->name, QStringLiteral("Cut"));
  EXPECT_TRUE(BallSetPreviewOf(*list.At(1)).isNull());
  EXPECT_THROW(ReadBallStrip(cut), BallSetError);

  // The preview is made when the icon is first painted, from the file as it is then.
  QImage green = KeyedStrip();
  green.fill(kMagenta);
  {
    QPainter p(&green);
    for (int k = 0; k < 9; ++k) p.fillRect(k * 45 + 5, 5, 35, 35, Qt::green);
  }
  // The file is replaced after the list was built, so green can show up only if the strip is read
  // later than that.
  WriteStrip(QStringLiteral("sets/Whole.png"), green);
  const QIcon icon = BallSetIcon(*list.At(2));
  EXPECT_EQ(icon.actualSize(QSize(180, 30)), QSize(180, 30));
  // Asking for the pixmap is what paints the icon. In the 180-pixel preview x = 105 is 3 * 30 +
  // 15, the middle of the fourth cell.
  const QImage shown = icon.pixmap(QSize(180, 30)).toImage();
  EXPECT_EQ(QColor(shown.pixel(105, 15)), QColor(Qt::green));  // the middle of a ball
  EXPECT_TRUE(BallSetIcon(*list.At(1)).pixmap(QSize(180, 30)).toImage().pixel(105, 15) == 0u)
      << "a damaged strip shows nothing";
}

TEST_F(BallSetFiles, WithoutFoldersOnlyTheBuiltInSetIsListed) {
  const BallSetList list(KeyedStrip(), {dir.filePath(QStringLiteral("none"))});
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.At(0)->name, QStringLiteral("WBUDOWANE"));
  // Entry 0 is the built-in set only when its picture is a usable strip; with a null image and no
  // folders the list is empty.
  EXPECT_EQ(BallSetList(QImage(), {}).Count(), 0) << "a built-in picture that is no strip";
}

TEST_F(BallSetFiles, ShippedFolderIsBesideTheProgramOrUnderShareOnceInstalled) {
  const QString bin = dir.filePath(QStringLiteral("prefix/bin"));
  QDir().mkpath(bin);
  // With no Balls folder beside the program the installed path is returned, even though nothing
  // exists there yet.
  EXPECT_EQ(ShippedDataFolder(QStringLiteral("Balls"), bin),
            dir.filePath(QStringLiteral("prefix/share/orbelia/Balls")));
  QDir().mkpath(bin + QStringLiteral("/Balls"));
  EXPECT_EQ(ShippedDataFolder(QStringLiteral("Balls"), bin), bin + QStringLiteral("/Balls"));
  // The choice is made for each folder name separately: the Balls folder just created does not
  // move Skins.
  EXPECT_EQ(ShippedDataFolder(QStringLiteral("Skins"), bin),
            dir.filePath(QStringLiteral("prefix/share/orbelia/Skins")));
}

TEST_F(BallSetFiles, PlayerFolderFollowsXdgDataHome) {
  // The environment belongs to the whole process, so the value is kept here and put back after the
  // checks.
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", dir.path().toUtf8());
  EXPECT_EQ(PlayerDataFolder(QStringLiteral("Balls")),
            dir.path() + QStringLiteral("/Orbelia/Balls"));
  // A relative path does not count as a data home, so the default under the home folder applies.
  qputenv("XDG_DATA_HOME", "relative/path");
  EXPECT_EQ(PlayerDataFolder(QStringLiteral("Balls")),
            QDir::homePath() + QStringLiteral("/.local/share/Orbelia/Balls"));
  qputenv("XDG_DATA_HOME", saved);
}

// The sets drawn at build time, in the build tree's Balls folder beside the programs.
TEST(ShippedBallSets, AreListedAfterTheBuiltInSet) {
  const BallSetList list(QImage(look::picturePath(look::kBallStrip)),
                         {QStringLiteral(SHIPPED_BALLS_DIR)});
  std::vector<QString> names;
  for (const BallSetEntry& e : list.Entries()) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("WBUDOWANE"), QStringLiteral("Kontrast"),
                                         QStringLiteral("Pastele")}));
}

TEST(ShippedBallSets, EveryBallIsWholeAndSurroundedByTheKey) {
  for (const char* name : {"Kontrast.png", "Pastele.png"}) {
    const QImage strip = ReadBallStrip(QStringLiteral(SHIPPED_BALLS_DIR "/") + name);
    // Stricter than the reader, which also takes larger strips: a shipped set has exactly nine
    // cells and nothing around them.
    ASSERT_EQ(strip.size(), QSize(405, 45)) << name;
    const BallPictures balls = CutBallPictures(strip);
    for (int k = 0; k < kBallPictureCount; ++k) {
      EXPECT_EQ(qAlpha(balls[k].pixel(0, 0)), 0) << name << " " << k;
      EXPECT_EQ(qAlpha(balls[k].pixel(22, 22)), 255) << name << " " << k;
    }
  }
}

// The lightness most of a ball's opaque pixels have: its body, whatever its mark.
int BodyLuma(const QImage& ball) {
  // The median luma of the fully opaque pixels, so blended edges do not count and a mark covering
  // less than half of them has no effect: with 700 pixels at 90 and 300 at 255, index 500 gives
  // 90. The ball needs at least one opaque pixel.
  std::vector<int> lumas;
  const QImage plain = ball.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb px = plain.pixel(x, y);
      if (qAlpha(px) == 255)
        lumas.push_back(qRound(0.2126 * qRed(px) + 0.7152 * qGreen(px) + 0.0722 * qBlue(px)));
    }
  std::nth_element(lumas.begin(), lumas.begin() + lumas.size() / 2, lumas.end());
  return lumas[lumas.size() / 2];
}

TEST(ShippedBallSets, HighContrastColoursStandClearlyApartInLightness) {
  const BallPictures balls =
      CutBallPictures(ReadBallStrip(QStringLiteral(SHIPPED_BALLS_DIR "/Kontrast.png")));
  constexpr int kMargin = 20;  // of 255
  // Compares every pair among balls 1 to 7, not just neighbours, so the seven lightnesses must
  // spread over at least 6 * 20 = 120 steps.
  for (int a = 1; a <= 7; ++a)
    for (int b = a + 1; b <= 7; ++b)
      EXPECT_GE(std::abs(BodyLuma(balls[a]) - BodyLuma(balls[b])), kMargin)
          << "balls " << a << " and " << b;
}

}  // namespace
}  // namespace orbelia::test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests ends here, before the application object that would need a display platform.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QGuiApplication app(argc, argv);
  // Comes before the tests run, since one of them asks the look for the path of the built-in
  // strip.
  orbelia::look::initBuiltinLook();
  return RUN_ALL_TESTS();
}
