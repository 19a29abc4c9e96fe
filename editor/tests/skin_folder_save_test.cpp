// Saving a skin folder: a new folder, a save over an old skin keeping its other files, an
// unfinished save that leaves the old skin, and a writer killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "editor/skin_folder_save.h"
#include "skins/skin_file.h"

namespace orbelia::editor {
namespace {

namespace fs = std::filesystem;

class SkinFolderSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("orbelia-save-test-" + std::to_string(getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  static void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // One version of a skin: skin.all names its author and each of its pictures holds it too.
  static void SaveVersion(const fs::path& root, const std::string& version) {
    SkinFolderSave save(root, "Moja");
    for (int i = 0; i < 20; ++i)
      WriteText(save.folder() / ("Picture" + std::to_string(i) + ".png"),
                std::string(4096, 'x') + version);
    skin::SkinFile file;
    file.header = {"Version=1", "Autor=" + version};
    skin::WriteSkinFile(file, save.folder() / "skin.all");
    save.Commit();
  }

  fs::path root_;
};

TEST_F(SkinFolderSaveTest, CreatesTheSkinsFolderAndTheSkin) {
  SaveVersion(root_, "A");
  EXPECT_EQ(skin::ReadSkinFile(root_ / "Moja" / "skin.all").header[1], "Autor=A");
  // Nothing of the save is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST_F(SkinFolderSaveTest, ASaveOverAnOldSkinKeepsTheFilesItDoesNotWrite) {
  SaveVersion(root_, "A");
  WriteText(root_ / "Moja" / "MyFont.TTF", "font");
  SaveVersion(root_, "B");
  EXPECT_EQ(skin::ReadSkinFile(root_ / "Moja" / "skin.all").header[1], "Autor=B");
  EXPECT_EQ(ReadText(root_ / "Moja" / "MyFont.TTF"), "font");
  EXPECT_EQ(ReadText(root_ / "Moja" / "Picture3.png").back(), 'B');
}

TEST_F(SkinFolderSaveTest, AnUnfinishedSaveLeavesTheOldSkinWhole) {
  SaveVersion(root_, "A");
  {
    SkinFolderSave save(root_, "Moja");
    WriteText(save.folder() / "Picture3.png", "half");
  }  // no Commit: an error stopped the save
  EXPECT_EQ(skin::ReadSkinFile(root_ / "Moja" / "skin.all").header[1], "Autor=A");
  EXPECT_EQ(ReadText(root_ / "Moja" / "Picture3.png").back(), 'A');
}

TEST_F(SkinFolderSaveTest, AFileWhereTheFolderShouldBeIsNotReplaced) {
  fs::create_directories(root_);
  WriteText(root_ / "Moja", "not a skin");
  EXPECT_THROW(SkinFolderSave(root_, "Moja"), SkinSaveError);
  EXPECT_EQ(ReadText(root_ / "Moja"), "not a skin");
}

TEST_F(SkinFolderSaveTest, ASkinsFolderThatCannotBeCreatedIsReported) {
  fs::create_directories(root_);
  WriteText(root_ / "file", "");
  try {
    SkinFolderSave save(root_ / "file" / "Skins", "Moja");
    FAIL();
  } catch (const SkinSaveError& e) {
    EXPECT_STREQ(e.what(), "Cannot create Directory SKINS");
  }
}

// A writer saving versions in a loop is killed at random moments; after every kill the skin
// reads whole, all of one version, and the leftovers are cleared.
TEST_F(SkinFolderSaveTest, AWriterKilledMidSaveLeavesOneWholeSkin) {
  SaveVersion(root_, "V0");
  std::mt19937 random(7);
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int n = 1;; ++n) SaveVersion(root_, "V" + std::to_string(n));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    const skin::SkinFile file = skin::ReadSkinFile(root_ / "Moja" / "skin.all");
    ASSERT_EQ(file.header.size(), 2u);
    const std::string version = file.header[1].substr(6);
    for (int i = 0; i < 20; ++i) {
      const std::string picture =
          ReadText(root_ / "Moja" / ("Picture" + std::to_string(i) + ".png"));
      ASSERT_EQ(picture, std::string(4096, 'x') + version) << "kill " << kill << " picture " << i;
    }
    RemoveUnfinishedSaves(root_);
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
  }
}

}  // namespace
}  // namespace orbelia::editor
