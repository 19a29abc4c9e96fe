// The last player's skin's backgrounds decoded while the windows are built: what is handed over
// is what the window would read itself, once, and a skin that cannot be read gives nothing.
#include "screen/backgrounds_ahead.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "skins/apply/skin_pictures.h"

namespace orbelia::test {
namespace {

class BackgroundsAheadTest : public ::testing::Test {
 protected:
  // Writes skin.all from the given lines and all three pictures whatever those lines say, so a
  // test can ask for a picture that lies in the folder but is not named by the skin.
  std::filesystem::path Skin(const std::vector<std::string>& lines) {
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "Look";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "skin.all", std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    for (const auto& [name, colour] :
         {std::pair{"blue.png", Qt::blue}, {"green.png", Qt::green}, {"red.png", Qt::red}}) {
      QImage picture(40, 30, QImage::Format_ARGB32);
      picture.fill(colour);
      picture.save(QString::fromStdString((folder / name).string()));
    }
    return folder;
  }

  // Holds the skin folder and removes it with its contents when the test ends.
  QTemporaryDir dir;
};

TEST_F(BackgroundsAheadTest, ThePlayerAndMainBackgroundsAreHandedOverOnceAsReadFromTheirFiles) {
  const std::filesystem::path folder =
      Skin({"Version=1", "[ImageUBgn]", "Image=blue.png", "[ImageBgn]", "Image=green.png",
            "[ImageSBgn]", "Image=red.png"});
  // The main window's background waits for the rest to be let through, or for someone to need
  // it: either way it arrives, and nothing hangs.
  for (const bool letThrough : {true, false}) {
    SCOPED_TRACE(letThrough ? "the rest let through" : "the rest needed first");
    BackgroundsAhead ahead(folder);
    if (letThrough) ahead.DecodeTheRest();
    for (const char* file : {"blue.png", "green.png"}) {
      SCOPED_TRACE(file);
      std::shared_future<QImage> picture = ahead.Take(folder / file);
      ASSERT_TRUE(picture.valid());
      EXPECT_EQ(picture.get(), ReadSkinBackground(folder / file));
      EXPECT_FALSE(ahead.Take(folder / file).valid()) << "taken twice";
    }
    EXPECT_FALSE(ahead.Take(folder / "red.png").valid()) << "the settings window is not on screen";
  }
  // Ended with the main window's background neither taken nor let through.
  BackgroundsAhead left(folder);
  EXPECT_TRUE(left.Take(folder / "blue.png").valid());
}

TEST_F(BackgroundsAheadTest, ASkinThatCannotBeReadOrGivesNoBackgroundDecodesNothing) {
  // missing.png is never written, and ../blue.png leads out of the skin's folder. The blue.png
  // inside the folder must not be taken in its place, and green.png is there but no line names it.
  const std::filesystem::path folder =
      Skin({"[ImageUBgn]", "Image=missing.png", "[ImageBgn]", "Image=../blue.png"});
  BackgroundsAhead ahead(folder);
  for (const char* file : {"missing.png", "blue.png", "green.png"})
    EXPECT_FALSE(ahead.Take(folder / file).valid()) << file;
  // A folder that does not exist must neither stop the construction nor yield a picture.
  BackgroundsAhead nowhere(folder / "no such skin");
  EXPECT_FALSE(nowhere.Take(folder / "blue.png").valid());
}

}  // namespace
}  // namespace orbelia::test
