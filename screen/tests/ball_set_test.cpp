// Choosing a ball set on the main window: the ball pictures are cut again from the file and
// shown on the board, the announced balls and the colour-removal picture; a file that went away
// or is no picture leaves everything as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include "controls/vt_png_button.h"
#include "screen/board_art.h"
#include "screen/tests/screen_fixture.h"
#include "skins/ball_sets.h"

namespace orbelia::test {
namespace {

constexpr QRgb kMagenta = qRgb(255, 0, 255);

// Ball k is a disc of its own colour on an opaque magenta cell (an RGB colour, as pixels are).
QColor DiscColour(int k) {
  return QColor::fromRgb(QColor::fromHsv(20 + k * 37, 230, 120 + k * 14).rgb());
}

QImage MagentaStrip() {
  QImage strip(405, 45, QImage::Format_RGB32);
  strip.fill(kMagenta);
  QPainter p(&strip);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 9; ++k) {
    p.setBrush(DiscColour(k));
    p.drawEllipse(QRect(k * 45 + 3, 3, 39, 39));
  }
  return strip;
}

class BallSetChoice : public ScreenTest {
 protected:
  void SetUp() override {
    ShowWithBoard();
    // Frames come from this test only.
    window().Clock().SetEnabled(false);
    state().DXTimer.enabled = false;
    LayBoard(
        "300000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000");
    strip = dir.filePath(QStringLiteral("Discs.png"));
    ASSERT_TRUE(MagentaStrip().save(strip, "PNG"));
  }
  // The board's picture at the middle of the ball in the top-left cell, after a frame.
  QColor TopLeftBallShown() {
    game().DXTimerTimer();
    const int middle = kBoardMargin + 4 + (view().CellSize - 6) / 2;
    return BoardShown().pixelColor(middle, middle);
  }
  TVtPngButton* Announced(int slot) {
    return qobject_cast<TVtPngButton*>(window().Control(QStringLiteral("KNew%1").arg(slot)));
  }
  QLabel* ImageBonus7() {
    return qobject_cast<QLabel*>(window().Control(QStringLiteral("ImageBonus7")));
  }
  // Everything a choice may change, to tell that nothing did.
  struct Shown {
    std::vector<QImage> balls, sprites;
    QImage announced;
    bool operator==(const Shown&) const = default;
  };
  Shown Now() {
    Shown s;
    for (const QImage& b : window().BallImages()) s.balls.push_back(b);
    for (const QImage& b : board().Art().sprites) s.sprites.push_back(b);
    s.announced = Announced(1)->GlyphUp();
    return s;
  }

  QTemporaryDir dir;
  QString strip;
};

TEST_F(BallSetChoice, MagentaKeyedStripGivesNineBallsTransparentWhereMagenta) {
  ASSERT_TRUE(window().WybGrafChange(strip));
  const BallPictures& balls = window().BallImages();
  for (int k = 0; k < kBallPictureCount; ++k) {
    ASSERT_EQ(balls[k].size(), QSize(45, 45)) << k;
    for (const QPoint corner : {QPoint(0, 0), QPoint(44, 0), QPoint(0, 44), QPoint(44, 44)})
      EXPECT_EQ(qAlpha(balls[k].pixel(corner)), 0) << k;
    EXPECT_EQ(balls[k].pixelColor(22, 22), DiscColour(k)) << k;
    EXPECT_EQ(qAlpha(balls[k].pixel(22, 4)), 255) << k;
  }
}

TEST_F(BallSetChoice, BoardAndAnnouncedBallsShowTheNewSet) {
  const QColor before = TopLeftBallShown();
  ASSERT_NE(before, DiscColour(3));
  const QSize ballSize = board().Art().sprites[3].size();
  ASSERT_TRUE(window().WybGrafChange(strip));
  EXPECT_TRUE(board().Ready());
  EXPECT_TRUE(game().surfaceReady);
  EXPECT_EQ(TopLeftBallShown(), DiscColour(3));
  EXPECT_EQ(board().Art().sprites[3].size(), ballSize) << "the board's ball size stays";
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_EQ(Announced(slot)->GlyphUp(), window().BallImages()[view().AnnouncedPicture(slot)])
        << slot;

  // And back to the built-in set, cut from ImageStart.
  ASSERT_TRUE(window().WybGrafChange(QStringLiteral("WBUDOWANE")));
  const BallPictures builtIn = CutBallPictures(window().ImageStart());
  for (int k = 0; k < kBallPictureCount; ++k) EXPECT_EQ(window().BallImages()[k], builtIn[k]);
  EXPECT_EQ(TopLeftBallShown(), before);
}

TEST_F(BallSetChoice, ColourRemovalPictureShowsOnlyWhileBonus7IsHeld) {
  state().Bonus7.enabled = true;
  state().Bonus7.Tag = 4;
  ASSERT_TRUE(window().WybGrafChange(strip));
  ASSERT_FALSE(ImageBonus7()->isHidden());
  const QImage shown = ImageBonus7()->pixmap().toImage();
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), DiscColour(4));

  state().Bonus7.enabled = false;
  state().Bonus7.Tag = 0;
  ASSERT_TRUE(window().WybGrafChange(strip));
  EXPECT_TRUE(ImageBonus7()->isHidden());
}

TEST_F(BallSetChoice, FileThatWentAwayChangesNothing) {
  TopLeftBallShown();
  const Shown before = Now();
  EXPECT_FALSE(window().WybGrafChange(dir.filePath(QStringLiteral("Gone.png"))));
  EXPECT_FALSE(window().WybGrafChange(dir.path())) << "a folder is no set either";
  EXPECT_TRUE(Now() == before);
}

TEST_F(BallSetChoice, BrokenPictureIsAnErrorAndChangesNothing) {
  TopLeftBallShown();
  const Shown before = Now();
  const QString broken = dir.filePath(QStringLiteral("Broken.png"));
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\x89PNG\r\n\x1a\n and then nothing of a picture");
  file.close();
  try {
    window().WybGrafChange(broken);
    ADD_FAILURE() << "a broken picture was taken";
  } catch (const BallSetError& error) {
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("Broken.png")));
  }
  EXPECT_TRUE(Now() == before);
  EXPECT_TRUE(board().Ready());
}

// Chosen before the board surface starts (the player load at start-up): the surface is not
// started early, and takes the new set when it starts.
TEST(BallSetBeforeTheBoard, SurfaceStartsLaterWithTheNewSet) {
  RecordingOutput output;
  Program program(Program::Options{
      .seed = 3, .soundOutput = &output, .siteAddress = {}, .storeInMemory = true});
  QTemporaryDir dir;
  const QString strip = dir.filePath(QStringLiteral("Discs.png"));
  ASSERT_TRUE(MagentaStrip().save(strip, "PNG"));
  TForm1& window = program.mainWindow();
  ASSERT_TRUE(window.WybGrafChange(strip));
  EXPECT_FALSE(window.DXDraw().Ready());
  window.show();
  window.ZmienGrafTimer();
  ASSERT_TRUE(window.DXDraw().Ready());
  const QImage& sprite = window.DXDraw().Art().sprites[2];
  EXPECT_EQ(sprite.pixelColor(sprite.width() / 2, sprite.height() / 2), DiscColour(2));
}

}  // namespace
}  // namespace orbelia::test
