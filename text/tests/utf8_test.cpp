// The strict UTF-8 check every reader of outside text relies on, and the encoder it pairs with.
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace orbelia {
namespace {

// Checks each byte string three ways: the yes-or-no answer, whether the repair leaves it alone,
// and whether the repaired text passes. The cases sit in pairs around the limits of the second
// byte, such as ED 9F BF (U+D7FF, good) against ED A0 80 (U+D800, refused).
TEST(Utf8Test, WellFormedAndIllFormedSequences) {
  struct Case {
    const char* what;
    // A string and not a pointer, so that the case with a NUL inside keeps its three bytes.
    std::string bytes;
    bool wellFormed;
  };
  const Case cases[] = {
      {"empty", "", true},
      {"ASCII with a NUL", std::string("a\0b", 3), true},
      {"smallest two-byte", "\xC2\x80", true},
      {"largest two-byte", "\xDF\xBF", true},
      {"smallest three-byte", "\xE0\xA0\x80", true},
      {"just below the surrogates", "\xED\x9F\xBF", true},
      {"just above the surrogates", "\xEE\x80\x80", true},
      {"largest three-byte", "\xEF\xBF\xBF", true},
      {"smallest four-byte", "\xF0\x90\x80\x80", true},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
      {"overlong slash in two bytes", "\xC0\xAF", false},
      {"overlong two-byte lead C1", "\xC1\xBF", false},
      {"overlong slash in three bytes", "\xE0\x80\xAF", false},
      {"overlong three-byte just below U+0800", "\xE0\x9F\xBF", false},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", false},
      {"first surrogate", "\xED\xA0\x80", false},
      {"last surrogate", "\xED\xBF\xBF", false},
      {"a surrogate pair as two sequences", "\xED\xA0\xBD\xED\xB8\x80", false},
      {"U+110000", "\xF4\x90\x80\x80", false},
      {"lead F5", "\xF5\x80\x80\x80", false},
      {"lead FF", "\xFF", false},
      {"lone continuation byte", "a\x80", false},
      {"cut-off two-byte", "a\xC3", false},
      {"cut-off three-byte", "\xE2\x82", false},
      {"cut-off four-byte", "\xF0\x9F\x98", false},
      {"continuation replaced by ASCII", "\xE2\x82x", false},
      {"good then bad", "\xC5\x82\xC0\xAF", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsWellFormedUtf8(c.bytes), c.wellFormed);
    // The repair keeps well-formed text whole and changes every ill-formed one.
    EXPECT_EQ(ValidUtf8(c.bytes) == c.bytes, c.wellFormed);
    // Holds for the ill-formed cases too, so repairing a text twice gives the same as repairing it
    // once.
    EXPECT_TRUE(IsWellFormedUtf8(ValidUtf8(c.bytes)));
  }
}

// Replacements are counted by byte, not by broken sequence: E2 82 at the end of the text gives
// two.
TEST(Utf8Test, EveryByteThatStartsNoSequenceBecomesOneReplacement) {
  EXPECT_EQ(ValidUtf8("a\xC0\xAF."), "a\uFFFD\uFFFD.");
  EXPECT_EQ(ValidUtf8("\xE2\x82"), "\uFFFD\uFFFD");
  // The whole euro sign is kept. F4 followed by 90 would pass U+10FFFF, so F4 fails, and then 90,
  // 80 and 80 fail one by one as bytes that cannot lead: four replacements.
  EXPECT_EQ(ValidUtf8("\xE2\x82\xAC\xF4\x90\x80\x80"), "\u20AC\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Utf8Test, TheEncoderWritesTheShortestForm) {
  // The values stand on both sides of each change of length and of the surrogate gap: 0x7FF takes
  // two bytes, 0x800 three.
  for (const char32_t c :
       {0x0, 0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x10FFFF}) {
    std::string out;
    AppendUtf8(out, c);
    SCOPED_TRACE(static_cast<uint32_t>(c));
    EXPECT_EQ(out.size(), c < 0x80 ? 1u : c < 0x800 ? 2u : c < 0x10000 ? 3u : 4u);
    // The sequence read back must span the whole output, so a stray byte after it would fail here.
    EXPECT_EQ(WellFormedUtf8Length(out, 0), out.size());
  }
}

}  // namespace
}  // namespace orbelia
