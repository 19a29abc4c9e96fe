// Renders the main background with the panel in three states and keeps the pictures for a look
// by eye; checks that the captions drawn on the full panel can be seen.
#include <QDir>
#include <functional>

#include "screen/bonus_panel/tests/panel_view_fixture.h"

namespace orbelia::test {
namespace {

class ScreenshotTest : public PanelViewTest {
 protected:
  ScreenshotTest() : background(&window) {
    background.setPixmap(QPixmap(look::picturePath(look::kMainBackground)));
    background.setGeometry(0, 0, 1024, 768);
    background.lower();
    FillBoard();
  }

  // Saves the window and the panel three times as large under `name`.
  QImage Shoot(const QString& name) {
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    EXPECT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(shot.save(dir + "/" + name + ".png"));
    const QRect panelArea(790, 180, 210, 300);
    EXPECT_TRUE(shot.copy(panelArea)
                    .scaled(panelArea.size() * 3, Qt::KeepAspectRatio, Qt::FastTransformation)
                    .save(dir + "/" + name + "_zoom.png"));
    return shot;
  }

  QLabel background;
};

// Pixels within a small distance of the colour.
int PixelsNear(const QImage& image, const QRect& area, QRgb colour, int tolerance) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (std::abs(qRed(p) - qRed(colour)) <= tolerance &&
          std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
          std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
        ++count;
    }
  }
  return count;
}

TEST_F(ScreenshotTest, FullPanelOnTheMainBackground) {
  panel.AwardBonus(19);
  view->Sync();
  ClickOn("SuperBonus");
  ClickOn("BonusBomba");  // armed: the bomb's colour shows beside it
  ASSERT_TRUE(game.state.BonusBomba.down);
  const QImage shot = Shoot("bonus_panel_full");
  ASSERT_EQ(shot.size(), QSize(1024, 768));

  // Each countdown label writes its text in the labels' colour where it stands.
  for (const char* name : {"LBonus4", "LBonus5", "LBonus6", "LBonus8"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(PixelsNear(shot, Label(name)->geometry(), qRgb(253, 207, 156), 12), 15);
  }
  // The two counters write theirs in black on the panel's light slots.
  for (const char* name : {"Bonus1", "BonusBomba"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(PixelsNear(shot, Button(name)->geometry(), qRgb(0, 0, 0), 40), 10);
  }
}

TEST_F(ScreenshotTest, EmptyPanelAndOpenOffers) {
  Shoot("bonus_panel_empty");
  panel.ZmienBonusBomba(20);
  view->Sync();
  ClickOn("BonusBomba");
  ASSERT_EQ(Button("Bonus8")->cursor().shape(), Qt::SizeAllCursor);
  Shoot("bonus_panel_offers");
}

}  // namespace
}  // namespace orbelia::test
