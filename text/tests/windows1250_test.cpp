/*
 * Checks the conversion between UTF-8 and Windows-1250 in both directions, then what happens to
 * text that has no bytes in the code page. The replacing conversion has to put a question mark
 * there, while the exact one has to give nothing at all.
 */
#include "text/windows1250.h"

#include <gtest/gtest.h>

namespace orbelia {
namespace {

TEST(Windows1250Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // Includes bytes the code page leaves undefined: 0x81 goes out as U+0081 and has to come back as
  // 0x81.
  EXPECT_EQ(Utf8ToWindows1250(Windows1250ToUtf8(all)), all);
}

TEST(Windows1250Test, PolishLettersAndSigns) {
  struct Case {
    const char* utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"Gość", "Go\x9C\xE6"},
      {"Łódź", "\xA3\xF3\x64\x9F"},
      {"€¦", "\x80\xA6"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToWindows1250(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(Windows1250ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Windows1250Test, CharactersTheCodePageLacksAreReplaced) {
  // The three UTF-8 bytes of the character give one question mark, not three.
  EXPECT_EQ(Utf8ToWindows1250("a日b"), "a?b");
  EXPECT_EQ(Utf8ToWindows1250("x\xC3"), "x?");  // cut-off sequence
  EXPECT_FALSE(Windows1250Byte(U'日').has_value());
}

TEST(Windows1250Test, ExactlyGivesBytesOnlyWhenNothingIsLost) {
  struct Case {
    const char* utf8;
    // Optional, so that the empty text, which converts to an empty string, differs from a refusal.
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"", ""},
      {"Gość €", "Go\x9C\xE6 \x80"},
      {"Привет", std::nullopt},    // Cyrillic
      {"Καλημέρα", std::nullopt},  // Greek
      {"a日b", std::nullopt},
      {"a?b", "a?b"},                  // a question mark of its own is kept
      {"x\xC3", std::nullopt},         // cut-off sequence
      {"\xC1\x81", std::nullopt},      // "A" in an overlong form
      {"\xE0\x84\x85", std::nullopt},  // "ą" in an overlong form
      {"\xEF\xBF\xBD", std::nullopt},  // U+FFFD itself
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToWindows1250Exactly(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace orbelia
