// The built-in layout as a skin: sections in the writer's order with its keys, the values in the
// skin's own forms, the hooks, and that what it makes reads back unchanged.
#include "skins/table_skin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orbelia::skin {
namespace {

// Returns a pointer into skin.sections, so the SkinFile must outlive it. The first section with
// the name wins, and null means that the skin has no such section, which some tests check for on
// purpose.
const SkinSection* FindSection(const SkinFile& skin, std::string_view name) {
  for (const SkinSection& s : skin.sections)
    if (s.name == name) return &s;
  return nullptr;
}

// Keeps the order of the entries, so comparing the result with a list checks the order of the keys
// as well as their presence.
std::vector<std::string> Keys(const SkinSection& section) {
  std::vector<std::string> keys;
  for (const auto& entry : section.entries) keys.push_back(entry.first);
  return keys;
}

std::string Value(const SkinSection& section, std::string_view key) {
  for (const auto& [k, v] : section.entries)
    if (k == key) return v;
  return "<none>";
}

TEST(TableSkin, EachKindWritesItsKeysInTheWritersOrder) {
  TableSkinOptions options;
  // Giving a file for every name makes each picture key appear wherever the control's kind and row
  // allow one.
  options.pictureFile = [](std::string_view name) { return std::string(name) + ".png"; };
  const SkinFile skin = TableSkin(options);
  struct Case {
    const char* control;
    std::vector<std::string> keys;
  };
  // Buttons write FontSize before FontColor, while labels, edits and lists write FontColor first.
  // The row of Bonus2 sets only the colour of its font, so FontColor stands without the other font
  // keys. ImageScore has a font in its row, but a picture's section carries no font keys.
  // ImageSBgn is no row at all: it comes from the background name of the settings window.
  const Case cases[] = {
      {"BtnSetting",
       {"Left",     "Top",         "Width",           "Height",           "Caption",
        "Visible",  "Transparent", "Border",          "GlyphTransparent", "FontName",
        "FontSize", "FontColor",   "FontOrientation", "FontBold",         "Hint",
        "TextPos",  "Flat",        "GlyphUp",         "GlyphDown",        "GlyphDisable",
        "GlyphOver"}},
      // No pictures and a font left to the control: neither is written.
      {"KNew1",
       {"Left", "Top", "Width", "Height", "Caption", "Visible", "Transparent", "Border",
        "GlyphTransparent", "Hint", "TextPos", "Flat"}},
      {"Bonus2",
       {"Left", "Top", "Width", "Height", "Caption", "Visible", "Transparent", "Border",
        "GlyphTransparent", "FontColor", "Hint", "TextPos", "Flat", "GlyphUp", "GlyphDown",
        "GlyphDisable", "GlyphOver"}},
      {"ImageScore", {"Left", "Top", "Width", "Height", "Hint", "Image"}},
      {"ImageSBgn", {"Left", "Top", "Width", "Height", "Hint", "Image"}},
      {"SliderBallSpeed",
       {"Orientation", "Left", "Top", "Width", "Height", "Visible", "Hint", "ImageRuler",
        "ImageThumb"}},
      {"Punkty",
       {"Left", "Top", "Width", "Height", "Visible", "Hint", "FontName", "FontColor", "FontSize",
        "FontOrientation", "FontBold"}},
      {"EUserName",
       {"Left", "Top", "Width", "Height", "Visible", "Hint", "FontName", "FontColor", "FontSize",
        "FontOrientation", "FontBold"}},
      {"SkinList",
       {"Left", "Top", "Width", "Height", "Visible", "Hint", "FontName", "FontColor", "FontSize",
        "FontOrientation", "FontBold"}},
  };
  for (const Case& c : cases) {
    const SkinSection* section = FindSection(skin, c.control);
    // Stops the test here, because the next check dereferences the section.
    ASSERT_NE(section, nullptr) << c.control;
    EXPECT_EQ(Keys(*section), c.keys) << c.control;
  }
}

TEST(TableSkin, BoardFirstThenTheThreeWindowsThenFifteenMessages) {
  TableSkinOptions options;
  options.author = "Orbelia";
  // Extra header lines go after the version and the author, as they are given.
  options.extraHeader = {"Language=en"};
  const SkinFile skin = TableSkin(options);
  EXPECT_EQ(skin.header, (std::vector<std::string>{"Version=1", "Autor=Orbelia", "Language=en"}));
  ASSERT_GE(skin.sections.size(), 3u);

  // The frame before the game adds its margin: 508 / 9 makes cells of 56, so 504 square.
  const SkinSection& board = skin.sections.front();
  EXPECT_EQ(board.header, "[Board]");
  EXPECT_EQ(board.entries,
            (std::vector<std::pair<std::string, std::string>>{
                {"Left", "227"}, {"Top", "134"}, {"Width", "504"}, {"Height", "504"}}));

  const SkinSection& messages = skin.sections.back();
  EXPECT_EQ(messages.header, "[Messages]");
  // Has to be an ASSERT, since the checks below index into the entries.
  ASSERT_EQ(messages.entries.size(), 15u);
  EXPECT_EQ(messages.entries.front(), (std::pair<std::string, std::string>{"1", "Gratulacje!"}));
  // A message with no text still gets its line, so the numbers run on without a gap.
  EXPECT_EQ(messages.entries[3], (std::pair<std::string, std::string>{"4", ""}));
  EXPECT_EQ(messages.entries.back().first, "15");

  // Each window opens with its background; the main window's controls come before the player
  // window's, and those before the settings window's.
  std::vector<std::string> names;
  for (const SkinSection& s : skin.sections) names.push_back(s.name);
  // Gives the index of the first section with that name, or names.size() when there is none. A
  // missing name on the right of a less-than check would therefore still pass it; the checks with
  // + 1 are the ones that need both names to be there.
  auto at = [&](const char* name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  // Index 1, because [Board] takes index 0.
  EXPECT_EQ(at("ImageBgn"), 1);
  EXPECT_LT(at("SuperBonus"), at("ImageUBgn"));
  EXPECT_EQ(at("ImageUBgn") + 1, at("BtnUser1"));
  EXPECT_LT(at("BtnUClose"), at("ImageSBgn"));
  EXPECT_EQ(at("ImageSBgn") + 1, at("BtnSSound"));
  // Controls a skin cannot name are not written; nor is the about window.
  for (const char* absent : {"DXDraw", "BBWybKolor", "VtProMouseRegion1", "LVersion", "ImageQuad"})
    EXPECT_EQ(FindSection(skin, absent), nullptr) << absent;
}

TEST(TableSkin, ColoursAndFontSizesInTheSkinsForms) {
  // The skin holds blue, green, red from the high byte down, so red and blue change places: red
  // 2a, green 1f, blue 45 becomes 0x451f2a.
  EXPECT_EQ(SkinColorValue(0xff2a1f45), 0x451f2a);
  EXPECT_EQ(SkinColorValue(0xff000000), 0);
  EXPECT_EQ(SkinColorValue(0xfffdcf9c), 0x9ccffd);
  EXPECT_EQ(SkinColorValue(0x80ffffff), 0xffffff) << "the alpha never reaches the value";

  struct Case {
    int pixels;
    int32_t written;
  };
  // Points where points × 96 / 72 gives the pixels back; pixels (negative) where none does.
  const Case sizes[] = {{16, 12}, {13, 10}, {31, 23},  {40, 30}, {15, 11},
                        {19, 14}, {12, 9},  {18, -18}, {17, 13}, {22, -22}};
  // For 13 pixels, 10 points give 13.33, which rounds to 13, so 10 is written. For 18 pixels, 13
  // points give 17.33 and 14 give 18.67, which round to 17 and 19; no whole point size hits 18, so
  // -18 is written.
  for (const Case& c : sizes) EXPECT_EQ(SkinFontSize(c.pixels), c.written) << c.pixels;

  const SkinFile skin = TableSkin({});
  const SkinSection& restart = *FindSection(skin, "BtnSetting");
  // Colours are written as decimal numbers, here 4529962.
  EXPECT_EQ(Value(restart, "FontColor"), std::to_string(0x451f2a));
  EXPECT_EQ(Value(restart, "FontSize"), "12");
  // The numbers stand for the row's text position: 5 on the glyph, 0 above, 4 right, and 3 for
  // BtnRestart, whose row names none.
  EXPECT_EQ(Value(restart, "TextPos"), "5");
  EXPECT_EQ(Value(*FindSection(skin, "Bonus1"), "TextPos"), "0");
  EXPECT_EQ(Value(*FindSection(skin, "BonusBomba"), "TextPos"), "4");
  EXPECT_EQ(Value(*FindSection(skin, "BtnRestart"), "TextPos"), "3");
  EXPECT_EQ(Value(*FindSection(skin, "Bonus2"), "Transparent"), "0") << "opaque over the panel";
  EXPECT_EQ(Value(*FindSection(skin, "BtnUser1"), "FontBold"), "0");
  EXPECT_EQ(Value(*FindSection(skin, "LBonus4"), "Visible"), "0");
  EXPECT_EQ(Value(*FindSection(skin, "BtnUser2"), "GlyphOver"), "BtnUser2_GlyphOver.png")
      << "pictures are named after the control, not after the shared set";
}

TEST(TableSkin, HooksReplaceTextsPlacesAndNamePictures) {
  TableSkinOptions options;
  options.captions["BtnSetting"] = "Settings";
  options.hints["BtnRestart"] = "New game!";
  // The array counts from 0 and the keys from 1, so messages[0] is written under key 1.
  options.messages[0] = "Congratulations!";
  options.places["BtnHelp"] = {400, 600, 30, 30};
  // Returning nullopt leaves the picture's key out, as ImageUBgn shows below. ImageQuad is in no
  // window table; its section appears here because the hook names a file for it.
  options.pictureFile = [](std::string_view name) -> std::optional<std::string> {
    if (name == "ImageBgn" || name == "ImageQuad") return std::string(name) + ".png";
    return std::nullopt;
  };
  const SkinFile skin = TableSkin(options);
  EXPECT_EQ(Value(*FindSection(skin, "BtnSetting"), "Caption"), "Settings");
  EXPECT_EQ(Value(*FindSection(skin, "BtnRestart"), "Hint"), "New game!");
  // The row has no caption, yet the key is written with an empty value.
  EXPECT_EQ(Value(*FindSection(skin, "BtnRestart"), "Caption"), "") << "others keep the table's";
  EXPECT_EQ(skin.sections.back().entries.front().second, "Congratulations!");
  EXPECT_EQ(Value(*FindSection(skin, "BtnHelp"), "Top"), "600");
  EXPECT_EQ(Value(*FindSection(skin, "ImageBgn"), "Image"), "ImageBgn.png");
  EXPECT_EQ(Value(*FindSection(skin, "ImageUBgn"), "Image"), "<none>");
  // The cell tile follows the main window's background and carries only its file.
  ASSERT_EQ(skin.sections[2].name, "ImageQuad");
  EXPECT_EQ(skin.sections[2].entries,
            (std::vector<std::pair<std::string, std::string>>{{"Image", "ImageQuad.png"}}));
}

TEST(TableSkin, ReadsBackAsWritten) {
  TableSkinOptions english;
  english.hints["Bonus1"] = "Random bonus:\n? a small chance\n?? fifty-fifty";
  english.captions["BtnUser5"] = "Guest";
  english.pictureFile = [](std::string_view name) { return std::string(name) + ".png"; };
  // The default options carry the Polish texts of the tables through the round trip, and the
  // second set adds replaced texts, line breaks and hooked file names.
  for (const TableSkinOptions& options : {TableSkinOptions{}, english}) {
    const SkinFile skin = TableSkin(options);
    // Goes through the written form and its decoding, so letters lost in the encoding would show
    // up as well as slips in the parser.
    EXPECT_EQ(ParseSkin(DecodeSkinText(WriteSkin(skin))), skin);
  }
  // Line breaks come back as CR LF, so they are written that way.
  EXPECT_EQ(Value(*FindSection(TableSkin(english), "Bonus1"), "Hint"),
            "Random bonus:\r\n? a small chance\r\n?? fifty-fifty");
}

}  // namespace
}  // namespace orbelia::skin
