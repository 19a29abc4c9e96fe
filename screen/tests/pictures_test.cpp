// The pictures the board draws with: balls cut from a strip with their key colour made
// transparent, the background with a tile on every cell, and what one frame paints.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "engine/frame_draw.h"
#include "screen/app_setup.h"
#include "screen/board_art.h"
#include "screen/frame_painter.h"
#include "skins/ball_pictures.h"

namespace orbelia::test {
namespace {

constexpr QRgb kKey = qRgb(255, 0, 255);

// A strip of nine squares on an opaque key colour, each with a solid disc; the disc of square 8
// is black, like the joker's.
QImage KeyedStrip() {
  QImage strip(405, 45, QImage::Format_RGB32);
  strip.fill(kKey);
  QPainter p(&strip);
  for (int i = 0; i < 9; ++i) {
    p.setBrush(i == 8 ? QColor(Qt::black) : QColor::fromHsv(i * 40, 200, 220));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(i * 45 + 5, 5, 35, 35));
  }
  return strip;
}

TEST(BallPictures, KeyColourOfTheCornerBecomesTransparentAndNothingElse) {
  const BallPictures balls = CutBallPictures(KeyedStrip());
  for (int i = 0; i < kBallPictureCount; ++i) {
    ASSERT_EQ(balls[i].size(), QSize(45, 45)) << i;
    EXPECT_EQ(qAlpha(balls[i].pixel(0, 0)), 0) << i;
    EXPECT_EQ(qAlpha(balls[i].pixel(22, 22)), 255) << i;
  }
  EXPECT_EQ(balls[8].pixel(22, 22), qRgb(0, 0, 0));
}

TEST(BallPictures, TransparentCornerKeepsBlackPixels) {
  QImage strip(405, 45, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  strip.setPixel(8 * 45 + 20, 20, qRgba(0, 0, 0, 255));
  const BallPictures balls = CutBallPictures(strip);
  EXPECT_EQ(qAlpha(balls[8].pixel(20, 20)), 255);
}

TEST(BallPictures, ShortStripLeavesTheMissingPicturesEmpty) {
  const BallPictures balls = CutBallPictures(KeyedStrip().copy(0, 0, 100, 45));
  EXPECT_FALSE(balls[1].isNull());
  EXPECT_TRUE(balls[2].isNull());
  EXPECT_TRUE(balls[8].isNull());
}

TEST(BoardBackground, TileOnEveryCellOverTheWindowBackground) {
  QImage window(300, 300, QImage::Format_ARGB32_Premultiplied);
  window.fill(qRgb(10, 20, 30));
  QImage tile(10, 10, QImage::Format_RGB32);
  tile.fill(qRgb(200, 100, 50));
  const QImage bg =
      ComposeBoardBackground(window, QRect(50, 40, 9 * 20 + 16, 9 * 20 + 16), tile, 20);
  ASSERT_EQ(bg.size(), QSize(196, 196));
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      EXPECT_EQ(bg.pixel(8 + j * 20, 8 + i * 20), qRgb(200, 100, 50));
      EXPECT_EQ(bg.pixel(8 + j * 20 + 15, 8 + i * 20 + 15), qRgb(10, 20, 30));
    }
  }
  EXPECT_EQ(bg.pixel(0, 0), qRgb(10, 20, 30));
}

class PaintedFrame : public ::testing::Test {
 protected:
  PaintedFrame() {
    RegisterFontSubstitutes();
    art.cellSize = 56;
    art.background = QImage(520, 520, QImage::Format_RGB32);
    art.background.fill(qRgb(0, 0, 64));
    BallPictures balls = CutBallPictures(KeyedStrip());
    QImage blast(52, 52, QImage::Format_RGB32);
    blast.fill(qRgb(128, 128, 0));
    art.sprites = MakeBoardSprites(balls, 58, blast);
    painter.SetArt(&art);
    target = QImage(520, 520, QImage::Format_RGB32);
  }
  void Paint(const FrameDraw& f) {
    QPainter p(&target);
    painter.Paint(p, f, 50);
  }
  // The bounding box of the pixels whose every channel passes the test.
  template <typename Test>
  QRect Box(Test pass) const {
    QRect box;
    for (int y = 0; y < target.height(); ++y) {
      for (int x = 0; x < target.width(); ++x) {
        const QRgb c = target.pixel(x, y);
        if (pass(qRed(c)) && pass(qGreen(c)) && pass(qBlue(c))) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  }

  BoardArt art;
  FramePainter painter;
  QImage target;
};

TEST_F(PaintedFrame, SpritesAreScaledBallsAndTheBlastHasNoOlive) {
  EXPECT_EQ(art.sprites[1].size(), QSize(52, 52));
  EXPECT_EQ(qAlpha(art.sprites[0].pixel(10, 10)), 0);
  FrameDraw f;
  f.add({SpriteDraw::kPlain, 3, 12, 11, 0, 0, 0});
  Paint(f);
  EXPECT_NE(target.pixel(12 + 26, 11 + 26), qRgb(0, 0, 64));  // the ball's middle
  EXPECT_EQ(target.pixel(12 + 1, 11 + 1), qRgb(0, 0, 64));    // its transparent corner
  EXPECT_EQ(target.pixel(200, 200), qRgb(0, 0, 64));
}

TEST_F(PaintedFrame, FloatingTextIsCentredWithAShadowBelowRight) {
  art.background.fill(qRgb(128, 128, 128));
  FrameDraw f;
  f.text = "RESTART";
  f.textSize = 30;
  f.textCenterX = 260;
  f.textCenterY = 200;
  Paint(f);
  const QRect white = Box([](int v) { return v > 230; });
  const QRect black = Box([](int v) { return v < 30; });
  ASSERT_FALSE(white.isEmpty());
  EXPECT_NEAR(white.center().x(), 260, 3);
  EXPECT_NEAR(white.center().y(), 200, 8);
  // The shadow is the same text one pixel to the right and down.
  EXPECT_NEAR(black.right(), white.right() + 1, 1);
  EXPECT_NEAR(black.bottom(), white.bottom() + 1, 1);
}

TEST_F(PaintedFrame, WaveShiftsRowsByPhase) {
  FrameDraw f;
  f.add({SpriteDraw::kWave, 2, 100, 100, 50, 50, 0});
  Paint(f);
  const QImage first = target.copy(90, 100, 70, 50);
  f.sprites[0].angle = kTurn / 4;  // a quarter period later
  Paint(f);
  const QImage second = target.copy(90, 100, 70, 50);
  EXPECT_NE(first, second);
  // Rotating a whole turn draws the same picture again.
  f.sprites[0].angle = kTurn;
  Paint(f);
  EXPECT_EQ(target.copy(90, 100, 70, 50), first);
}

// Each row of the waving ball is the scaled ball's row moved by round(2 sin(2 pi (row / 20 +
// phase / 256))) pixels: the ball's left edge in every row tells the shift.
TEST_F(PaintedFrame, WaveMovesEveryRowAlongTheSine) {
  const int side = 50;
  const QImage ball =
      art.sprites[2].scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  auto leftEdge = [](const QImage& image, int row, int from, int to, auto opaque) {
    for (int x = from; x < to; ++x)
      if (opaque(image.pixel(x, row))) return x;
    return -1;
  };
  for (const int phase : {0, 10, 64, 130, 250}) {
    FrameDraw f;
    f.add({SpriteDraw::kWave, 2, 100, 100, side, side, phase});
    Paint(f);
    for (int row = 0; row < side; ++row) {
      const int own = leftEdge(ball, row, 0, side, [](QRgb c) { return qAlpha(c) == 255; });
      if (own < 0) continue;
      const double turns = double(row) / kWaveLength + double(phase) / kTurn;
      const int shift = static_cast<int>(std::lround(2 * std::sin(2 * M_PI * turns)));
      const int painted =
          leftEdge(target, 100 + row, 90, 160, [&](QRgb c) { return c == ball.pixel(own, row); });
      EXPECT_EQ(painted, 100 + own + shift) << "phase " << phase << " row " << row;
    }
  }
}

}  // namespace
}  // namespace orbelia::test
