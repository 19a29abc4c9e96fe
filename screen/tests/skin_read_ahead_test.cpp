// The last player's skin read while the windows are built: its check and its backgrounds are
// handed over once, as the skin changer and the windows would find them themselves, and a skin
// that cannot be read decodes nothing and fails where it is applied, as it would have there.
#include "screen/skin_read_ahead.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "players/store_layout.h"
#include "players/user_store.h"
#include "skins/apply/skin_pass.h"
#include "skins/apply/skin_pictures.h"
#include "skins/skin_file.h"

namespace orbelia::test {
namespace {

class SkinReadAheadTest : public ::testing::Test {
 protected:
  std::filesystem::path Skin(const std::vector<std::string>& lines, const char* name = "Look") {
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / name;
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

  QTemporaryDir dir;
};

TEST_F(SkinReadAheadTest, ThePlayerAndMainBackgroundsAreHandedOverOnceAsReadFromTheirFiles) {
  const std::filesystem::path folder =
      Skin({"Version=1", "[ImageUBgn]", "Image=blue.png", "[ImageBgn]", "Image=green.png",
            "[ImageSBgn]", "Image=red.png"});
  // The main window's background waits for the rest to be let through, or for someone to need
  // it: either way it arrives, and nothing hangs.
  for (const bool letThrough : {true, false}) {
    SCOPED_TRACE(letThrough ? "the rest let through" : "the rest needed first");
    SkinReadAhead ahead(folder);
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
  SkinReadAhead left(folder);
  EXPECT_TRUE(left.Take(folder / "blue.png").valid());
}

// Started before the application object exists, it reads with libpng alone until told the
// toolkit has started; what it hands over is the same either way, whatever the pictures' kind.
TEST_F(SkinReadAheadTest, StartedBeforeTheToolkitItHandsOverWhatTheWindowsWouldRead) {
  const std::filesystem::path folder = Skin({"Version=1"});
  QImage palette(40, 30, QImage::Format_ARGB32);
  palette.fill(QColor(200, 40, 90));
  ASSERT_TRUE(palette.convertToFormat(QImage::Format_Indexed8)
                  .save(QString::fromStdString((folder / "palette.png").string())));
  ASSERT_TRUE(palette.save(QString::fromStdString((folder / "plain.bmp").string())));
  const struct {
    const char* what;
    const char* player;
    const char* main;
  } cases[] = {
      {"PNGs libpng reads", "blue.png", "green.png"},
      {"a PNG of another kind", "palette.png", "green.png"},
      {"a BMP", "plain.bmp", "blue.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(folder / "skin.all", std::ios::binary)
        << "[ImageUBgn]\r\nImage=" << c.player << "\r\n[ImageBgn]\r\nImage=" << c.main << "\r\n";
    SkinReadAhead ahead(folder, SkinReadAhead::Toolkit::kStarting);
    ahead.ToolkitStarted();
    ahead.DecodeTheRest();
    for (const char* file : {c.player, c.main}) {
      SCOPED_TRACE(file);
      std::shared_future<QImage> picture = ahead.Take(folder / file);
      ASSERT_TRUE(picture.valid());
      EXPECT_FALSE(picture.get().isNull());
      EXPECT_EQ(picture.get(), ReadSkinBackground(folder / file));
    }
    EXPECT_TRUE(ahead.TakeCheckedSkin(folder).has_value());
  }
  // One the toolkit never started for ends without reading what waits for it.
  SkinReadAhead never(folder, SkinReadAhead::Toolkit::kStarting);
}

TEST_F(SkinReadAheadTest, ASkinThatCannotBeReadOrGivesNoBackgroundDecodesNothing) {
  const std::filesystem::path folder =
      Skin({"[ImageUBgn]", "Image=missing.png", "[ImageBgn]", "Image=../blue.png"});
  SkinReadAhead ahead(folder);
  for (const char* file : {"missing.png", "blue.png", "green.png"})
    EXPECT_FALSE(ahead.Take(folder / file).valid()) << file;
  SkinReadAhead nowhere(folder / "no such skin");
  EXPECT_FALSE(nowhere.Take(folder / "blue.png").valid());
}

// The failure CheckSkin records, thrown again: its kind and its text.
std::string Failure(const CheckedSkin& checked) {
  if (!checked.failure) return "none";
  try {
    std::rethrow_exception(checked.failure);
  } catch (const SkinRefused& e) {
    return std::string("refused: ") + e.what();
  } catch (const skin::SkinReadError& e) {
    return std::string("unreadable: ") + e.what();
  } catch (...) {
    return "something else";
  }
}

TEST_F(SkinReadAheadTest, TheCheckIsHandedOverOnceAsTheSkinChangerWouldMakeIt) {
  const std::filesystem::path sound = Skin({"[BtnClose]", "GlyphUp=red.png", "Left=11"});
  const std::filesystem::path refused = Skin({"[BtnClose]", "GlyphUp=wide.png"}, "Refused");
  QImage wide(kMaxSkinPictureSide + 1, 1, QImage::Format_ARGB32);
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save(QString::fromStdString((refused / "wide.png").string())));
  const std::filesystem::path unreadable = sound.parent_path() / "Gone";

  struct Case {
    const char* what;
    std::filesystem::path folder;
    const char* failure;  // how Failure() starts
  };
  for (const Case& c : {Case{"sound", sound, "none"}, Case{"too wide", refused, "refused: "},
                        Case{"no skin.all", unreadable, "unreadable: "}}) {
    SCOPED_TRACE(c.what);
    SkinReadAhead ahead(c.folder);
    EXPECT_FALSE(ahead.TakeCheckedSkin(c.folder / "other").has_value()) << "another folder";
    std::optional<CheckedSkin> checked = ahead.TakeCheckedSkin(c.folder);
    ASSERT_TRUE(checked.has_value());
    const CheckedSkin direct = CheckSkin(c.folder);
    EXPECT_EQ(Failure(*checked), Failure(direct));
    EXPECT_EQ(Failure(*checked).rfind(c.failure, 0), 0u) << Failure(*checked);
    EXPECT_EQ(checked->file != nullptr, direct.file != nullptr);
    if (checked->file) {
      EXPECT_EQ(checked->file->sections.size(), direct.file->sections.size());
    }
    EXPECT_EQ(checked->checks.pngChecks.size(), direct.checks.pngChecks.size());
    EXPECT_FALSE(ahead.TakeCheckedSkin(c.folder).has_value()) << "handed over twice";
  }
}

// The skin the store names for the last player, among those listed; none for a player the
// store knows nothing of or a skin that is gone.
TEST(LastPlayersSkin, IsTheListedSkinTheLastPlayerLeft) {
  const std::vector<SkinEntry> skins = {{QStringLiteral("English"), "/skins/English"},
                                        {QStringLiteral("Morska"), "/skins/Morska"}};
  struct Case {
    const char* what;
    std::optional<int32_t> lastUser;
    int slot;          // the player whose skin is stored
    const char* skin;  // null: none stored
    const char* found;
  };
  for (const Case& c :
       {Case{"the last player", 3, 3, "Morska", "/skins/Morska"},
        Case{"no last player: the first", std::nullopt, 1, "English", "/skins/English"},
        Case{"a last player out of range: the first", 9, 1, "Morska", "/skins/Morska"},
        Case{"another player's skin", 2, 3, "Morska", nullptr},
        Case{"a skin no longer listed", 1, 1, "Gone", nullptr},
        Case{"no skin stored", 1, 1, nullptr, nullptr}}) {
    SCOPED_TRACE(c.what);
    UserStore store;
    std::optional<StoreKey> program = store.OpenKey(kProgramKey, true);
    if (c.lastUser) program->WriteInteger("LastUser", *c.lastUser);
    if (c.skin) store.OpenKey(PlayerKey(c.slot), true)->WriteString("UserSkinName", c.skin);
    const SkinEntry* entry = LastPlayersSkin(store, skins);
    if (!c.found) {
      EXPECT_EQ(entry, nullptr);
      continue;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->folder, std::filesystem::path(c.found));
  }
}

}  // namespace
}  // namespace orbelia::test
