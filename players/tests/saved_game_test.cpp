/*
 * Tests that a player's game survives saving and loading, and that a stored game which cannot be
 * right gives way to a fresh one. Each test first calls FormCreate, which selects the player. Most
 * then lay a board, save it with ZapiszUsera, change the live game or the stored values, and load
 * with WczytajUsera. Edits to the store have to fall between the save and the load, since the next
 * save writes the values again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "players/saved_game_codec.h"
#include "players/tests/players_fixture.h"

namespace orbelia {
namespace {

class SavedGameTest : public PlayersTest {
 protected:
  // A board of the given colours in its first cells, the rest empty.
  void Lay(std::string first, std::array<int, 3> announced = {1, 2, 3}) {
    // Pads with '0', an empty cell, so a test names only the cells it cares about: "123" gives
    // three balls and 78 empty cells.
    first.resize(81, '0');
    // A failed assertion here returns from Lay only; the calling test carries on with the board it
    // had.
    ASSERT_TRUE(SetBoard(session.game(), first));
    for (int slot = 1; slot <= 3; ++slot) session.game().SetAnnounced(slot, announced[slot - 1]);
  }
};

// An empty store must yield a playable state at once: three balls, level 0, and a first save and
// score table already written for slot 1. P0 is 450 because the top default row holds (10 - 1) *
// 50. The other players exist only as names in the program key until they are used, so slot 2 has
// no key yet.
TEST_F(SavedGameTest, FirstStartSetsUpPlayerOneWithANewGame) {
  roster().FormCreate("PLK");
  EXPECT_EQ(roster().slot(), 1);
  EXPECT_EQ(roster().currentName(), "Player1");
  EXPECT_EQ(roster().countryName(), "Poland");
  EXPECT_EQ(Balls(), 3);
  EXPECT_EQ(state().Level, 0);
  EXPECT_EQ(Program().ReadInteger("LastUser"), 1);
  EXPECT_EQ(Program().ReadString("User2Name"), "Player2");
  StoreKey key = Key(1);
  EXPECT_EQ(key.ReadString("SaveP").size(), 81u);
  EXPECT_EQ(key.ReadString("N9"), "------");
  EXPECT_EQ(key.ReadInteger("P0"), 450);
  EXPECT_FALSE(store->KeyExists(PlayerKey(2)));
}

// FormCreate runs three times on the same store. The first two runs ignore stored settings,
// leaving the ball speed at 7 although 3 is stored; after GrafikError is set, the third takes both
// the country and the speed from the store.
TEST_F(SavedGameTest, TheSystemLanguageChoosesTheCountry) {
  roster().FormCreate("ENU");
  EXPECT_EQ(roster().countryName(), "Zimbabwe");
  // A stored country is read only beside GrafikError.
  Program().WriteString("ECountry", "Poland");
  Program().WriteInteger("SliderBallSpeed", 3);
  roster().FormCreate("ENU");
  EXPECT_EQ(roster().countryName(), "Zimbabwe");
  EXPECT_EQ(state().SliderBallSpeed, 7);
  Program().WriteBool("GrafikError", true);
  roster().FormCreate("ENU");
  EXPECT_EQ(roster().countryName(), "Poland");
  EXPECT_EQ(state().SliderBallSpeed, 3);
  EXPECT_TRUE(state().BtnSGrafikErrorDown);
}

// Goes through the roster's buttons instead of calling the save and load directly. Each value is
// set to something a fresh game would not show, so a value the load forgot to restore stands out
// after the Restart in between.
TEST_F(SavedGameTest, ASavedGameComesBackWholeWithItsBonusesAndClock) {
  roster().FormCreate("PLK");
  Lay("1234512345", {2, 5, 1});
  session.game().SetScore(1234);
  state().Cofnij.score = 1000;
  state().Cofnij.bytes[1] = 3;
  session.bonusPanel().StartX3();
  state().TimerBonusX3.Tag = 95;
  state().Bonus2.enabled = true;
  state().Bonus3.enabled = true;
  state().Bonus3.Tag = 99;
  session.SelectLevel(1, false);
  state().TimerTrening.Tag = 400;
  const std::string board = BoardString(session.game());
  roster().BtnUserChangeClick();  // saves; the window opens

  session.game().Restart();  // anything else happens to the board meanwhile
  roster().BtnUPlayClick();  // loads again
  EXPECT_FALSE(games().lastLoadDamaged());
  EXPECT_EQ(BoardString(session.game()), board);
  EXPECT_EQ(state().score(), 1234);
  EXPECT_EQ(view().ScoreCaption, "1234");
  EXPECT_EQ(state().Cofnij.score, 1000);
  EXPECT_EQ(state().Cofnij.bytes[1], 3);
  // The second announced colour, laid as {2, 5, 1}, is kept in this Tag.
  EXPECT_EQ(state().KNew2.Tag, 5);
  EXPECT_TRUE(state().Bonus4.enabled);
  EXPECT_TRUE(state().TimerBonusX3.enabled);
  EXPECT_EQ(state().TimerBonusX3.Tag, 95);
  // The caption has to be rebuilt from the restored countdown: 95 seconds are 1:35.
  EXPECT_EQ(session.view().PanelCaptions.LBonus4, "(1:35)");
  EXPECT_TRUE(state().Bonus2.enabled);
  EXPECT_EQ(state().Bonus3.Tag, 99);
  EXPECT_FALSE(state().Bonus9.enabled);
  // Resumed as Training, with the clock where it was.
  EXPECT_EQ(state().Level, 1);
  EXPECT_EQ(state().ColorCount, 5);
  EXPECT_TRUE(state().TimerTrening.enabled);
  EXPECT_EQ(state().TimerTrening.Tag, 400);
  EXPECT_FALSE(roster().visible());
}

// The highest colour among the balls and the announced ones decides: up to 3 gives level 2, up to
// 5 gives level 1, anything higher gives level 0. Announced colours count too, so "123" with a 5
// announced is level 1 and not 2. The colour count of a level is 7 - 2 * level, that is 7, 5 or 3.
TEST_F(SavedGameTest, WithoutAStoredLevelTheColoursOnTheBoardTellIt) {
  roster().FormCreate("PLK");
  struct Case {
    const char* board;
    std::array<int, 3> announced;
    int level;
  };
  const Case cases[] = {
      {"123", {1, 2, 3}, 2}, {"1234", {1, 1, 1}, 1}, {"123", {5, 1, 1}, 1},
      {"16", {1, 1, 1}, 0},  {"8888", {8, 0, 8}, 0}, {"1237", {1, 2, 3}, 0},
  };
  for (const Case& c : cases) {
    Lay(c.board, c.announced);
    games().ZapiszUsera(1);
    // ZapiszUsera stores ColorCount each time, so it has to be deleted again for each case, after
    // the save.
    Key(1).DeleteValue("ColorCount");  // saved before the level was kept
    games().WczytajUsera(1);
    EXPECT_FALSE(games().lastLoadDamaged()) << c.board;
    EXPECT_EQ(state().Level, c.level) << c.board;
    EXPECT_EQ(state().ColorCount, 7 - 2 * c.level) << c.board;
    EXPECT_EQ(state().BtnLevel1.down, c.level == 0) << c.board;
  }
}

// The save carries a clock of 0, which would leave the resumed Training game no time. Since the
// level was only inferred from the colours, the load starts the clock at the full 600 seconds, and
// one tick must then leave the board as it was.
TEST_F(SavedGameTest, WithoutAStoredLevelAFewColouredGameResumesAsTrainingWithItsFullClock) {
  roster().FormCreate("PLK");
  Lay("12345", {1, 2, 3});
  state().TimerTrening.Tag = 0;
  games().ZapiszUsera(1);
  Key(1).DeleteValue("ColorCount");
  games().WczytajUsera(1);
  EXPECT_EQ(state().Level, 1);
  EXPECT_EQ(state().TimerTrening.Tag, 600);
  session.game().TimerTreningTimer();
  EXPECT_EQ(BoardString(session.game()).substr(0, 5), "12345");  // still the same game
}

// The level a game was played on comes back with it, whatever colours its few balls have; a
// stored level that the board's colours cannot belong to gives way to the colours.
TEST_F(SavedGameTest, AGameResumesOnTheLevelItWasPlayedOn) {
  roster().FormCreate("PLK");
  struct Case {
    const char* what;
    int level;                    // played on
    const char* board;            // its first cells
    int clock;                    // seconds left on its clock
    std::optional<int32_t> edit;  // ColorCount written over the stored one
    int resumed;                  // level after the load
    bool clockRuns;
    int clockLeft;
  };
  // The first rows show that few colours do not pull a Normal game down to an easier level. In the
  // last three the stored count is edited: 4 belongs to no level, so colours 1 to 3 decide and
  // give level 2; 3 beside a ball of colour 7, and 5 beside one of colour 6, are impossible, so
  // both give level 0.
  const Case cases[] = {
      {"Normal of colours 1..5", 0, "12345", 0, {}, 0, false, 0},
      {"Normal of colours 1..3", 0, "123", 0, {}, 0, false, 0},
      {"Training of colours 1..3", 1, "123", 400, {}, 1, true, 400},
      {"Training with 9 seconds", 1, "12345", 9, {}, 1, true, 9},
      {"Kids", 2, "123", 0, {}, 2, false, 0},
      {"empty Training board", 1, "", 300, {}, 1, true, 300},
      {"stored level not a colour count", 1, "123", 400, 4, 2, false, 0},
      {"Kids stored over colour 7", 0, "1237", 0, 3, 0, false, 0},
      {"Training stored over colour 6", 0, "126", 0, 5, 0, false, 0},
  };
  for (const Case& c : cases) {
    session.SelectLevel(c.level, false);
    // Announcing only colour 1 keeps the announced balls from raising the highest colour, so the
    // cells alone decide.
    Lay(c.board, {1, 1, 1});
    state().TimerTrening.Tag = c.clock;
    games().ZapiszUsera(1);
    EXPECT_EQ(Key(1).ReadInteger("ColorCount"), 7 - 2 * c.level) << c.what;
    if (c.edit) Key(1).WriteInteger("ColorCount", *c.edit);
    // Picks a level that differs from the expected one in each case, which makes a load that
    // leaves the level alone fail.
    session.SelectLevel(c.level == 0 ? 2 : 0, false);  // the load must set it, not keep it
    games().WczytajUsera(1);
    EXPECT_FALSE(games().lastLoadDamaged()) << c.what;
    EXPECT_EQ(state().Level, c.resumed) << c.what;
    EXPECT_EQ(state().ColorCount, 7 - 2 * c.resumed) << c.what;
    EXPECT_EQ(state().TimerTrening.enabled, c.clockRuns) << c.what;
    // The time left is compared only where the clock runs; on the other levels its Tag is not part
    // of what is promised.
    if (c.clockRuns) {
      EXPECT_EQ(state().TimerTrening.Tag, c.clockLeft) << c.what;
    }
    EXPECT_TRUE(state().BtnLevel1.down == (c.resumed == 0) &&
                state().BtnLevel2.down == (c.resumed == 1) &&
                state().BtnLevel3.down == (c.resumed == 2))
        << c.what;
  }
}

// Each entry breaks the save in one way without renewing the checksum. Edited values no longer
// agree with Vantor, while a short board, a value of the wrong type or letters without a code
// cannot be turned back into codes. All must end the same way: marked as damaged, score 0, three
// new balls, level 0.
TEST_F(SavedGameTest, ADamagedSaveStartsAFreshBoard) {
  roster().FormCreate("PLK");
  struct Damage {
    const char* what;
    std::function<void(StoreKey&)> apply;
  };
  const Damage damages[] = {
      {"score edited", [](StoreKey& k) { k.WriteInteger("Punkty", k.ReadInteger("Punkty") + 1); }},
      {"Vantor edited", [](StoreKey& k) { k.WriteInteger("Vantor", 5); }},
      {"Vantor missing", [](StoreKey& k) { k.DeleteValue("Vantor"); }},
      {"board cut short", [](StoreKey& k) { k.WriteString("SaveP", "AAA"); }},
      {"board as a number", [](StoreKey& k) { k.WriteInteger("SaveP", 1); }},
      {"text outside the code page",
       [](StoreKey& k) { k.WriteString("SaveB", "日日日日日日日日日日日日日"); }},
  };
  for (const Damage& d : damages) {
    Lay("7777777777777777777777777777777777777777777777777777777777777777777777777777777");
    session.game().SetScore(500);
    // Saving anew in each round writes a whole save again, so the damages do not pile up.
    games().ZapiszUsera(1);
    StoreKey key = Key(1);
    d.apply(key);
    games().WczytajUsera(1);
    EXPECT_TRUE(games().lastLoadDamaged()) << d.what;
    EXPECT_EQ(state().score(), 0) << d.what;
    EXPECT_EQ(view().ScoreCaption, "500") << d.what << ": shown until the score next changes";
    // The old board is cleared before the new balls are placed.
    EXPECT_EQ(Balls(), 3) << d.what;
    EXPECT_EQ(state().Level, 0) << d.what;
  }
}

// The checksum is recomputed over the edited board, so it cannot be what rejects the save. The
// load has to check the colours themselves: 40 lies above kBlack, the highest colour a cell may
// hold.
TEST_F(SavedGameTest, AnEditedSaveWithAMatchingChecksumStillCannotPlaceUnknownColours) {
  roster().FormCreate("PLK");
  Lay("1");
  games().ZapiszUsera(1);
  StoreKey key = Key(1);
  std::string board(81, EncodeSmall(0));
  board[0] = EncodeSmall(40);
  // CodesOfStoredText turns the stored text back into one byte per value, and Vantor is taken over
  // those codes. The results are dereferenced unchecked because the texts were written by the save
  // just above.
  const SavedGameTexts texts{board, *CodesOfStoredText(key.ReadString("SaveC")),
                             *CodesOfStoredText(key.ReadString("SaveB"))};
  key.WriteString("SaveP", StoredText(board));
  key.WriteInteger("Vantor", Vantor(key.ReadInteger("Punkty"), key.ReadInteger("PktC"), texts));
  games().WczytajUsera(1);
  EXPECT_TRUE(games().lastLoadDamaged());
  for (int i = 1; i <= kCellCount; ++i) EXPECT_LE(state().BoardGrid[i].color, kBlack);
}

// Covers the range checks that remain once the checksum fits. Each case puts one value outside
// what play can produce, in the current game, in its undo state or in the clock, and one bad value
// is enough to drop the whole save.
TEST_F(SavedGameTest, AnEditedSaveWithAMatchingChecksumCannotResumeValuesNoGameReaches) {
  roster().FormCreate("PLK");
  // The stored values of a save, edited and closed by a checksum that fits them.
  struct Values {
    // The order of the members matters: the test fills them by position from SaveP, SaveC, SaveB,
    // Punkty and PktC.
    std::string P, C, B;
    int32_t score, undoScore;
  };
  struct Case {
    const char* what;
    std::function<void(Values&, StoreKey&)> edit;
  };
  // SaveB begins with the three announced colours at 0 to 2, so bonus slot 1 is at index 3 and
  // slot 10 at index 12, the last of 13.
  const auto slot = [](int i) { return size_t(2 + i); };  // bonus slot i in SaveB
  // SaveC holds the undo board first and then the same layout as SaveB: slot 1 is at 81 + 3 = 84
  // and slot 10 at 93, the last of 94.
  const auto undoSlot = [](int i) { return size_t(kCellCount + 3 + i - 1); };
  const Case cases[] = {
      {"x3 countdown past its length",
       [&](Values& v, StoreKey&) { v.B[slot(7)] = EncodeSmall(kX3Seconds + 11); }},
      {"four-ball countdown past its length",
       [&](Values& v, StoreKey&) { v.B[slot(8)] = EncodeSmall(kFourBallSeconds + 1); }},
      {"black-ball countdown past its length",
       [&](Values& v, StoreKey&) { v.B[slot(9)] = EncodeSmall(kBlackBallSeconds + 1); }},
      {"random bonus held twice", [&](Values& v, StoreKey&) { v.B[slot(1)] = EncodeSmall(2); }},
      {"two moves in no state of theirs",
       [&](Values& v, StoreKey&) { v.B[slot(3)] = EncodeSmall(5); }},
      {"colour removal of the black joker",
       [&](Values& v, StoreKey&) { v.B[slot(5)] = EncodeSmall(kBlack); }},
      {"super bonus held twice", [&](Values& v, StoreKey&) { v.B[slot(10)] = EncodeSmall(2); }},
      {"undo's x3 countdown past its length",
       [&](Values& v, StoreKey&) { v.C[undoSlot(7)] = EncodeSmall(kX3Seconds + 1); }},
      {"undo's two moves in no state of theirs",
       [&](Values& v, StoreKey&) { v.C[undoSlot(3)] = EncodeSmall(7); }},
      {"score above the highest", [](Values& v, StoreKey&) { v.score = kMaxScore + 1; }},
      {"score below zero", [](Values& v, StoreKey&) { v.score = -5; }},
      {"undo's score below zero", [](Values& v, StoreKey&) { v.undoScore = -1; }},
      {"clock past the Training clock",
       [](Values&, StoreKey& k) { k.WriteInteger("TB1", kTrainingSeconds + 1); }},
  };
  for (const Case& c : cases) {
    Lay("1234512345");
    session.game().SetScore(700);
    games().ZapiszUsera(1);
    StoreKey key = Key(1);
    Values v{*CodesOfStoredText(key.ReadString("SaveP")),
             *CodesOfStoredText(key.ReadString("SaveC")),
             *CodesOfStoredText(key.ReadString("SaveB")), key.ReadInteger("Punkty"),
             key.ReadInteger("PktC")};
    // The clock case edits the key directly, because TB1 is not among the inputs of Vantor and has
    // no place in Values.
    c.edit(v, key);
    key.WriteString("SaveP", StoredText(v.P));
    key.WriteString("SaveC", StoredText(v.C));
    key.WriteString("SaveB", StoredText(v.B));
    key.WriteInteger("Punkty", v.score);
    key.WriteInteger("PktC", v.undoScore);
    // Computed after the edit and from the edited values; otherwise the load would stop at the
    // checksum and the range checks would go untested.
    key.WriteInteger("Vantor", Vantor(v.score, v.undoScore, {v.P, v.C, v.B}));

    games().WczytajUsera(1);
    EXPECT_TRUE(games().lastLoadDamaged()) << c.what;
    EXPECT_EQ(state().score(), 0) << c.what;
    EXPECT_EQ(Balls(), 3) << c.what;
    // Nothing of the rejected save may linger, so no bonus is partly applied before the bad value
    // is found.
    EXPECT_FALSE(state().Bonus4.enabled || state().Bonus6.enabled || state().Bonus8.enabled)
        << c.what;
    EXPECT_LE(state().TimerTrening.Tag, kTrainingSeconds) << c.what;
  }
}

// Pins the stored format, which older saves depend on. A value n is stored as the character with
// code 64 + n, so the cells 1, 2, 0, 7 become codes 65, 66, 64, 71, or "AB@G".
TEST_F(SavedGameTest, TheStoredTextsAreTheCodesOfTheNumbers) {
  roster().FormCreate("PLK");
  Lay("1207");
  state().Bonus3.enabled = true;
  state().Bonus3.Tag = 99;
  games().ZapiszUsera(1);
  StoreKey key = Key(1);
  EXPECT_EQ(key.ReadString("SaveP").substr(0, 4), "AB@G");
  // Bonus slot 3 holds 99: code 163, "Ł" in the code page; slots not held are blanks.
  EXPECT_EQ(key.ReadString("SaveB"), "ABC  Ł       ");
  // The checksum runs over the one-byte codes, not the text as read: "Ł" takes two bytes in UTF-8
  // but counts as the single code 163.
  EXPECT_EQ(key.ReadInteger("Vantor"), Vantor(key.ReadInteger("Punkty"), key.ReadInteger("PktC"),
                                              {*CodesOfStoredText(key.ReadString("SaveP")),
                                               *CodesOfStoredText(key.ReadString("SaveC")),
                                               *CodesOfStoredText(key.ReadString("SaveB"))}));
}

TEST_F(SavedGameTest, SavedEvenWhileTheMainWindowIsDisabled) {
  roster().FormCreate("PLK");
  Lay("12");
  session.game().SetScore(300);
  state().MainWindowEnabled = false;
  games().ZapiszUsera(1);
  state().MainWindowEnabled = true;
  // Overwrites the live score, so the 300 expected below can come only from the store.
  session.game().SetScore(0);
  games().WczytajUsera(1);
  EXPECT_FALSE(games().lastLoadDamaged());
  EXPECT_EQ(state().score(), 300);
}

// Slot 5 is the guest. Switching to it must leave LastUser at 2, and neither opening the player
// window nor closing the program, both of which save for other players, may write a board.
TEST_F(SavedGameTest, TheGuestSavesNothing) {
  roster().FormCreate("PLK");
  roster().BtnUserChange(2);
  roster().BtnUserChange(5);
  EXPECT_EQ(roster().currentName(), "Gość");
  EXPECT_EQ(roster().currentYear(), "-");
  roster().BtnUserChangeClick();
  roster().ProgramClose();
  EXPECT_EQ(Program().ReadInteger("LastUser"), 2);
  // Key creates the key when it is absent, so the test looks for the value and not for the key.
  EXPECT_FALSE(Key(5).ValueExists("SaveP"));
}

// Names are cut at 30 letters, not bytes: the kept part has ten Polish letters and takes 40 bytes
// in UTF-8. The year is cut at four digits.
TEST_F(SavedGameTest, NamesTypedWithPolishLettersAreKept) {
  roster().FormCreate("PLK");
  roster().BtnUserChange(3);
  roster().EUserNameChange("Zażółć gęślą jaźń, ale zbyt długo bo ponad trzydzieści");
  roster().EUserYearChange("19845");
  EXPECT_EQ(roster().currentName(), "Zażółć gęślą jaźń, ale zbyt dł");
  EXPECT_EQ(roster().buttonCaption(3), roster().currentName());
  EXPECT_EQ(roster().currentYear(), "1984");
  roster().ProgramClose();

  // The old Players must go first, because Attach builds the new one before the pointer is
  // reassigned and both would share the session. The store stays, which makes this a restart of
  // the program.
  players.reset();
  Attach();
  roster().FormCreate("PLK");
  EXPECT_EQ(roster().slot(), 3);
  EXPECT_EQ(roster().currentName(), "Zażółć gęślą jaźń, ale zbyt dł");
  EXPECT_EQ(roster().user(3).year, "1984");
  EXPECT_EQ(scores().oneCaption(), roster().currentName());
}

TEST_F(SavedGameTest, ALevelChosenInThePlayerWindowStartsAndSavesANewGame) {
  roster().FormCreate("PLK");
  // The tag is the level plus one. Tag 3 comes twice to show that choosing the level already in
  // use still starts a new game.
  for (int tag : {3, 3, 2}) {
    Lay("111");
    roster().BtnLevelClick(tag);
    EXPECT_EQ(state().Level, tag - 1);
    EXPECT_NE(BoardString(session.game()).substr(0, 3), "111");  // a new board
    // No save is called here, so a match with the live board proves that the click itself stored
    // the new game.
    EXPECT_EQ(Key(1).ReadString("SaveP"), StoredText([&] {
                std::string codes;
                for (int i = 1; i <= kCellCount; ++i)
                  codes += EncodeSmall(state().BoardGrid[i].color);
                return codes;
              }()));
  }
  // Loads the save made by the last click, tag 2, so Training resumes with its whole clock.
  roster().BtnUPlayClick();
  EXPECT_EQ(state().Level, 1);
  EXPECT_EQ(state().TimerTrening.Tag, 600);
}

}  // namespace
}  // namespace orbelia
