// The kept built-in look of a window: keeping it must not read the buttons' pictures (a window's
// worth decoded up front slowed the start), and putting it back must still bring them back.
#include "skins/apply/window_look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <map>

#include "controls/vt_png_button.h"

namespace orbelia {
namespace {

using Slot = TVtPngButton::GlyphSlot;

const skin::ControlSpec kControls[] = {
    {.name = "Btn", .kind = skin::ControlKind::Button, .place = {0, 0, 20, 20}, .pictures = "Btn"}};
const skin::WindowTable kTable = {"TTest", 20, 20, "", kControls};

QImage Solid(QRgb color) {
  QImage picture(4, 4, QImage::Format_ARGB32);
  picture.fill(color);
  return picture;
}

// The loaders and the finder hold the address of the fixture, so it must stay where it was built
// while the button or a WindowLook may still call them.
struct Fixture {
  TVtPngButton button;
  std::map<Slot, int> reads;

  Fixture() {
    const auto later = [this](Slot slot, QRgb color) -> TVtPngButton::GlyphLoader {
      return [this, slot, color] {
        ++reads[slot];
        return Solid(color);
      };
    };
    // Each slot has its own colour, so a picture put back into the wrong slot would be noticed.
    button.SetGlyphLoaders(later(Slot::Up, 0xff0000ff), later(Slot::Down, 0xff00ff00),
                           later(Slot::Disable, 0xff808080), later(Slot::Over, 0xffff0000));
  }
  WindowLook Keep() {
    return WindowLook(kTable, [this](const QString& name) -> QWidget* {
      return name == QLatin1String("Btn") ? &button : nullptr;
    });
  }
};

TEST(WindowLook, KeepingTheLookReadsNoPicture) {
  Fixture f;
  const WindowLook look = f.Keep();
  EXPECT_TRUE(f.reads.empty());
  look.Restore();
  EXPECT_TRUE(f.reads.empty()) << "nothing changed, nothing to read";
}

TEST(WindowLook, PicturesASkinReplacedComeBackFromTheirFiles) {
  Fixture f;
  const WindowLook look = f.Keep();
  f.button.SetGlyphUp(Solid(0xffffff00));
  // An empty picture counts as a change too, and must be undone like a replaced one.
  f.button.SetGlyphOver(QImage());
  look.Restore();
  // Must come before the Glyph calls below, because those run the loaders and fill the counts.
  EXPECT_TRUE(f.reads.empty()) << "read again only when shown";
  EXPECT_EQ(f.button.GlyphUp().pixel(0, 0), 0xff0000ffu);
  EXPECT_EQ(f.button.GlyphOver().pixel(0, 0), 0xffff0000u);
  EXPECT_EQ(f.button.GlyphDown().pixel(0, 0), 0xff00ff00u);
  // Comparing the whole map also shows that the Disable picture, which nobody asked for, was not
  // read.
  EXPECT_EQ(f.reads, (std::map<Slot, int>{{Slot::Up, 1}, {Slot::Down, 1}, {Slot::Over, 1}}));
}

TEST(WindowLook, APictureAlreadyReadIsNotReadAgain) {
  Fixture f;
  const WindowLook look = f.Keep();
  // Asking for the picture runs its loader once. A second read would make a new QImage with
  // another cache key even if the pixels were equal, so an equal key means the same picture was
  // kept.
  const qint64 shown = f.button.GlyphUp().cacheKey();
  look.Restore();
  EXPECT_EQ(f.button.GlyphUp().cacheKey(), shown);
  EXPECT_EQ(f.reads, (std::map<Slot, int>{{Slot::Up, 1}}));
}

TEST(WindowLook, PicturesSetAsPicturesAreKeptAsThey) {
  TVtPngButton button;
  const QImage up = Solid(0xff123456);
  button.SetGlyphUp(up);
  // No loaders here: the look has to keep the picture itself.
  const WindowLook look(kTable, [&](const QString&) -> QWidget* { return &button; });
  button.SetGlyphUp(Solid(0xffffffff));
  look.Restore();
  EXPECT_EQ(button.GlyphUp().cacheKey(), up.cacheKey());
}

}  // namespace
}  // namespace orbelia

// Qt needs the QApplication before the first widget is made, and the tests make buttons, so it is
// built ahead of running them.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
