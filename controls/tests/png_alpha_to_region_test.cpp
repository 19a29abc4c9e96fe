/*
 * Checks how a picture's alpha becomes a region of rectangles, and how that region becomes a
 * widget's mask. AlphaRunRegion gives runs one pixel high and PngAlphaToRegion folds equal
 * neighbouring rows together, so calling both on one picture shows what the folding changes. Where
 * the split into rectangles matters the tests compare lists; where just the pixels matter they
 * count coverage. The window tests also use the process-wide store that WorkOutWindowShapeAhead
 * fills and ShapeWindowFromPng takes from, so the order of those calls matters.
 */
#include <gtest/gtest.h>

#include <QRegion>
#include <QWidget>
#include <climits>
#include <vector>

#include "controls/bit_to_frm.h"
#include "controls/src/alpha_runs.h"
#include "controls/tests/sample_pictures.h"

namespace orbelia::test {

namespace {

// Above this many rectangles an X11 window mask makes the window vanish.
constexpr int kX11MaskRectLimit = 32700;

// Keeps the region's own order and split, so a comparison tells two one-row rectangles from one
// that is two rows high.
std::vector<QRect> Rects(const QRegion& region) {
  return {region.begin(), region.end()};
}

// Every pixel is covered exactly when its alpha reaches the threshold, and never twice.
void ExpectCoversExactly(const QRegion& region, const QImage& picture, int threshold) {
  const int width = picture.width();
  std::vector<int> coverage(static_cast<size_t>(width) * picture.height(), 0);
  for (const QRect& r : region) {
    // A failed assert leaves this function at once; going on would write outside coverage.
    ASSERT_TRUE(picture.rect().contains(r)) << "rectangle outside the picture";
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) ++coverage[static_cast<size_t>(y) * width + x];
  }
  int wrong = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < width; ++x) {
      const int expected = picture.pixelColor(x, y).alpha() >= threshold ? 1 : 0;
      // The counter moves on mismatches alone, since the left test short-circuits. The first five
      // are described and the rest just counted, which keeps a badly wrong region from flooding
      // the log.
      if (coverage[static_cast<size_t>(y) * width + x] != expected && wrong++ < 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " covered "
                      << coverage[static_cast<size_t>(y) * width + x] << " times";
    }
  EXPECT_EQ(wrong, 0);
}

TEST(PngAlphaToRegionTest, OpaquePixelsEitherSideOfAHole) {
  QImage picture(3, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(0, 0, 0, 255));
  picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
  picture.setPixel(2, 0, qRgba(0, 0, 0, 255));
  // The run at 0 ends on the hole, the scan steps past it, and a new run starts at 2.
  EXPECT_EQ(Rects(PngAlphaToRegion(picture, 200)),
            (std::vector<QRect>{QRect(0, 0, 1, 1), QRect(2, 0, 1, 1)}));
}

TEST(PngAlphaToRegionTest, ThresholdIsInclusive) {
  struct Case {
    int alpha;
    int threshold;
    bool inside;
  };
  // The pair 0 and 0 is inside because the test is "at least": with a threshold of 0 even a fully
  // transparent pixel counts.
  const Case cases[] = {{200, 200, true},  {199, 200, false}, {255, 255, true},
                        {254, 255, false}, {0, 0, true},      {1, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << " threshold " << c.threshold);
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, c.alpha));
    const QRegion region = PngAlphaToRegion(picture, static_cast<unsigned char>(c.threshold));
    EXPECT_EQ(region.isEmpty(), !c.inside);
    if (c.inside) {
      EXPECT_EQ(region, QRegion(0, 0, 2, 2));
    }
  }
}

TEST(PngAlphaToRegionTest, PremultipliedAndIndexedPicturesKeepTheirAlpha) {
  QImage source = PictureFromRows({"#..#", "####"});
  for (QImage::Format format :
       {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888, QImage::Format_Indexed8}) {
    SCOPED_TRACE(format);
    const QImage picture = source.convertToFormat(format);
    // A picture without an alpha channel would come back as its whole rectangle, so the conversion
    // must have kept one for the next check to mean anything.
    ASSERT_TRUE(picture.hasAlphaChannel());
    // Compared with the source rather than the converted picture, so alpha lost in the conversion
    // shows up as well.
    ExpectCoversExactly(PngAlphaToRegion(picture, 200), source, 200);
  }
}

TEST(PngAlphaToRegionTest, FullyOpaqueBackgroundIsOneRunPerRowThenOneRectangle) {
  const QImage picture = SolidPicture({1024, 768}, QColor(0, 0, 0, 255));
  const std::vector<QRect> runs = Rects(AlphaRunRegion(picture, 200));
  ASSERT_EQ(runs.size(), 768u);
  for (int y = 0; y < 768; ++y) EXPECT_EQ(runs[y], QRect(0, y, 1024, 1));
  EXPECT_EQ(Rects(PngAlphaToRegion(picture, 200)), (std::vector<QRect>{QRect(0, 0, 1024, 768)}));
}

TEST(PngAlphaToRegionTest, BatchesGiveTheSameRegionAsASingleBatch) {
  // 7 runs a row, so the batches of 2000 end in the middle of rows.
  std::vector<std::string> rows;
  for (int y = 0; y < 700; ++y) rows.push_back(y % 3 ? "#.#.#.#.#.#.#" : "##.#.#.#.#.#.#");
  // Pads the 13-character rows to the 14 of the others, so the rows are equally wide.
  for (std::string& row : rows) row.resize(14, '.');
  const QImage picture = PictureFromRows(rows);
  const QRegion batched = AlphaRunRegion(picture, 200);
  // A batch this large never fills, so everything is flushed once at the end: 700 rows of 7 runs,
  // 4,900 rectangles. The default size flushes at 2,000 and 4,000, inside rows 285 and 571.
  const QRegion single = AlphaRunRegion(picture, 200, INT_MAX);
  EXPECT_GT(single.rectCount(), kRunsPerBatch);
  // Compared as sets of pixels, because uniting batches may join equal rows that a single batch
  // leaves as separate runs.
  EXPECT_TRUE(batched.xored(single).isEmpty());
  ExpectCoversExactly(batched, picture, 200);
  ExpectCoversExactly(PngAlphaToRegion(picture, 200), picture, 200);
}

TEST(PngAlphaToRegionTest, OnlyAdjacentRowsWithTheSameRunsMerge) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<QRect> rects;
  };
  // A band is folded only when all its spans match the band directly above. In the second case the
  // left runs agree but the right ones end at 4 and 3, so neither is joined; in the third the
  // first band ends at row 0 and the next starts at 2.
  const Case cases[] = {
      {"equal rows", {"##.##", "##.##", "##.##"}, {QRect(0, 0, 2, 3), QRect(3, 0, 2, 3)}},
      {"one run differs",
       {"##.##", "##.#."},
       {QRect(0, 0, 2, 1), QRect(3, 0, 2, 1), QRect(0, 1, 2, 1), QRect(3, 1, 1, 1)}},
      {"gap between equal rows", {"#.", "..", "#."}, {QRect(0, 0, 1, 1), QRect(0, 2, 1, 1)}},
      {"back to an earlier row",
       {"#..", "##.", "#.."},
       {QRect(0, 0, 1, 1), QRect(0, 1, 2, 1), QRect(0, 2, 1, 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Rects(PngAlphaToRegion(PictureFromRows(c.rows), 200)), c.rects);
  }
}

TEST(PngAlphaToRegionTest, ComplexOutlineKeepsUnderTheX11RectangleLimit) {
  const QImage picture = ComplexOutline();
  // Guards the sample itself: below the limit without folding, it would prove nothing about the
  // folded region.
  EXPECT_GT(AlphaRunRegion(picture, 200).rectCount(), kX11MaskRectLimit)
      << "the sample no longer needs merging";
  const QRegion region = PngAlphaToRegion(picture, 200);
  EXPECT_LT(region.rectCount(), kX11MaskRectLimit / 4);
  ExpectCoversExactly(region, picture, 200);
}

TEST(PngAlphaToRegionTest, PicturesWithoutPixelsToShow) {
  // Both give an empty region, yet ShapeWindowFromPng treats them differently: a transparent
  // picture hides the window, a null one clears its mask.
  EXPECT_TRUE(PngAlphaToRegion(SolidPicture({64, 48}, Qt::transparent), 200).isEmpty());
  EXPECT_TRUE(PngAlphaToRegion(QImage(), 200).isEmpty());
}

TEST(PngAlphaToRegionTest, PictureWithoutAlphaIsAPlainRectangle) {
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::white);
  EXPECT_EQ(PngAlphaToRegion(picture, 200), QRegion(0, 0, 64, 48));
}

TEST(ShapeWindowFromPngTest, MaskFollowsTheBackground) {
  struct Case {
    const char* name;
    QImage background;
    bool masked;
    std::vector<QPoint> shown;
    std::vector<QPoint> hidden;
  };
  QImage opaque(64, 48, QImage::Format_RGB32);
  opaque.fill(Qt::white);
  // More runs than the 32,000 rectangles ShapeWindowFromPng accepts, and no neighbouring rows to
  // fold, so the mask is cleared instead.
  QImage checkerboard(400, 200, QImage::Format_ARGB32);  // 40,000 runs, no two rows alike
  for (int y = 0; y < checkerboard.height(); ++y)
    for (int x = 0; x < checkerboard.width(); ++x)
      checkerboard.setPixel(x, y, qRgba(0, 0, 0, (x + y) % 2 ? 255 : 0));
  const Case cases[] = {
      {"with holes", PictureFromRows({"#.##", "####"}), true, {{0, 0}, {3, 1}}, {{1, 0}, {5, 5}}},
      {"fully transparent", SolidPicture({64, 48}, Qt::transparent), true, {}, {{0, 0}, {5, 5}}},
      {"no alpha", opaque, false, {}, {}},
      {"no picture", QImage(), false, {}, {}},
      {"too ragged for X11", checkerboard, false, {}, {}},
  };
  // The outline is the same whether it was worked out ahead or when the window is shaped.
  for (const bool ahead : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (ahead ? ", worked out ahead" : ""));
      QWidget window;
      window.resize(64, 48);
      window.setMask(QRegion(5, 5, 1, 1));  // a shape left over from an earlier skin
      if (ahead) WorkOutWindowShapeAhead(c.background);
      ShapeWindowFromPng(window, c.background);
      const QRegion mask = window.mask();
      EXPECT_EQ(!mask.isEmpty(), c.masked);
      if (!c.masked) continue;
      // A fully transparent background sets a mask of one pixel at (-1, -1): not empty, but
      // touching nothing of the window.
      EXPECT_EQ(mask.intersects(window.rect()), !c.shown.empty());
      for (QPoint p : c.shown) EXPECT_TRUE(mask.contains(p)) << p.x() << "," << p.y();
      for (QPoint p : c.hidden) EXPECT_FALSE(mask.contains(p)) << p.x() << "," << p.y();
    }
  }
}

TEST(ShapeWindowFromPngTest, AnOutlineWorkedOutAheadIsNotTakenForAnotherPicture) {
  QImage picture = PictureFromRows({"#.##", "####"});
  const QImage copy = picture;
  WorkOutWindowShapeAhead(picture);
  // Writing detaches the picture from its copy and gives it a new cache key; the copy keeps the
  // key under which the outline was stored.
  picture.setPixel(1, 0, qRgba(0, 0, 0, 255));  // the hole filled after the outline was made
  QWidget window;
  window.resize(64, 48);
  ShapeWindowFromPng(window, picture);
  EXPECT_TRUE(window.mask().contains(QPoint(1, 0))) << "the altered picture's own outline";
  // Taking an outline removes it from the store, so this call uses up the entry made above.
  ShapeWindowFromPng(window, copy);
  EXPECT_FALSE(window.mask().contains(QPoint(1, 0))) << "the copy takes the one made ahead";
  WorkOutWindowShapeAhead(copy, 100);
  ShapeWindowFromPng(window, copy, 255);
  EXPECT_FALSE(window.mask().contains(QPoint(1, 0))) << "nor one made for another threshold";
}

}  // namespace

}  // namespace orbelia::test
