// skin.all on disk: reading with its limits, hostile contents, and writing through a temporary.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

#include "skins/fuzz/skin_round_trip.h"
#include "skins/skin_file.h"
#include "skins/tests/skin_temp_dir.h"

namespace orbelia::skin {
namespace {

namespace fs = std::filesystem;

TEST(SkinFileRead, ReadsAndDecodesAFile) {
  testing::SkinTempDir temp;
  const fs::path file = temp.Write("skin.all", "Autor=\xA3ucja\r\n[Board]\r\nLeft=212\r\n");
  const SkinFile skin = ReadSkinFile(file);
  EXPECT_EQ(skin.header, std::vector<std::string>{"Autor=Łucja"});
  ASSERT_EQ(skin.sections.size(), 1u);
  EXPECT_EQ(skin.sections[0].entries,
            (std::vector<std::pair<std::string, std::string>>{{"Left", "212"}}));
}

TEST(SkinFileRead, WhatCannotBeReadIsAClearError) {
  testing::SkinTempDir temp;
  const fs::path missing = temp.path() / "missing.all";
  EXPECT_THROW(ReadSkinFile(missing), SkinReadError);
  EXPECT_THROW(ReadSkinFile(temp.path()), SkinReadError);  // a folder
  try {
    ReadSkinFile(missing);
  } catch (const SkinReadError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.all"), std::string::npos) << e.what();
  }
  if (geteuid() != 0) {  // root reads whatever the permissions say
    const fs::path locked = temp.Write("locked.all", "[A]\r\n");
    fs::permissions(locked, fs::perms::none);
    EXPECT_THROW(ReadSkinFile(locked), SkinReadError);
  }
}

TEST(SkinFileRead, RefusesAFileAboveTheLimitWithoutReadingIt) {
  testing::SkinTempDir temp;
  const fs::path file = temp.path() / "huge.all";
  std::ofstream(file) << "[A]\r\n";
  fs::resize_file(file, 50 * 1024 * 1024);  // sparse: takes no room on the disk
  try {
    ReadSkinFile(file);
    ADD_FAILURE() << "read a 50 MB file";
  } catch (const SkinReadError& e) {
    EXPECT_NE(std::string(e.what()).find("larger than"), std::string::npos) << e.what();
  }
  fs::resize_file(file, kMaxSkinFileBytes);  // the limit itself is allowed
  EXPECT_EQ(ReadSkinFile(file).sections.size(), 1u);
}

TEST(SkinFileRead, HostileContentsParse) {
  testing::SkinTempDir temp;
  std::mt19937 random(7);
  std::string garbage(1 << 20, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  EXPECT_NO_THROW(ReadSkinFile(temp.Write("garbage.all", garbage)));
  EXPECT_NO_THROW(ReadSkinFile(temp.Write("garbage16.all", "\xFF\xFE" + garbage)));
  EXPECT_NO_THROW(ReadSkinFile(temp.Write("garbage8.all", "\xEF\xBB\xBF" + garbage)));

  // A million characters on one line, and a Caption that goes on for a million short lines:
  // both must read in linear time (a quadratic reader would not finish this test).
  const std::string longLine(1000000, 'a');
  SkinFile skin = ReadSkinFile(temp.Write("long.all", "[A]\r\nFontName=" + longLine + "\r\n"));
  EXPECT_EQ(skin.sections[0].entries[0].second.size(), kMaxValueLength);
  std::string manyLines = "[A]\r\nCaption=x";
  for (int i = 0; i < 1000000; ++i) manyLines += "\r\nb";
  skin = ReadSkinFile(temp.Write("many.all", manyLines));
  EXPECT_EQ(skin.sections[0].entries[0].second.size(), 1u + 3u * 1000000u);
  std::string brackets(2000000, '[');
  EXPECT_EQ(ReadSkinFile(temp.Write("brackets.all", brackets)).sections.size(), 1u);
  std::string breaks(2000000, '\n');
  EXPECT_EQ(ReadSkinFile(temp.Write("breaks.all", breaks)).header.size(), 2000000u);
}

TEST(SkinFileWrite, WritesThroughATemporaryBesideTheFile) {
  testing::SkinTempDir temp;
  const fs::path file = temp.path() / "skin.all";
  const SkinFile first{{"Version=1"}, {{"[Board]", "Board", {{"Left", "212"}}}}};
  WriteSkinFile(first, file);
  EXPECT_EQ(ReadSkinFile(file), first);

  const SkinFile second{{"Version=2"}, {}};
  WriteSkinFile(second, file);
  EXPECT_EQ(ReadSkinFile(file), second);
  // Nothing left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);
}

TEST(SkinFileWrite, AFailedWriteLeavesTheOldFile) {
  testing::SkinTempDir temp;
  const fs::path file = temp.path() / "skin.all";
  const SkinFile old{{"Version=1"}, {}};
  WriteSkinFile(old, file);

  // Refused contents never reach the disk.
  EXPECT_THROW(WriteSkinFile(SkinFile{{"[x"}, {}}, file), SkinWriteError);
  EXPECT_EQ(ReadSkinFile(file), old);

  // A folder that does not exist.
  EXPECT_THROW(WriteSkinFile(old, temp.path() / "no" / "skin.all"), SkinWriteError);

  // A read-only folder (root may write anyway).
  if (geteuid() != 0) {
    fs::permissions(temp.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(WriteSkinFile(SkinFile{{"Version=2"}, {}}, file), SkinWriteError);
    fs::permissions(temp.path(), fs::perms::owner_all);
    EXPECT_EQ(ReadSkinFile(file), old);
  }
  // In the place of the file, a folder: the rename fails and the temporary is removed.
  const fs::path folder = temp.path() / "taken";
  fs::create_directories(folder / "inside");
  EXPECT_THROW(WriteSkinFile(old, folder), SkinWriteError);
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 2);
}

// The same check the fuzz target makes, on its seed files and on mutations of them.
TEST(SkinRoundTrip, SeedFilesAndTheirMutationsReadBackTheSame) {
  std::vector<std::string> seeds;
  for (const auto& entry : fs::directory_iterator(SKIN_FUZZ_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_GE(seeds.size(), 3u);
  for (const std::string& seed : seeds) EXPECT_EQ(SkinRoundTripFault(seed), std::nullopt);

  std::mt19937 random(12345);
  const auto below = [&](size_t n) {
    return std::uniform_int_distribution<size_t>(0, n - 1)(random);
  };
  constexpr char kSpecial[] = "\r\n=[]$\xEF\xBB\xBF\xFF\xFE\0 CaptionHint";
  const std::string special(kSpecial, sizeof kSpecial - 1);
  for (int i = 0; i < 5000; ++i) {
    std::string bytes = seeds[below(seeds.size())];
    for (size_t edits = 1 + below(8); edits > 0; --edits) {
      const size_t at = below(bytes.size() + 1);
      switch (below(4)) {
        case 0:  // a byte of those the grammar cares about
          bytes.insert(at, 1, special[below(special.size())]);
          break;
        case 1:  // any byte
          bytes.insert(at, 1, static_cast<char>(random()));
          break;
        case 2:
          if (at < bytes.size()) bytes.erase(at, 1 + below(4));
          break;
        default:  // a piece of the file again elsewhere
          if (!bytes.empty()) {
            const size_t from = below(bytes.size());
            bytes.insert(at, bytes.substr(from, 1 + below(40)));
          }
      }
    }
    const auto fault = SkinRoundTripFault(bytes);
    ASSERT_EQ(fault, std::nullopt) << ::testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace orbelia::skin
