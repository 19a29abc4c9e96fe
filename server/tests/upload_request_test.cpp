// Reading upload forms and records, and the text helpers the answers rely on.
#include <gtest/gtest.h>

#include "server/form_body.h"
#include "server/photo.h"
#include "server/tests/upload_text.h"
#include "server/text_fields.h"
#include "server/upload_request.h"

namespace orbelia::scores::testing {
namespace {

// An empty optional means the text was refused, which is not the same as "" decoding to "". The
// "%2b" case shows that a plus made by an escape stays a plus, and "%C5%BB" that two escaped bytes
// join into one UTF-8 letter.
TEST(PercentDecode, DecodesEscapesAndPlusAndRefusesBrokenEscapes) {
  const struct {
    const char* in;
    std::optional<std::string> out;
  } cases[] = {
      {"a%26b%3Dc%25d", "a&b=c%d"},
      {"a+b", "a b"},
      {"%2b", "+"},
      {"%C5%BB", "Ż"},
      {"", ""},
      {"%", {}},
      {"%4", {}},
      {"%G0", {}},
      {"ok%", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PercentDecode(c.in), c.out) << c.in;
}

TEST(PercentEncode, RoundTripsEveryByte) {
  std::string all;
  // The counter is an int because an unsigned char would wrap at 255 and never end the loop. The
  // string holds NUL, "%", "+" and "&" as well as bytes that are not valid UTF-8.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(PercentDecode(PercentEncode(all)), all);
}

TEST(ParseForm, SplitsOnAmpersandsOnly) {
  // The escaped %26 and %3D must be decoded after the split, or b would break into two fields. The
  // empty piece between the two ampersands is skipped, while "c=" is a field with an empty value.
  const auto form = ParseForm("a=1&b=x%26y%3Dz&&c=");
  ASSERT_TRUE(form);
  EXPECT_EQ(*form, (std::map<std::string, std::string>{{"a", "1"}, {"b", "x&y=z"}, {"c", ""}}));
  // An empty key, a piece without "=" and a repeated key each refuse the whole form.
  EXPECT_FALSE(ParseForm("=1"));
  EXPECT_FALSE(ParseForm("a"));
  EXPECT_FALSE(ParseForm("a=1&a=2"));
}

TEST(ReadUploadRecord, AcceptsTheGamesRecordAndChecksEveryRule) {
  // std::get throws if the reader returned an UploadError, so a refused record fails the test
  // here. The score is exactly kMaxScore, the highest one accepted.
  const auto good = std::get<ScoreEntry>(ReadUploadRecord(
      RecordText({.score = 9'999'999, .level = 2, .countryCode = "PL", .photoHex = JpegHex()}), 2));
  EXPECT_EQ(good.score, 9'999'999);
  EXPECT_EQ(good.level, 2);
  EXPECT_EQ(good.countryCode, "pl");
  EXPECT_EQ(good.countryName, "Polska");
  EXPECT_EQ(good.name, "Ala");
  EXPECT_EQ(good.year, "1990");
  // JpegHex writes 2 marker bytes, 60 filler bytes and 2 more marker bytes: 64 in all.
  EXPECT_EQ(good.photo.size(), 64u);

  // The record starts with "0|", so a prefix changes only the score field and substr(1) leaves
  // that field empty. It ends with the bar before an empty photo, so cutting at the last bar
  // leaves ten fields and adding a bar makes twelve.
  const std::string zero = RecordText({.score = 0});
  const struct {
    const char* what;
    std::string record;
    int level;
  } rejected[] = {
      {"ten fields", zero.substr(0, zero.rfind('|')), 0},
      {"twelve fields", zero + "|", 0},
      {"score with a sign", "+" + zero, 0},
      {"score with a blank", " " + zero, 0},
      {"score empty", zero.substr(1), 0},
      {"first check number off by one",
       [] {
         std::string r = RecordText({.score = 77});
         const std::string first = std::to_string(FirstCheckNumber(77));
         return r.replace(r.find(first), first.size(), std::to_string(FirstCheckNumber(77) + 1));
       }(),
       0},
      {"second check number missing",
       [] {
         std::string r = RecordText({.score = 77});
         // The bars are part of the search text so that only a whole field matches. Putting "||"
         // in its place empties the field but keeps the count at eleven, so the record gets past
         // the field count and fails on the check number.
         const std::string second = "|" + std::to_string(SecondCheckNumber(77)) + "|";
         return r.replace(r.find(second), second.size(), "||");
       }(),
       0},
      {"level of the wrong key", RecordText({.level = 1}), 2},
      {"year of 17 characters", RecordText({.year = std::string(17, '1')}), 0},
      {"NUL in a name", RecordText({.name = std::string("A\0B", 3)}), 0},
      {"line break in a year", RecordText({.year = "19\n90"}), 0},
      {"tab in a country", RecordText({.countryName = "Pol\tska"}), 0},
      {"DEL in a name", RecordText({.name = "A\x7F"}), 0},
  };
  for (const auto& c : rejected) {
    // Only the refusal is checked, not its reason, so each record should break a single rule.
    EXPECT_TRUE(std::holds_alternative<UploadError>(ReadUploadRecord(c.record, c.level))) << c.what;
  }
}

TEST(ReadUploadRecord, ACountryCodeThatIsNotTwoLettersIsLeftEmpty) {
  for (const char* code : {"", "p", "pol", "p1", "<b"}) {
    const auto entry = std::get<ScoreEntry>(ReadUploadRecord(RecordText({.countryCode = code}), 0));
    EXPECT_EQ(entry.countryCode, "") << code;
  }
}

// The name starts with 0xA3, a continuation byte that cannot begin a UTF-8 character, so AsUtf8
// falls back to the code page. The literal is split before the "d" because a hex escape swallows
// every hex digit after it.
TEST(ReadUploadRecord, TextsInTheOldCodePageBecomeUtf8) {
  // "Łódź" in Windows-1250.
  const auto entry = std::get<ScoreEntry>(ReadUploadRecord(RecordText({.name = "\xA3\xF3"
                                                                               "d\x9F"}),
                                                           0));
  EXPECT_EQ(entry.name, "Łódź");
}

TEST(ReadUpload, DatesEveryEntryAndGivesItTheMachine) {
  // Level 1 goes out under the key WWWScore5, since 7 - 2 * 1 = 5, and ReadUpload has to turn that
  // key back into level 1.
  const auto upload = std::get<Upload>(ReadUpload(FormOf({.level = 1}, "1A2B3C4D"), "2024-05-06"));
  ASSERT_EQ(upload.entries.size(), 1u);
  EXPECT_EQ(upload.machine, "1A2B3C4D");
  EXPECT_EQ(upload.entries[0].machine, "1A2B3C4D");
  EXPECT_EQ(upload.entries[0].date, "2024-05-06");
  EXPECT_EQ(upload.entries[0].level, 1);
}

TEST(HtmlEscape, EscapesMarkupAndQuotes) {
  EXPECT_EQ(HtmlEscape("<a href='x'>\"&\"</a>"),
            "&lt;a href=&#39;x&#39;&gt;&quot;&amp;&quot;&lt;/a&gt;");
}

}  // namespace
}  // namespace orbelia::scores::testing
