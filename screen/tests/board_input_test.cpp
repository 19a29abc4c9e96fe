// Mouse releases on the board surface reach the rules in surface pixels: the 8-pixel margins
// on the left and top belong to the first column and row, those on the right and bottom to no
// cell. The F key, in either case, toggles the frame rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/players.h"
#include "screen/game_over_card_view.h"
#include "screen/hint_line.h"
#include "screen/tests/screen_fixture.h"

namespace orbelia::test {
namespace {

struct ReleaseCase {
  QPoint at;  // surface pixels
  Qt::MouseButton button;
  Point cell;  // (0, 0): no cell
};

class BoardRelease : public ScreenTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(BoardRelease, GivesTheCellUnderThePointer) {
  ShowWithBoard();
  LayBoard(kEmptyBoard);
  state().ClickedCell = {};
  ClickBoard(GetParam().at, GetParam().button);
  EXPECT_EQ(state().ClickedCell, GetParam().cell);
  // An empty cell clicked with nothing selected is refused aloud; outside the cells, silence.
  EXPECT_EQ(Played().size(), GetParam().cell.isSet() ? 1u : 0u);
}

// With a cell size of 56 the cells start at 8, 64, 120, … and the last one ends at 511.
INSTANTIATE_TEST_SUITE_P(Margins, BoardRelease,
                         ::testing::Values(ReleaseCase{{0, 0}, Qt::LeftButton, {1, 1}},
                                           ReleaseCase{{7, 300}, Qt::LeftButton, {1, 6}},
                                           ReleaseCase{{63, 63}, Qt::LeftButton, {1, 1}},
                                           ReleaseCase{{64, 8}, Qt::LeftButton, {2, 1}},
                                           ReleaseCase{{511, 511}, Qt::LeftButton, {9, 9}},
                                           ReleaseCase{{512, 100}, Qt::LeftButton, {}},
                                           ReleaseCase{{100, 519}, Qt::LeftButton, {}},
                                           ReleaseCase{{300, 300}, Qt::RightButton, {6, 6}}));

TEST_F(ScreenTest, ClickOnBallSelectsItAndTheWaveIsDrawn) {
  ShowWithBoard();
  LayBoard(
      "000000000"
      "000000000"
      "000000000"
      "000030000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000");
  ClickBoard(CellCentre(5, 4));
  EXPECT_TRUE(state().KulkaAnim.visible);
  EXPECT_EQ(state().KulkaAnim.Tag, CellIndex(5, 4));
  game().DXTimerTimer();
  const FrameDraw& f = game().lastFrame();
  ASSERT_EQ(f.count, 1);
  EXPECT_EQ(f.sprites[0].kind, SpriteDraw::kWave);
}

// A full board with no two neighbours of one colour in any direction: no line anywhere.
std::string FullBoardWithoutLines() {
  std::string cells;
  for (int row = 1; row <= kBoardSide; ++row)
    for (int col = 1; col <= kBoardSide; ++col) cells += char('1' + (col + 2 * row) % 7);
  return cells;
}

// The board fills up with `score` on it: the game ends on its own and its card shows.
void EndGameOnAFullBoard(TForm1& window, Game& game, Players& players, int score) {
  ASSERT_TRUE(SetBoard(game, FullBoardWithoutLines()));
  game.SetScore(score);
  players.scores().Kursor_Na_Wynik();
  game.Nastepne();
  window.Refresh();
}

int FirstBall(const GameState& s) {
  for (int i = 1; i <= kCellCount; ++i)
    if (s.BoardGrid[i].color > 0) return i;
  return 0;
}

// What the card says: the row the result took or that it did not enter, and the world list
// only for a first row.
TEST(GameOverLinesTest, TellTheRowOrThatItDidNotEnterAndTheWorldListOnlyForATopResult) {
  struct Case {
    GameOverCard card;
    bool english;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {{.visible = true, .score = 700, .level = 0, .row = 3, .best = 900},
       true,
       {"Game over", "Score: 700", "Level: Normal", "Row 3 of your score table", "Best score: 900",
        "Click or press a key"}},
      {{.visible = true, .score = 40, .level = 2, .row = 0, .best = 900},
       true,
       {"Game over", "Score: 40", "Level: Kids", "Not in your score table", "Best score: 900",
        "Click or press a key"}},
      {{.visible = true, .score = 1200, .level = 1, .row = 1, .best = 1200},
       true,
       {"Game over", "Score: 1200", "Level: Training", "Row 1 of your score table",
        "Best score: 1200", "You can send it to the world list (Settings)",
        "Click or press a key"}},
      {{.visible = true, .score = 1200, .level = 1, .row = 1, .best = 1200},
       false,
       {"Koniec gry", "Wynik: 1200", "Poziom: Treningowy", "1. miejsce w Twojej tabeli wyników",
        "Najlepszy wynik: 1200", "Możesz go wysłać na światową listę (Ustawienia)",
        "Kliknij lub naciśnij klawisz"}},
      {{.visible = true, .score = 5, .level = 0, .row = 0, .best = 0},
       false,
       {"Koniec gry", "Wynik: 5", "Poziom: Normalny", "Wynik nie wszedł do Twojej tabeli",
        "Najlepszy wynik: 0", "Kliknij lub naciśnij klawisz"}},
  };
  for (const Case& c : cases) {
    QStringList expected;
    for (const char* line : c.lines) expected << QString::fromUtf8(line);
    EXPECT_EQ(GameOverLines(c.card, c.english), expected) << c.card.row << " " << c.english;
  }
}

// The card covers the new board; the click that takes it away selects nothing, and so does the
// key; the next click plays again.
TEST_F(ScreenTest, TheGameOverCardTakesTheFirstClickOrKeyAndNothingElse) {
  ShowWithBoard();
  window().SetHelpLanguage(true);
  auto* card = window().findChild<GameOverCardView*>();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->isVisible());

  EndGameOnAFullBoard(window(), game(), program.players(), 700);
  ASSERT_TRUE(card->isVisible());
  EXPECT_EQ(card->geometry(), board().geometry());
  EXPECT_TRUE(card->Lines().contains(QStringLiteral("Row 1 of your score table")))
      << card->Lines().join('|').toStdString();
  const int ball = FirstBall(state());
  ASSERT_GT(ball, 0);
  ClickBoard(CellCentre(CellColumn(ball), CellRow(ball)));
  EXPECT_FALSE(card->isVisible());
  EXPECT_FALSE(state().KulkaAnim.visible);
  ClickBoard(CellCentre(CellColumn(ball), CellRow(ball)));
  EXPECT_TRUE(state().KulkaAnim.visible);

  EndGameOnAFullBoard(window(), game(), program.players(), 0);
  ASSERT_TRUE(card->isVisible());
  window().activateWindow();
  QTest::keyClick(window().windowHandle(), Qt::Key_F);
  EXPECT_FALSE(card->isVisible());
  EXPECT_EQ(view().ShowFps, 0);
}

// A refused target says why in the line under the board, in the skin's language, and the
// motto there shows again afterwards.
TEST_F(ScreenTest, ARefusedMoveSaysWhyUnderTheBoardForAWhile) {
  ShowWithBoard();
  auto* line = window().findChild<HintLine*>();
  ASSERT_NE(line, nullptr);
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english);
    window().SetHelpLanguage(english);
    LayBoard(
        "300000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000014"
        "000000050");
    ClickBoard(CellCentre(1, 1));
    EXPECT_FALSE(line->isVisible());
    ClickBoard(CellCentre(9, 9));
    ASSERT_TRUE(line->isVisible());
    EXPECT_EQ(line->Text(), RefusedMoveLine(english));
    EXPECT_EQ(line->Text(), english ? QStringLiteral("That ball cannot get there")
                                    : QString::fromUtf8("Ta kulka nie może tam dojść"));
    // Still there when the flash is over: a line takes longer to read than a flash to see.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().Refusal.framesLeft == 0; }, 5000));
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !line->isVisible(); }, 5000));
    EXPECT_TRUE(state().KulkaAnim.visible);
  }
}

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool toggles;
};

class FrameRateKey : public ScreenTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FrameRateKey, OnlyFTogglesTheFrameRate) {
  ShowWithBoard();
  window().activateWindow();
  ASSERT_EQ(view().ShowFps, 0);
  QTest::keyClick(window().windowHandle(), GetParam().key, GetParam().modifiers);
  EXPECT_EQ(view().ShowFps, GetParam().toggles ? 1 : 0);
  QTest::keyClick(window().windowHandle(), GetParam().key, GetParam().modifiers);
  EXPECT_EQ(view().ShowFps, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, FrameRateKey,
                         ::testing::Values(KeyCase{Qt::Key_F, Qt::NoModifier, true},
                                           KeyCase{Qt::Key_F, Qt::ShiftModifier, true},
                                           KeyCase{Qt::Key_G, Qt::NoModifier, false},
                                           KeyCase{Qt::Key_Escape, Qt::NoModifier, false}));

}  // namespace
}  // namespace orbelia::test
