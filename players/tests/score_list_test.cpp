/*
 * Tests the score list on top of a working session: recording results, clearing them, highlighting
 * the current score, and the list modes. The fixture's Record enters a finished game in the
 * current player's table, while Score here only changes the running score and refreshes the
 * highlight. Results pass from the table to the player's key, where the all-players list reads
 * them.
 */
#include <gtest/gtest.h>

#include "players/tests/players_fixture.h"
#include "players/upload_record.h"

namespace orbelia {
namespace {

class ScoreListTest : public PlayersTest {
 protected:
  // The base constructor has already attached the players, so this selects slot 1 with its default
  // table before each test.
  ScoreListTest() { roster().FormCreate("PLK"); }

  void Score(int points) {
    session.game().SetScore(points);
    scores().Kursor_Na_Wynik();
  }
};

// Row 1 of the table is stored under index 0, and the upload record under the colour count of the
// level, here 7. The record opens with score and level, hence "900|0".
TEST_F(ScoreListTest, RecordingStoresTheTableAndTheBestResultOfTheLevel) {
  Record(900);
  EXPECT_EQ(scores().grid().row(1), (ScoreRow{" 22-12-2010", "    900", "7"}));
  StoreKey key = Key(1);
  EXPECT_EQ(key.ReadString("N0"), " 22-12-2010");
  EXPECT_EQ(key.ReadInteger("P0"), 900);
  const std::string record = key.ReadString("WWWScore7");
  EXPECT_EQ(record.substr(0, record.find("|5.0|")), "900|0");
  EXPECT_NE(record.find("|Poland|pl|Player1|1980|"), std::string::npos);
  EXPECT_FALSE(key.ValueExists("WWWScore5"));
}

// The best result lives outside the table: after clearing, 800 leads the table while the record
// still says 900. The new name shows that an equal 900 replaced the record.
TEST_F(ScoreListTest, TheUploadRecordKeepsTheBestResultEverMade) {
  Record(900);
  scores().KasujWszystkieWyniki1Click();  // the table forgets, the record does not
  Record(800);
  EXPECT_EQ(scores().grid().Score(1), 800);
  EXPECT_EQ(RecordedBest(Key(1).ReadString("WWWScore7")), 900);
  scores().KasujWszystkieWyniki1Click();
  roster().EUserNameChange("Ala");
  Record(900);  // an equal result replaces it
  EXPECT_NE(Key(1).ReadString("WWWScore7").find("|Ala|"), std::string::npos);
}

TEST_F(ScoreListTest, ClearingAsksAndANoKeepsTheTable) {
  Record(900);
  answer = false;
  scores().KasujWszystkieWyniki1Click();
  scores().WyborMenuKasuj(7);
  EXPECT_EQ(scores().grid().Score(1), 900);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0], "Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!");
  EXPECT_EQ(questions[1], "Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: 7");

  answer = true;
  // The argument is a colour count. The only recorded row belongs to 7, so clearing 5 changes
  // nothing.
  scores().WyborMenuKasuj(5);
  EXPECT_EQ(scores().grid().Score(1), 900);
  scores().WyborMenuKasuj(7);
  // With 900 gone the default rows move up: 450 leads again, and an empty row with score 0 fills
  // the end.
  EXPECT_EQ(scores().grid().Score(1), 450);
  EXPECT_EQ(Key(1).ReadInteger("P9"), 0);
  EXPECT_EQ(Key(1).ReadString("N9"), "------");
}

TEST_F(ScoreListTest, HighlightAndQualifying) {
  Record(900);
  struct Case {
    int score;
    int highlight;
    bool qualifies;
  };
  // Table: 900, 450, 400, ..., 50.
  const Case cases[] = {{0, 10, false}, {50, 10, false}, {51, 10, true},
                        {451, 2, true}, {901, 1, true},  {420, 3, true}};
  for (const Case& c : cases) {
    Score(c.score);
    EXPECT_EQ(scores().highlight(), c.highlight) << c.score;
    EXPECT_EQ(state().ScoreQualifies, c.qualifies) << c.score;
  }
}

// Here a later equal score goes above the earlier one, the reverse of recording in a single
// player's table. Player2's 300 therefore stands above the list's own 300.
TEST_F(ScoreListTest, AllPlayersListMergesEveryStoredTable) {
  Record(1000);
  roster().BtnUserChange(2);
  Record(1000);
  Record(300);
  roster().BtnUserChange(3);  // a player with only the default table adds nothing
  scores().BtnListClick(static_cast<int>(ListMode::ALL));
  EXPECT_EQ(scores().mode(), ListMode::ALL);
  struct Row {
    const char* name;
    int score;
    const char* level;
  };
  // Equal scores: the slot merged later stands first. The list's own start rows stay between.
  const Row expected[] = {{"Player2", 1000, "7"}, {"Player1", 1000, "7"}, {"------", 450, "-"},
                          {"------", 400, "-"},   {"------", 350, "-"},   {"Player2", 300, "7"},
                          {"------", 300, "-"}};
  for (int r = 1; r <= 7; ++r) {
    const ScoreListRow& row = scores().shownRow(r);
    EXPECT_EQ(row.name, expected[r - 1].name) << r;
    EXPECT_EQ(ParseScore(row.score), expected[r - 1].score) << r;
    EXPECT_EQ(row.level, expected[r - 1].level) << r;
    EXPECT_EQ(scores().CellText(1, r), expected[r - 1].name);
  }
}

TEST_F(ScoreListTest, ABeatenAllListRowIsNotHighlightedWhenTheOwnTableIsNotBeaten) {
  roster().BtnUserChange(2);
  Record(5000);
  Record(4000);
  // The eighth 3000 still enters, because a default 450 is the last row until then; it pushes out
  // the last default row.
  for (int i = 0; i < 8; ++i) Record(3000);  // the whole table is 3000 or more
  roster().BtnUserChange(1);
  Score(100);
  scores().BtnListClick(static_cast<int>(ListMode::ALL));
  EXPECT_EQ(scores().highlight(), 10);
}

TEST_F(ScoreListTest, OnlineWithoutAServiceFallsBackToAll) {
  scores().BtnListClick(static_cast<int>(ListMode::Online));
  EXPECT_EQ(scores().mode(), ListMode::ALL);
  EXPECT_TRUE(scores().onlineLabelVisible());  // only a mode button hides it
  EXPECT_EQ(scores().onlineLabel(), "Liczba osób Online:  ???");
  scores().BtnListClick(static_cast<int>(ListMode::One));
  EXPECT_FALSE(scores().onlineLabelVisible());
}

// Nothing is recorded while the game runs: the score is only marked as qualifying, and Restart
// then enters and stores it before the new game begins.
TEST_F(ScoreListTest, AFinishedGameIsRecordedAtTheNextNewGame) {
  Score(700);
  ASSERT_EQ(state().ScoreQualifies, 1);
  session.game().Restart();
  EXPECT_EQ(scores().grid().Score(1), 700);
  EXPECT_EQ(Key(1).ReadInteger("P0"), 700);
  EXPECT_EQ(view().FloatingText.text, "Gratulacje!");
}

}  // namespace
}  // namespace orbelia
