// The writing side: the bytes it makes, what it refuses, and that what it writes reads back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "skins/fuzz/skin_round_trip.h"
#include "skins/skin_file.h"

namespace orbelia::skin {
namespace {

// Checks WriteSkin from two sides: against exact expected bytes, and by sending its output through
// DecodeSkinText and ParseSkin and comparing the result with the skin it started from. Section
// builds a section whose header and name agree, which the writer insists on; tests of odd or bad
// headers fill in SkinSection by hand. The last test does the round trip with random skins from
// RandomSkin, which makes only ones the writer accepts and the reader returns unchanged.
SkinSection Section(std::string name, std::vector<std::pair<std::string, std::string>> entries) {
  return {"[" + name + "]", name, std::move(entries)};
}

// Goes through the decoder as well, so a wrong choice of encoding shows up as a changed skin. A
// SkinWriteError passes straight to the caller.
SkinFile ReadBack(const SkinFile& skin) {
  return ParseSkin(DecodeSkinText(WriteSkin(skin)));
}

TEST(SkinWriter, Windows1250WithCrLfAfterEveryLineAndNoMark) {
  const SkinFile skin{{"Version=1", "Autor=Łucja"},
                      {Section("Board", {{"Left", "212"}}), Section("Messages", {{"1", "Gość"}})}};
  // In Windows-1250, Ł is A3, ś is 9C and ć is E6, one byte each.
  EXPECT_EQ(WriteSkin(skin),
            "Version=1\r\nAutor=\xA3ucja\r\n[Board]\r\nLeft=212\r\n[Messages]\r\n1=Go\x9C\xE6\r\n");
  EXPECT_EQ(WriteSkin(SkinFile{}), "");
}

// Texts Windows-1250 cannot hold are kept whole: the file goes as UTF-8 after its mark.
TEST(SkinWriter, Utf8AfterItsMarkWhenWindows1250LacksACharacter) {
  struct Case {
    const char* what;
    std::string author, caption, hint;
    std::string bytes;
  };
  const std::string mark = "\xEF\xBB\xBF";
  // One encoding holds for the whole file: a single Cyrillic caption sends the Polish author and
  // hint out as UTF-8 too. An empty hint still gets its "Hint=" line, so the key is not lost.
  const Case cases[] = {
      {"Polish fits the code page", "Łucja", "Od nowa", "Gość",
       "Autor=\xA3ucja\r\n[BtnRestart]\r\nCaption=Od nowa\r\nHint=Go\x9C\xE6\r\n"},
      {"a Cyrillic caption", "Łucja", "Заново", "Gość",
       mark + "Autor=Łucja\r\n[BtnRestart]\r\nCaption=Заново\r\nHint=Gość\r\n"},
      {"a Greek hint over two lines", "Ola", "Od nowa", "Ξανά\r\nαπό την αρχή",
       mark + "Autor=Ola\r\n[BtnRestart]\r\nCaption=Od nowa\r\nHint=Ξανά\r\nαπό την αρχή\r\n"},
      {"a Chinese author", "李明", "Od nowa", "",
       mark + "Autor=李明\r\n[BtnRestart]\r\nCaption=Od nowa\r\nHint=\r\n"},
      {"a character beyond 16 bits", "Ola", "🎱", "",
       mark + "Autor=Ola\r\n[BtnRestart]\r\nCaption=🎱\r\nHint=\r\n"},
  };
  for (const Case& c : cases) {
    const SkinFile skin{{"Autor=" + c.author},
                        {Section("BtnRestart", {{"Caption", c.caption}, {"Hint", c.hint}})}};
    EXPECT_EQ(WriteSkin(skin), c.bytes) << c.what;
    EXPECT_EQ(ReadBack(skin), skin) << c.what;
  }
}

// A first line whose Windows-1250 bytes a reader would take for a byte-order mark goes as UTF-8,
// where the real mark in front of it settles the question.
TEST(SkinWriter, AFirstLineThatWouldReadAsAMarkGoesAsUtf8) {
  const std::string mark = "\xEF\xBB\xBF";
  // In Windows-1250 "ď»ż" is EF BB BF, "˙ţ" is FF FE and "ţ˙" is FE FF, the three marks the
  // decoder looks for. The last line begins with U+FEFF itself; it is written after the real mark,
  // and since the reader takes off only one, the character survives.
  for (const std::string line : {"ď»żVersion=1", "˙ţ", "ţ˙x", "\xEF\xBB\xBFVersion=1"}) {
    const SkinFile skin{{line}, {}};
    EXPECT_EQ(WriteSkin(skin), mark + line + "\r\n") << line;
    EXPECT_EQ(ReadBack(skin), skin) << line;
  }
  // Broken UTF-8 cannot be written as it is: each bad byte becomes U+FFFD.
  EXPECT_EQ(WriteSkin(SkinFile{{"x\xC3"}, {}}), mark + "x\xEF\xBF\xBD\r\n");
}

TEST(SkinWriter, TextsGoOnOverLinesOfTheirOwnWithoutEmptyLines) {
  struct Case {
    std::string value;
    std::string written;
    std::string readBack;
  };
  // Empty lines inside a text are left out because the reader would skip them, so some values come
  // back changed and readBack is given separately. An empty first line is kept, as it stands on
  // the key line: "\r\nb" becomes "Hint=" and then "b".
  const Case cases[] = {
      {"one\r\ntwo\r\nthree", "Hint=one\r\ntwo\r\nthree\r\n", "one\r\ntwo\r\nthree"},
      {"a\r\n\r\nb", "Hint=a\r\nb\r\n", "a\r\nb"},
      {"a\nb\rc", "Hint=a\r\nb\r\nc\r\n", "a\r\nb\r\nc"},  // any break is a break
      {"\r\nb", "Hint=\r\nb\r\n", "\r\nb"},
      {"a\r\n", "Hint=a\r\n", "a"},
      {"", "Hint=\r\n", ""},
      {"x=y\r\nz", "Hint=x=y\r\nz\r\n", "x=y\r\nz"},  // "=" is fine on the key line
  };
  for (const Case& c : cases) {
    // The Left entry behind the text shows that the text ends where it should.
    const SkinFile skin{{}, {Section("A", {{"Hint", c.value}, {"Left", "1"}})}};
    EXPECT_EQ(WriteSkin(skin), "[A]\r\n" + c.written + "Left=1\r\n") << c.value;
    EXPECT_EQ(ReadBack(skin).sections[0].entries[0].second, c.readBack) << c.value;
  }
}

TEST(SkinWriter, RefusesWhatWouldReadBackAsOtherLines) {
  struct Case {
    const char* what;
    SkinFile skin;
  };
  // Written as they are, these would parse into something else: "one\r\nVisible=0" would come back
  // as a Hint and a new Visible key. A break is refused under [Messages] even for Hint, because
  // the reader never continues a text there.
  const Case cases[] = {
      {"a text line holding =", {{}, {Section("A", {{"Hint", "one\r\nVisible=0"}})}}},
      {"a text line opening a section", {{}, {Section("A", {{"Caption", "one\r\n[B]"}})}}},
      {"a break in another value", {{}, {Section("A", {{"FontName", "a\r\nb"}})}}},
      {"a break in a message", {{}, {Section("Messages", {{"Hint", "a\r\nb"}})}}},
      {"= in a key", {{}, {Section("A", {{"a=b", "1"}})}}},
      {"a key opening a section", {{}, {Section("A", {{"[B]", "1"}})}}},
      {"a break in a key", {{}, {Section("A", {{"a\nb", "1"}})}}},
      {"a header line opening a section", {{"[A]"}, {}}},
      {"a break in a header line", {{"a\rb"}, {}}},
      {"a section header without [", {{}, {SkinSection{"A", "", {}}}}},
      {"a name its header does not give", {{}, {SkinSection{"[A]", "B", {}}}}},
  };
  for (const Case& c : cases) EXPECT_THROW(WriteSkin(c.skin), SkinWriteError) << c.what;
}

TEST(SkinWriter, ReadsBackWhatItWrites) {
  const std::string longest(255, 'v');
  // Legal but unusual shapes: an unclosed header, a lone empty header line, a value of exactly 255
  // characters, an empty key, and "[Messages] ", whose trailing space allows its Hint a second
  // line.
  const SkinFile cases[] = {
      {},
      {{""}, {}},
      {{"Version=1", "", "Autor=Ola"}, {}},
      {{}, {SkinSection{"[", "", {{"Left", "1"}}}, SkinSection{"[x]y", "x", {}}}},
      {{"Version=1"},
       {Section("BtnRestart", {{"Caption", "Nowa\r\ngra"}, {"Hint", ""}, {"FontName", longest}}),
        Section("Messages", {{"1", "Gratulacje!"}, {"Hint", "a=b"}}),
        SkinSection{"[Messages] ", "Messages", {{"Hint", "a\r\nb"}}},
        Section("E", {{"", "no key"}, {"Color", "$FF000005"}, {" k ", " v "}})}},
  };
  for (const SkinFile& skin : cases) EXPECT_EQ(ReadBack(skin), skin) << WriteSkin(skin);
}

// Random skins from an alphabet that holds every character the grammar treats specially.
class RandomSkin {
 public:
  explicit RandomSkin(uint32_t seed) : random_(seed) {}

  // Stays within what survives a round trip unchanged; loosening a limit here makes the random
  // test fail for skins the format cannot hold.
  SkinFile Make() {
    SkinFile skin;
    for (int n = Below(4); n > 0; --n) skin.header.push_back(HeaderLine());
    for (int n = Below(6); n > 0; --n) {
      SkinSection& section = skin.sections.emplace_back();
      // The text may itself hold a "]", and one header in four gets no closing one added, so
      // early, late and absent brackets all turn up.
      section.header = "[" + Text(0, 8) + (Below(4) ? "]" : "") + Text(0, 3);
      // Repeats the reader's rule, since the writer refuses a name that differs from its header:
      // for "[a]b]" the first "]" is at 2, which leaves one character, "a".
      section.name = section.header.find(']') == std::string::npos
                         ? ""
                         : section.header.substr(1, section.header.find(']') - 1);
      for (int e = Below(6); e > 0; --e) {
        std::string key = Below(3) == 0 ? std::string{Below(2) ? "Caption" : "Hint"} : Key();
        // Twenty characters at most, well under the 255 at which the reader cuts. An "=" is
        // harmless here, as the line splits at its first one.
        std::string value = Text(0, 20);
        // Tests the whole header line as the reader does, so "[Messages]x" may still get continued
        // texts.
        if ((key == "Caption" || key == "Hint") && section.header != "[Messages]") {
          for (int more = Below(3); more > 0; --more) value += "\r\n" + TextLine();
        }
        section.entries.emplace_back(std::move(key), std::move(value));
      }
    }
    return skin;
  }

 private:
  // Gives 0 to n - 1, so n must be at least 1.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // Counts characters, not bytes: a wide one adds up to four bytes but uses up one turn.
  std::string Pick(std::string_view alphabet, int min, int max) {
    std::string s;
    for (int n = min + Below(max - min + 1); n > 0; --n) {
      // Characters of two to four bytes in UTF-8; the last three Windows-1250 lacks, so some
      // skins go as Windows-1250 and some as UTF-8.
      static const std::vector<std::string> kWide = {"ą", "ż", "Ł", "€", "ˇ", "Ж", "日", "🎱"};
      if (Below(8) == 0) {
        s += kWide[Below(static_cast<int>(kWide.size()))];
      } else {
        s += alphabet[Below(static_cast<int>(alphabet.size()))];
      }
    }
    return s;
  }
  std::string Text(int min, int max) { return Pick("ab =[] $\t", min, max); }
  // Leaves out "=", which would move the split. A leading "[" gets a "k" in front, or the line
  // would open a section.
  std::string Key() {
    std::string key = Pick("kK []", 0, 6);
    return key.starts_with('[') ? "k" + key : key;
  }
  // With a leading "[" the line would end the header and start a section.
  std::string HeaderLine() {
    std::string line = Text(0, 10);
    return line.starts_with('[') ? "h" + line : line;
  }
  // A continued line: not empty, no "=", not beginning with "[".
  std::string TextLine() {
    // At least one character, because the reader drops empty lines; up to 300, to pass the limit
    // that binds only the key line.
    std::string line = Pick("ab []\t", 1, 300);
    return line.starts_with('[') ? "t" + line : line;
  }

  std::mt19937 random_;
};

TEST(SkinWriter, RandomSkinsReadBackAsTheyWere) {
  // The fixed seed gives the same skins on each run with the same standard library, so the number
  // in a failure message leads back to the skin.
  RandomSkin random(20240611);
  for (int i = 0; i < 3000; ++i) {
    const SkinFile skin = random.Make();
    const std::string bytes = WriteSkin(skin);
    // Spells out the steps of ReadBack to have the bytes at hand for the message, and stops at the
    // first skin that differs.
    ASSERT_EQ(ParseSkin(DecodeSkinText(bytes)), skin) << "skin " << i << ":\n" << bytes;
  }
}

}  // namespace
}  // namespace orbelia::skin
