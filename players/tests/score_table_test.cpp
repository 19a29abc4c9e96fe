/*
 * Tests the score table and the upload record without a game session. The table keeps ten rows in
 * falling order of score, and recording, clearing and loading must each preserve that shape.
 * Scores are held as padded text, so formatting and parsing have to agree. The last test pins the
 * exact text of the upload record.
 */
#include "players/score_table.h"

#include <gtest/gtest.h>

#include "players/store_layout.h"
#include "players/upload_record.h"
#include "players/user_store.h"

namespace orbelia {
namespace {

// Scores are right-aligned to seven characters; longer ones such as 99999999 are kept whole.
// Parsing skips the leading blanks, gives 0 where no number follows, and stops at INT32_MAX
// instead of overflowing.
TEST(ScoreTextTest, FormatAndParse) {
  struct Case {
    int32_t score;
    const char* text;
  };
  const Case cases[] = {{0, "      0"},
                        {450, "    450"},
                        {1234567, "1234567"},
                        {99999999, "99999999"},
                        {-5, "     -5"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatScore(c.score), c.text);
    EXPECT_EQ(ParseScore(c.text), c.score);
  }
  EXPECT_EQ(ParseScore(""), 0);
  EXPECT_EQ(ParseScore("  abc"), 0);
  EXPECT_EQ(ParseScore("99999999999"), INT32_MAX);
}

TEST(ScoreTableTest, DefaultTable) {
  const ScoreTable t;
  for (int r = 1; r <= 10; ++r) {
    EXPECT_EQ(t.row(r), (ScoreRow{"------", FormatScore((10 - r) * 50), " "})) << r;
  }
}

// Record returns the row it filled, or 0 when the score did not enter. The default table has 450
// in row 1, so a new 450 goes to row 2 and everything below moves down.
TEST(ScoreTableTest, RecordGoesBelowEqualScoresAndDropsTheLastRow) {
  ScoreTable t;
  EXPECT_EQ(t.Record(450, "22-12-2010", 7), 2);
  EXPECT_EQ(t.row(2), (ScoreRow{" 22-12-2010", "    450", "7"}));
  EXPECT_EQ(t.Score(1), 450);
  EXPECT_EQ(t.Score(10), 50);  // the default 0 dropped out

  // The copy proves that a refused score leaves the table untouched, not merely that 0 is
  // returned.
  const ScoreTable before = t;
  EXPECT_EQ(t.Record(0, "22-12-2010", 7), 0);
  EXPECT_EQ(t.Record(50, "22-12-2010", 7), 0);  // equal to the last row: not entered
  EXPECT_EQ(t, before);
  EXPECT_EQ(t.Record(5000, "01-01-2011", 5), 1);
  EXPECT_EQ(t.row(1).level, "5");
}

// Rows 1 and 4 are of level 7. Removing them leaves 2000, 450 and the default 250 down to 0, eight
// rows in all, so rows 9 and 10 are filled with empty ones.
TEST(ScoreTableTest, ClearingALevelMovesTheOthersUp) {
  ScoreTable t;
  t.row(1) = {" 01-01-2011", FormatScore(3000), "7"};
  t.row(2) = {" 01-01-2011", FormatScore(2000), "5"};
  t.row(3) = {"------", FormatScore(450), " "};
  t.row(4) = {" 01-01-2011", FormatScore(400), "7"};
  t.ClearLevel(7);
  EXPECT_EQ(t.row(1).score, FormatScore(2000));
  EXPECT_EQ(t.row(1).level, "5");
  EXPECT_EQ(t.row(2), (ScoreRow{"------", FormatScore(450), " "}));
  EXPECT_EQ(t.row(3).score, FormatScore(250));  // the default rows below move up too
  for (int r = 9; r <= 10; ++r) EXPECT_EQ(t.row(r), (ScoreRow{"------", "      0", " "})) << r;
  // Filling with zeros at the end keeps the falling order that recording relies on.
  for (int r = 1; r < 10; ++r) EXPECT_GE(t.Score(r), t.Score(r + 1));
}

// Stored names count from 0, so row 1 is N0, P0 and NP0. A table loaded over a default one must
// equal the table that was stored.
TEST(ScoreTableTest, StoreAndLoad) {
  UserStore store;
  ScoreTable t;
  t.Record(1200, "02-03-2011", 3);
  {
    StoreKey key = *store.OpenKey(PlayerKey(2), true);
    t.Store(key);
    EXPECT_EQ(key.ReadString("N0"), " 02-03-2011");
    EXPECT_EQ(key.ReadInteger("P0"), 1200);
    EXPECT_EQ(key.ReadString("NP0"), "3");
    EXPECT_EQ(key.ReadString("NP1"), " ");
  }
  EXPECT_EQ(ScoreTable::Load(store, 2, ScoreTable()), t);
  EXPECT_FALSE(ScoreTable::Load(store, 3, ScoreTable()).has_value());  // no key

  // Without N1 the table is not there; a missing NP keeps the level the grid had.
  StoreKey key = *store.OpenKey(PlayerKey(2), true);
  key.DeleteValue("NP0");
  ScoreTable base;
  // The base table supplies what the store lacks: with NP0 deleted, its level "5" shows through in
  // row 1.
  base.row(1).level = "5";
  EXPECT_EQ(ScoreTable::Load(store, 2, base)->row(1).level, "5");
  // N0 is still there, so it is the absence of N1 alone that makes the load report no table.
  key.DeleteValue("N1");
  EXPECT_FALSE(ScoreTable::Load(store, 2, ScoreTable()).has_value());
}

// A bar typed in a name or year becomes "¦", otherwise it would split one field into two and shift
// the rest. The country code is lowered to "pl", and the tenth field is empty, hence the double
// bar.
TEST(UploadRecordTest, ElevenFieldsAndTypedBarsCannotShiftThem) {
  const std::string record = UploadRecord({.score = 1500,
                                           .level = 1,
                                           .countryName = "Poland",
                                           .countryCode = "PL",
                                           .name = "Ala|Ola",
                                           .year = "19|0",
                                           .photo = "FFD8"});
  EXPECT_EQ(record, "1500|1|5.0|Poland|pl|Ala¦Ola|19¦0|" + std::to_string(FirstCheckNumber(1500)) +
                        "|" + std::to_string(SecondCheckNumber(1500)) + "||FFD8");
  // The best result is read back from the first field; an empty record or one without a number
  // there counts as 0, so a new result can replace it.
  EXPECT_EQ(RecordedBest(record), 1500);
  EXPECT_EQ(RecordedBest(""), 0);
  EXPECT_EQ(RecordedBest("x|y"), 0);
  // The check numbers are fixed: the score service relies on these values.
  EXPECT_EQ(FirstCheckNumber(0), 0x5A17C3E9 ^ 104729);
  // The sum is formed unsigned and then cast, because it lies above the largest int32_t.
  EXPECT_EQ(SecondCheckNumber(1), static_cast<int32_t>(0xCABD816Bu + 31u));
  EXPECT_NE(FirstCheckNumber(1000), FirstCheckNumber(1001));
}

}  // namespace
}  // namespace orbelia
