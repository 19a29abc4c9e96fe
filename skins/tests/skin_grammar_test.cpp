// The reading side: bytes to text, text to lines, lines to header and sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skins/skin_file.h"

namespace orbelia::skin {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Drives the reader one stage at a time. DecodeSkinText turns raw bytes into UTF-8, SplitLines
// cuts text into lines, and ParseSkin builds a SkinFile of header lines and sections. The
// ParseSkin tests hand it text directly, so a fault in decoding shows here and not there. The
// tests share no state, and most walk a table of inputs with the exact result expected.
TEST(SkinDecode, ByteOrderMarksChooseTheEncodingElseWindows1250) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  // The UTF-16 cases give their length because their bytes hold NULs, where a plain literal would
  // end early. The pair 3D D8 00 DE is D83D DE00 in little-endian order, which makes U+1F600. In
  // the broken UTF-8 case the literals are split so that the "a" is not read as a further hex
  // digit of \xBF. C3 without its second byte gives one U+FFFD and keeps the "(", while the
  // encoded surrogate ED A0 80 gives one for each of its three bytes.
  const Case cases[] = {
      {"no mark: Windows-1250", "Go\x9C\xE6", "Gość"},
      {"UTF-8 mark", "\xEF\xBB\xBFGo\xC5\x9B\xC4\x87", "Gość"},
      {"UTF-16 LE mark", std::string("\xFF\xFEG\0\x5B\x01", 6), "Gś"},
      {"UTF-16 BE mark", std::string("\xFE\xFF\0G\x01\x5B", 6), "Gś"},
      {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
      {"UTF-16 lone surrogate", std::string("\xFF\xFE\x3D\xD8G\0", 6), "\xEF\xBF\xBDG"},
      {"UTF-16 odd last byte", std::string("\xFF\xFEG\0H", 5), "G\xEF\xBF\xBD"},
      {"broken UTF-8 after the mark",
       "\xEF\xBB\xBF"
       "a\xC3(\xED\xA0\x80",
       "a\xEF\xBF\xBD("
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"mark alone", "\xEF\xBB\xBF", ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeSkinText(c.bytes), c.text) << c.what;
}

TEST(SkinLines, EveryBreakEndsALineAndAFinalBreakAddsNone) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // CR LF is one break, a lone CR or LF is one too. In "a\r\r\nb" the first CR ends "a" and the CR
  // LF then ends an empty line, hence three lines. An empty text has no lines, but a text of one
  // break has one empty line.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"\r\n", {""}},
      {"a\n\r", {"a", ""}},  // LF then a lone CR: two breaks
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
  };
  // PrintToString escapes the breaks, so a failing case stays readable in the log.
  for (const Case& c : cases)
    EXPECT_EQ(SplitLines(c.text), c.lines) << ::testing::PrintToString(c.text);
}

TEST(SkinGrammar, HeaderLinesComeBeforeTheFirstSection) {
  EXPECT_EQ(ParseSkin(""), SkinFile{});
  // Three breaks give three header lines: the blank one is kept as "", so a rewritten file would
  // not lose it.
  const SkinFile onlyHeader = ParseSkin("Version=1\r\nAutor=Ola\r\n\r\n");
  EXPECT_EQ(onlyHeader.header, (std::vector<std::string>{"Version=1", "Autor=Ola", ""}));
  EXPECT_TRUE(onlyHeader.sections.empty());

  // Only a "[" in the first column opens a section; the space before [NotYet] leaves that line in
  // the header.
  const SkinFile skin = ParseSkin("Version=1\n [NotYet]\n[A]\nx=1\n");
  EXPECT_EQ(skin.header, (std::vector<std::string>{"Version=1", " [NotYet]"}));
  ASSERT_EQ(skin.sections.size(), 1u);
  EXPECT_EQ(skin.sections[0].entries, (Entries{{"x", "1"}}));
}

TEST(SkinGrammar, SectionNamesAndEverySectionIsKept) {
  struct Case {
    std::string header;
    std::string name;
  };
  // The name runs from the "[" to the first "]", and is empty when there is no "]". What follows
  // the "]" counts for nothing in the name but stays in the stored header line.
  const Case cases[] = {
      {"[BtnClose]", "BtnClose"},
      {"[Messages] ", "Messages"},
      {"[messages]", "messages"},
      {"[a]b]", "a"},
      {"[no close", ""},
      {"[", ""},
      {"[]", ""},
      {"[Board]=1", "Board"},
  };
  std::string text;
  for (const Case& c : cases) text += c.header + "\r\n";
  const SkinFile skin = ParseSkin(text);
  // Must stop the test on a mismatch, since the loop below indexes the sections by case number.
  ASSERT_EQ(skin.sections.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(skin.sections[i].header, cases[i].header);
    EXPECT_EQ(skin.sections[i].name, cases[i].name) << cases[i].header;
    EXPECT_TRUE(skin.sections[i].entries.empty());
  }
}

TEST(SkinGrammar, KeyLinesSplitAtTheFirstEquals) {
  const SkinFile skin = ParseSkin(
      "[A]\r\nLeft=10\r\nFontName=a=b\r\nno equals here\r\n\r\n=bare\r\nTop=\r\n Left = 5\r\n"
      "Left=20\r\n");
  ASSERT_EQ(skin.sections.size(), 1u);
  // Eight lines give six entries: the two without "=" are dropped. Spaces around key and value
  // stay, so " Left " is another key than "Left", and a repeated key is kept beside the first one.
  EXPECT_EQ(skin.sections[0].entries, (Entries{{"Left", "10"},
                                               {"FontName", "a=b"},
                                               {"", "bare"},
                                               {"Top", ""},
                                               {" Left ", " 5"},
                                               {"Left", "20"}}));
}

TEST(SkinGrammar, ValuesKeepAtMost255Characters) {
  const std::string ascii(300, 'a');
  std::string polish;
  for (int i = 0; i < 300; ++i) polish += "ż";
  const SkinFile skin = ParseSkin("[A]\nFontName=" + ascii + "\nHint=" + polish + "\n");
  ASSERT_EQ(skin.sections[0].entries.size(), 2u);
  EXPECT_EQ(skin.sections[0].entries[0].second, std::string(255, 'a'));
  // Characters, not bytes: a two-byte letter is never cut in half.
  std::string cut;
  // 255 of these letters take 510 bytes; a limit of 255 bytes would have stopped in the middle of
  // the 128th letter.
  for (int i = 0; i < 255; ++i) cut += "ż";
  EXPECT_EQ(skin.sections[0].entries[1].second, cut);
}

TEST(SkinGrammar, CaptionAndHintGoOnOverTheLinesThatFollow) {
  // Longer than the 255 characters a key line's value may keep, to show that the limit does not
  // reach continuation lines.
  const std::string longLine(400, 'w');
  struct Case {
    const char* what;
    std::string section;
    Entries entries;
  };
  // After a Caption or Hint, each non-empty line without "=" is joined on with CR LF. So "a", two
  // empty lines, "b" and another empty line become "a\r\nb", and "Left=1" closes the text. Under
  // other keys, or other spellings such as "HINT", such a line is dropped.
  const Case cases[] = {
      {"three lines joined by CR LF",
       "Hint=one\r\ntwo\r\nthree\r\nVisible=1\r\n",
       {{"Hint", "one\r\ntwo\r\nthree"}, {"Visible", "1"}}},
      {"empty lines add nothing",
       "Caption=a\r\n\r\n\r\nb\r\n\r\nLeft=1\r\n",
       {{"Caption", "a\r\nb"}, {"Left", "1"}}},
      {"a line with = ends the text and is a key line",
       "Hint=a\r\nb=c\r\n",
       {{"Hint", "a"}, {"b", "c"}}},
      {"the end of the file ends the text",
       "Left=1\r\nCaption=last\r\nline",
       {{"Left", "1"}, {"Caption", "last\r\nline"}}},
      {"continuation lines are not cut",
       "Hint=x\r\n" + longLine + "\r\n",
       {{"Hint", "x\r\n" + longLine}}},
      {"an empty first line", "Caption=\r\nsecond\r\n", {{"Caption", "\r\nsecond"}}},
      {"keys compare exactly",
       "caption=a\r\nb\r\nHINT=c\r\nd\r\n",
       {{"caption", "a"}, {"HINT", "c"}}},
      {"other keys never go on", "FontName=a\r\nb\r\n", {{"FontName", "a"}}},
  };
  for (const Case& c : cases) {
    const SkinFile skin = ParseSkin("[BtnRestart]\r\n" + c.section);
    ASSERT_EQ(skin.sections.size(), 1u) << c.what;
    EXPECT_EQ(skin.sections[0].entries, c.entries) << c.what;
  }
}

// A "[" line after a Caption holds no "=", yet it opens the next section: a header is a header
// wherever it stands, and the writer never puts one there.
TEST(SkinGrammar, ABracketLineAfterACaptionOpensTheNextSection) {
  const SkinFile skin = ParseSkin("[A]\r\nCaption=one\r\ntwo\r\n[B]\r\nLeft=1\r\n");
  ASSERT_EQ(skin.sections.size(), 2u);
  EXPECT_EQ(skin.sections[0].entries, (Entries{{"Caption", "one\r\ntwo"}}));
  EXPECT_EQ(skin.sections[1].name, "B");
  EXPECT_EQ(skin.sections[1].entries, (Entries{{"Left", "1"}}));
}

TEST(SkinGrammar, MessageValuesNeverGoOnButALookAlikeHeaderDoes) {
  // The exception hangs on the whole header line, not on the section's name: "[Messages] " with
  // its trailing space also yields the name Messages, yet its Hint goes on. Inside the exact
  // "[Messages]" the line "not text" is dropped.
  const SkinFile skin = ParseSkin(
      "[Messages]\r\nHint=one\r\nnot text\r\n1=Brawo\r\n"
      "[Messages] \r\nHint=one\r\ntwo\r\n"
      "[messages]\r\nCaption=a\r\nb\r\n");
  ASSERT_EQ(skin.sections.size(), 3u);
  EXPECT_EQ(skin.sections[0].entries, (Entries{{"Hint", "one"}, {"1", "Brawo"}}));
  EXPECT_EQ(skin.sections[1].entries, (Entries{{"Hint", "one\r\ntwo"}}));
  EXPECT_EQ(skin.sections[2].entries, (Entries{{"Caption", "a\r\nb"}}));
}

TEST(SkinGrammar, SectionsKeepFileOrderAndRepeats) {
  // The second [B] is not merged into the first, so both values of Left survive, each in its own
  // section.
  const SkinFile skin = ParseSkin("[B]\nLeft=1\n[A]\n[B]\nLeft=2\n");
  ASSERT_EQ(skin.sections.size(), 3u);
  EXPECT_EQ(skin.sections[0].name, "B");
  EXPECT_EQ(skin.sections[1].name, "A");
  EXPECT_EQ(skin.sections[2].entries, (Entries{{"Left", "2"}}));
}

}  // namespace
}  // namespace orbelia::skin
