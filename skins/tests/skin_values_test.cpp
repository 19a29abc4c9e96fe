// Integers and file names as skin.all gives them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "skins/skin_file.h"
#include "skins/tests/skin_temp_dir.h"

namespace orbelia::skin {
namespace {

namespace fs = std::filesystem;

// Feeds single values from a skin to the parsers and checks both what they accept and what they
// refuse. Integers either parse whole or throw SkinValueError, flags turn any text into a bool,
// and file names become a path inside the skin's folder or nothing. The path tests run on a real
// folder tree built by their fixture, because symbolic links can only be judged on disk.
TEST(SkinInteger, DecimalAndHexadecimalForms) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // Unsigned hexadecimal may fill all 32 bits and is taken as a bit pattern, so $FFFFFFFF is -1.
  // With a minus the digits are a magnitude: -$10 is -16, and -$80000000 just reaches INT32_MIN.
  // Leading zeros do not count towards the width.
  const Case cases[] = {
      {"0", 0},
      {"212", 212},
      {"-5", -5},
      {"+7", 7},
      {"  \t12", 12},
      {"007", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"$FF", 255},
      {"$ff", 255},
      {"x1A", 26},
      {"X1a", 26},
      {"0x1a", 26},
      {"0X1A", 26},
      {"-$10", -16},
      {"+$10", 16},
      {"$7FFFFFFF", INT32_MAX},
      {"$FF000005", static_cast<int32_t>(0xFF000005u)},  // a system colour, negative
      {"$FFFFFFFF", -1},
      {"-$80000000", INT32_MIN},
      {"$0000000000FF", 255},
      {" -0x10", -16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseSkinInteger(c.text), c.value) << c.text;
  }
  EXPECT_LT(ParseSkinInteger("$FF000005"), 0);
}

TEST(SkinInteger, AnythingElseIsAnErrorThatNamesTheText) {
  // Blanks may lead but not trail or stand inside. Decimal gets no wrap-around: 2147483648 is
  // refused although $FF000005, a larger number, is accepted.
  const char* cases[] = {
      "",           " ",          "12 ",        "1 2",
      "- 1",        "--1",        "+",          "$",
      "0x",         "x",          "$G",         "12a",
      "1.5",        "1e3",        "2147483648", "-2147483649",
      "$100000000", "-$80000001", "-$FFFFFFFF", "99999999999999999999999",
      "0x-1",       "$ 1",        "\xC5\xBC",
  };
  for (const char* text : cases) {
    try {
      ParseSkinInteger(text);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "accepted \"" << text << "\"";
    } catch (const SkinValueError& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + std::string(text) + "\""), std::string::npos)
          << e.what();
    }
  }
  // A huge text is named in part only.
  try {
    // Skin files are free to hold long values, so the message has to stay short whatever the
    // length of the text.
    ParseSkinInteger(std::string(100000, '7'));
    ADD_FAILURE();
  } catch (const SkinValueError& e) {
    EXPECT_LT(std::string(e.what()).size(), 200u);
  }
}

TEST(SkinFlags, OnlyTheirOwnSpellings) {
  // The comparisons are exact and lean opposite ways: ParseFlag is false only for "0" here, so ""
  // and " 0" are true, while the other two want exactly "1", so "01" is false.
  EXPECT_FALSE(ParseFlag("0"));
  EXPECT_TRUE(ParseFlag("1"));
  EXPECT_TRUE(ParseFlag(""));
  EXPECT_TRUE(ParseFlag(" 0"));
  EXPECT_TRUE(ParseFlat("1"));
  EXPECT_FALSE(ParseFlat("2"));
  EXPECT_TRUE(ParseHorizontal("1"));
  EXPECT_FALSE(ParseHorizontal("01"));
}

// Each test gets its own instance, so links made in one do not reach the next. Blue is the skin
// under test; Red and secret.txt lie outside it as targets for names that lead out.
class SkinFilePathTest : public ::testing::Test {
 protected:
  SkinFilePathTest() {
    skin_ = temp_.path() / "Skins" / "Blue";
    fs::create_directories(skin_ / "pics");
    temp_.Write("Skins/Blue/pics/a.png", "png");
    temp_.Write("Skins/Red/b.png", "png");
    temp_.Write("secret.txt", "secret");
  }
  testing::SkinTempDir temp_;
  fs::path skin_;
};

TEST_F(SkinFilePathTest, NamesInsideTheFolderLeadIntoIt) {
  struct Case {
    const char* name;
    const char* relative;
  };
  // Backslashes count as separators and ".." is folded away before the name is joined to the
  // folder: "pics\..\a.png" becomes "a.png".
  const Case cases[] = {
      {"a.png", "a.png"},  // need not exist yet
      {"pics/a.png", "pics/a.png"},
      {"pics\\a.png", "pics/a.png"},  // as older skins write it
      {"./pics/../pics/a.png", "pics/a.png"},
      {"pics\\..\\a.png", "a.png"},
      {"no/such/folder/x.png", "no/such/folder/x.png"},
  };
  for (const Case& c : cases) {
    const auto path = SkinFilePath(skin_, c.name);
    ASSERT_TRUE(path.has_value()) << c.name;
    EXPECT_EQ(*path, skin_ / c.relative) << c.name;
  }
}

TEST_F(SkinFilePathTest, NamesThatLeadOutGiveNothing) {
  const fs::path secret = temp_.path() / "secret.txt";
  // Names that come back to the folder itself, such as "pics/..", name no file and are refused
  // too. In "pics/../../Red/b.png" the first ".." only cancels pics; the second leaves Blue.
  const char* cases[] = {
      "",
      ".",
      "pics/..",
      "../Red/b.png",
      "..\\Red\\b.png",
      "pics/../../Red/b.png",
      "..",
      "C:\\Windows\\win.ini",
      "c:x.png",
  };
  for (const char* name : cases) EXPECT_FALSE(SkinFilePath(skin_, name).has_value()) << name;
  EXPECT_FALSE(SkinFilePath(skin_, secret.string()).has_value());
  // The explicit length keeps the NUL in the name; without it the string would be just "a".
  EXPECT_FALSE(SkinFilePath(skin_, std::string("a\0b.png", 7)).has_value());
}

TEST_F(SkinFilePathTest, SymbolicLinksThatLeadOutGiveNothing) {
  fs::create_symlink(temp_.path() / "secret.txt", skin_ / "secret.png");
  fs::create_directory_symlink(temp_.path() / "Skins" / "Red", skin_ / "red");
  fs::create_directory_symlink(skin_ / "pics", skin_ / "more");  // stays inside
  // The target does not exist, but it would lie outside the skin, so the link is refused.
  fs::create_symlink(temp_.path() / "nowhere", skin_ / "dangling.png");
  EXPECT_FALSE(SkinFilePath(skin_, "secret.png").has_value());
  EXPECT_FALSE(SkinFilePath(skin_, "red/b.png").has_value());
  EXPECT_FALSE(SkinFilePath(skin_, "red\\b.png").has_value());
  EXPECT_FALSE(SkinFilePath(skin_, "dangling.png").has_value());
  // The path comes back with the link's own name in it, not resolved to pics.
  EXPECT_EQ(SkinFilePath(skin_, "more/a.png"), skin_ / "more/a.png");
}

TEST_F(SkinFilePathTest, AFolderReachedThroughALinkIsItsOwnPlace) {
  // The game may be started through a link to its folder: names still resolve inside it.
  const fs::path linked = temp_.path() / "linked";
  // Folder and file have to be compared in the same resolved form; otherwise a linked skin folder
  // would seem to contain none of its own files.
  fs::create_directory_symlink(skin_, linked);
  EXPECT_EQ(SkinFilePath(linked, "pics/a.png"), linked / "pics/a.png");
  EXPECT_EQ(SkinFilePath(skin_.string() + "/", "pics/a.png"),
            fs::path(skin_.string() + "/") / "pics/a.png");
}

TEST_F(SkinFilePathTest, TheSkinsFontIsARegularFileInsideItsFolder) {
  EXPECT_FALSE(SkinFontFile(skin_).has_value()) << "none";
  // Each step removes the previous MyFont.TTF first, since creating a folder or link over an
  // existing name fails.
  fs::create_directory(skin_ / "MyFont.TTF");
  EXPECT_FALSE(SkinFontFile(skin_).has_value()) << "a folder";
  fs::remove(skin_ / "MyFont.TTF");
  fs::create_symlink(temp_.path() / "secret.txt", skin_ / "MyFont.TTF");
  EXPECT_FALSE(SkinFontFile(skin_).has_value()) << "a link out of the folder";
  fs::remove(skin_ / "MyFont.TTF");
  // The target is no font: only its place and kind are checked here, not its contents.
  fs::create_symlink(skin_ / "pics" / "a.png", skin_ / "MyFont.TTF");
  EXPECT_EQ(SkinFontFile(skin_), skin_ / "MyFont.TTF") << "a link that stays inside";
}

}  // namespace
}  // namespace orbelia::skin
