// The game on a real X server: the program starts and maps its shaped window; real pointer
// events select a ball and send it across the board, where it travels over several frames and
// new balls follow; an unreachable cell keeps the ball selected and sounds the error. Each run
// leaves screenshots of the main and about windows in the build tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>

#include "bonuses/bonus_panel.h"
#include "controls/vt_png_button.h"
#include "engine/game.h"
#include "engine/headless.h"
#include "players/players.h"
#include "players/window/player_window.h"
#include "screen/about_window.h"
#include "screen/board_surface.h"
#include "screen/frame_clock.h"
#include "screen/game_over_card_view.h"
#include "screen/help_window.h"
#include "screen/hint_line.h"
#include "screen/key_focus.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/settings_window.h"
#include "screen/sound_list.h"
#include "screen/tests/end_to_end_options.h"
#include "screen/tests/recording_output.h"
#include "screen/tests/x_input.h"
#include "screen/tests/xvfb_screenshots.h"

namespace orbelia::test {
namespace {

using orbelia::testing::Grab;
using orbelia::testing::ScreenshotPath;

class PlayOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.Connected()) << "no XTest on this display";
    program.Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(), 5000));
    // The player window stands in front of the board until its play button is pressed.
    TFormUser& players = program.playerWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&players, 5000));
    QTest::qWait(100);
    Grab(players).save(ScreenshotPath(QStringLiteral("player_window.png")));
    QWidget* play = players.Control(QStringLiteral("BtnUPlay"));
    ASSERT_NE(play, nullptr);
    x.Click(play->mapToGlobal(play->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !players.isVisible(); }, 5000));
    // The tests play the Normal level, whatever colours the first player's new board drew.
    program.session().SelectLevel(0, /*restart=*/false);
    // The deferred board start, 100 ms after showing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return board().Ready() && board().isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 5000))
        << "the main window never became active, so no frames would run";
  }

  Game& game() { return program.game(); }
  GameState& state() { return program.game().state; }
  GameView& view() { return program.game().view; }
  TForm1& window() { return program.mainWindow(); }
  BoardSurface& board() { return window().DXDraw(); }
  QPoint CellOnScreen(int col, int row) {
    const int cs = view().CellSize;
    return board().mapToGlobal(
        QPoint(kBoardMargin + (col - 1) * cs + cs / 2, kBoardMargin + (row - 1) * cs + cs / 2));
  }
  void LayBoard(const char* cells) {
    ASSERT_TRUE(SetBoard(game(), cells));
    view().FloatingText = {};
  }
  int Balls() {
    int n = 0;
    for (int i = 1; i <= kCellCount; ++i) n += state().BoardGrid[i].color > 0;
    return n;
  }
  // The rules' own "at rest", on a board that has been dealt.
  bool AtRest() { return state().BoardReady && program.session().AtRest(); }
  int Played(const char* name) {
    const int index = program.sounds().IndexOf(name);
    return static_cast<int>(std::count(output.played.begin(), output.played.end(), index));
  }

  XInput x;
  RecordingOutput output;
  Program program{EndToEndOptions(output)};
};

TEST_F(PlayOnXvfb, SelectedBallTravelsToAReachableCellAndNewBallsFollow) {
  LayBoard(
      "000000000"
      "020000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000");
  QTest::qWait(100);  // the first frames of the new board reach the screen
  QImage before = Grab(window());
  before.save(ScreenshotPath(QStringLiteral("main_window.png")));

  x.Click(CellOnScreen(2, 2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().KulkaAnim.visible; }, 3000));
  EXPECT_EQ(state().KulkaAnim.Tag, CellIndex(2, 2));
  EXPECT_EQ(state().BoardGrid[CellIndex(2, 2)].selected, 1);

  std::vector<int> announced = {state().KNew1.Tag, state().KNew2.Tag, state().KNew3.Tag};
  const int framesBefore = board().PaintedFrames();
  x.Click(CellOnScreen(8, 8));
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().BoardReady == 0; }, 3000))
      << "the move did not start";
  ASSERT_TRUE(QTest::qWaitFor([&] { return AtRest(); }, 10000)) << "the ball never arrived";

  EXPECT_EQ(state().BoardGrid[CellIndex(2, 2)].color, 0);
  EXPECT_EQ(state().BoardGrid[CellIndex(8, 8)].color, 2);
  EXPECT_FALSE(state().KulkaAnim.visible);
  // Route (2,2) -> (2,8) -> (8,8): 12 cells of 56 pixels at 11 a frame, so dozens of frames.
  EXPECT_GE(board().PaintedFrames() - framesBefore, 20);
  // The three announced balls were placed, and three new ones announced.
  EXPECT_EQ(Balls(), 4);
  std::vector<int> placed;
  for (int i = 1; i <= kCellCount; ++i)
    if (i != CellIndex(8, 8) && state().BoardGrid[i].color > 0)
      placed.push_back(state().BoardGrid[i].color);
  std::sort(announced.begin(), announced.end());
  std::sort(placed.begin(), placed.end());
  EXPECT_EQ(placed, announced);
  EXPECT_GT(state().KNew1.Tag, 0);

  QTest::qWait(100);
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_after_move.png")));
}

TEST_F(PlayOnXvfb, UnreachableCellKeepsTheBallSelectedAndSoundsTheError) {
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
  const std::string board = BoardString(game());
  x.Click(CellOnScreen(1, 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().KulkaAnim.visible; }, 3000));
  const int errorsBefore = Played("SoundError");
  x.Click(CellOnScreen(9, 9));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Played("SoundError") > errorsBefore; }, 3000));
  // The target flashes while the error sounds, and the flash goes by itself.
  QTest::qWait(40);
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_refused_target.png")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return view().Refusal.framesLeft == 0; }, 3000));
  // The line under the board says why for a while after the flash, then the motto is back.
  auto* line = window().findChild<HintLine*>();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_FALSE(line->Text().isEmpty());
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_refused_move_line.png")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !line->isVisible(); }, 5000));
  QTest::qWait(200);
  EXPECT_TRUE(state().KulkaAnim.visible);
  EXPECT_EQ(state().KulkaAnim.Tag, CellIndex(1, 1));
  EXPECT_EQ(state().BoardGrid[CellIndex(1, 1)].selected, 1);
  EXPECT_EQ(state().BoardReady, 1);
  EXPECT_EQ(BoardString(game()), board);
}

// The board fills up with a result for the top of the table: the card over the new board tells
// it, and a real click on the board only takes the card away.
TEST_F(PlayOnXvfb, AFullBoardShowsTheGameOverCardUntilAClick) {
  std::string full;
  for (int row = 1; row <= kBoardSide; ++row)
    for (int col = 1; col <= kBoardSide; ++col) full += char('1' + (col + 2 * row) % 7);
  LayBoard(full.c_str());
  game().SetScore(700);
  program.players().scores().Kursor_Na_Wynik();
  game().Nastepne();
  window().Refresh();
  auto* card = window().findChild<GameOverCardView*>();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return card->isVisible(); }, 3000));
  EXPECT_EQ(view().GameOver.row, 1);
  EXPECT_TRUE(view().GameOver.topResult());
  QTest::qWait(1200);  // the end-of-game text has floated by beneath
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_game_over_card.png")));

  int ball = 0;
  for (int i = 1; i <= kCellCount && !ball; ++i)
    if (state().BoardGrid[i].color > 0) ball = i;
  ASSERT_GT(ball, 0);
  x.Click(CellOnScreen(CellColumn(ball), CellRow(ball)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !card->isVisible(); }, 3000));
  QTest::qWait(200);
  EXPECT_FALSE(state().KulkaAnim.visible);
  x.Click(CellOnScreen(CellColumn(ball), CellRow(ball)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return state().KulkaAnim.visible; }, 3000));
}

// A new game asked for with a result for the table writes its end text in the look's own font.
TEST_F(PlayOnXvfb, TheEndOfGameTextIsWrittenInTheLooksFont) {
  game().SetScore(700);
  program.players().scores().Kursor_Na_Wynik();
  QWidget* restart = window().Control(QStringLiteral("BtnRestart"));
  ASSERT_NE(restart, nullptr);
  x.Click(restart->mapToGlobal(restart->rect().center()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return game().lastFrame().textGameEnd; }, 3000));
  QTest::qWait(500);
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_end_text.png")));
  EXPECT_FALSE(view().GameOver.visible);  // asked for: no card
}

TEST_F(PlayOnXvfb, SuperBonusFillsThePanel) {
  program.bonusPanel().AwardBonus(19);
  window().Refresh();
  QWidget* super = window().Control(QStringLiteral("SuperBonus"));
  ASSERT_NE(super, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return super->isEnabled(); }, 3000));
  x.Click(super->mapToGlobal(super->rect().center()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !state().SuperBonus.enabled; }, 3000));
  for (const ButtonState* b :
       {&state().Bonus1, &state().Bonus2, &state().Bonus3, &state().Bonus4, &state().Bonus5,
        &state().Bonus6, &state().Bonus7, &state().Bonus8, &state().Bonus9, &state().BonusBomba}) {
    EXPECT_TRUE(b->enabled);
  }
  EXPECT_EQ(Played("SoundBonus"), 2) << "the award and the press";
  QTest::qWait(150);
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_bonus_panel_full.png")));
}

// A strike of 15 earns three bonuses: their buttons glow and their names float beside the
// points; the help's table tells which strike earns which bonus. Screenshots of both.
TEST_F(PlayOnXvfb, AnEarnedBonusGlowsAndIsNamedAndTheHelpTellsHowToEarnIt) {
  // Three runs of colour 1 through (5, 5): row 5, both diagonals; the ball at (5, 2) ends them.
  LayBoard(
      "000000000"
      "000010000"
      "000000000"
      "000000000"
      "000001111"
      "000101000"
      "001000100"
      "010000010"
      "100000001");
  x.Click(CellOnScreen(5, 2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().KulkaAnim.visible; }, 3000));
  x.Click(CellOnScreen(5, 5));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view().EarnedBonus.text.framesLeft > 0; }, 5000));
  // Named as the skin captions the buttons.
  EXPECT_EQ(view().EarnedBonus.text.text, "?\n" + program.session().bonusPanel().Caption("Bonus2") +
                                              "\n" +
                                              program.session().bonusPanel().Caption("Bonus8"));
  for (const char* name : {"Bonus1", "Bonus2", "Bonus8"}) {
    const QWidget* glow = window().findChild<QWidget*>(QString::fromLatin1(name) + "Glow");
    ASSERT_NE(glow, nullptr) << name;
    EXPECT_TRUE(glow->isVisible()) << name;
  }
  EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("Bonus3Glow")), nullptr);
  QTest::qWait(250);  // the struck balls spin, the names still float
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_bonus_earned.png")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view().EarnedBonus.glow.empty(); }, 5000));
  EXPECT_FALSE(window().findChild<QWidget*>(QStringLiteral("Bonus2Glow"))->isVisible());

  window().ShowHelp();
  HelpWindow* help = window().Help();
  ASSERT_NE(help, nullptr);
  help->resize(760, 980);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help, 3000));
  for (bool english : {true, false}) {
    help->SetEnglish(english);
    help->scrollToAnchor(QStringLiteral("Bonus1"));
    QTest::qWait(200);
    Grab(*help).save(ScreenshotPath(english ? QStringLiteral("help_bonus_table_en.png")
                                            : QStringLiteral("help_bonus_table_pl.png")));
  }
}

TEST_F(PlayOnXvfb, KeyFShowsTheFrameRate) {
  window().activateWindow();
  x.Type('f');
  ASSERT_TRUE(QTest::qWaitFor([&] { return view().ShowFps == 1; }, 3000));
  QTest::qWait(1200);  // a measured rate to show
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_fps.png")));
  x.Type('F');
  ASSERT_TRUE(QTest::qWaitFor([&] { return view().ShowFps == 0; }, 3000));
}

TEST_F(PlayOnXvfb, AboutWindowShowsOverTheMainWindow) {
  TFormInfo& info = program.aboutWindow();
  info.ShowOver(window());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&info, 5000));
  QTest::qWait(100);
  Grab(info).save(ScreenshotPath(QStringLiteral("about_window.png")));
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_with_about.png")));
  EXPECT_TRUE(info.isVisible());
}

TEST_F(PlayOnXvfb, ScoreListShowsTheHighlightAndAllPlayers) {
  Players& players = program.players();
  ScoreList& list = players.scores();
  list.today = [] { return std::string("15-12-2026"); };
  state().LastScore = 900;
  list.Zapisz_Wynik();
  game().SetScore(420);
  list.Kursor_Na_Wynik();
  ASSERT_EQ(list.highlight(), 3);  // 900, 450, then 420 would enter
  QTest::qWait(100);
  Grab(window()).save(ScreenshotPath(QStringLiteral("score_list_one.png")));

  players.roster().BtnUserChange(2);
  players.roster().EUserNameChange("Żaneta");
  state().LastScore = 1200;
  list.Zapisz_Wynik();
  players.roster().BtnUPlayClick();
  // A real click on the ALL button.
  QWidget* all = window().Control(QStringLiteral("BtnListALL"));
  ASSERT_NE(all, nullptr);
  x.Click(all->mapToGlobal(all->rect().center()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return list.mode() == ListMode::ALL; }, 3000));
  EXPECT_EQ(list.shownRow(1).name, "Żaneta");
  EXPECT_EQ(list.shownRow(2).name, "Player1");
  QTest::qWait(100);
  Grab(window()).save(ScreenshotPath(QStringLiteral("score_list_all.png")));
}

TEST_F(PlayOnXvfb, SettingsWindowAndEveryShippedSkin) {
  TFrmSet& settings = program.settingsWindow();
  const QRect builtInFrame = window().BoardFrameRect();
  QWidget* open = window().Control(QStringLiteral("BtnSetting"));
  ASSERT_NE(open, nullptr);
  x.Click(open->mapToGlobal(open->rect().center()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return settings.isVisible(); }, 5000))
      << "the settings button did not open the window";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings, 5000));
  QTest::qWait(150);
  Grab(settings).save(ScreenshotPath(QStringLiteral("settings_window.png")));
  settings.hide();

  ASSERT_GE(program.skins().size(), 3u);
  for (size_t i = 0; i < program.skins().size(); ++i) {
    const QString error = program.ApplySkin(int(i));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QTest::qWait(150);
    Grab(window()).save(ScreenshotPath(QStringLiteral("skin_%1.png").arg(int(i))));
    settings.ShowAt(window().pos());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings, 5000));
    QTest::qWait(150);
    Grab(settings).save(ScreenshotPath(QStringLiteral("settings_skin_%1.png").arg(int(i))));
    settings.hide();
  }
  // The built-in look's own skin comes first: the board frame is where it was.
  ASSERT_TRUE(program.ApplySkin(0).isEmpty());
  EXPECT_EQ(window().BoardFrameRect(), builtInFrame);
}

TEST_F(PlayOnXvfb, FullScreenShowsTheSceneScaledAndHideReturnsFirst) {
  window().BtnFullscreenClick();
  ASSERT_TRUE(window().FullScreen());
  QTest::qWait(300);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QGuiApplication::primaryScreen()
      ->grabWindow(0, screen.x(), screen.y(), screen.width(), screen.height())
      .save(ScreenshotPath(QStringLiteral("full_screen.png")));
  window().BtnHide2Click();
  EXPECT_FALSE(window().FullScreen());
}

// Full screen entered and left with the real pointer and keys, each way, and the game goes on:
// the full-screen button clicked again, Esc, and "Schowaj" (which also hides the game).
class FullScreenOnXvfb : public PlayOnXvfb {
 protected:
  // Where a control of the main window is on the screen, also while full screen shows it.
  QPoint OnScreen(const char* name) {
    const QWidget* control = window().Control(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr);
    if (!control) return {};
    const QRect place = control->geometry();
    if (!window().FullScreen()) return window().mapToGlobal(place.center());
    const QGraphicsView* view = window().FullScreenView();
    return view->viewport()->mapToGlobal(view->mapFromScene(QPointF(place.center())));
  }
  void Enter() {
    x.Click(OnScreen("BtnFullscreen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().FullScreen(); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window().FullScreenView()->isActiveWindow() && board().Ready(); }, 3000));
    QTest::qWait(100);
  }
  // A ball selected and sent one cell on: the game still takes real clicks.
  void PlayOneMove() {
    LayBoard(
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000030000"
        "000000000"
        "000000000"
        "000000000"
        "000000000");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().isActiveWindow() && AtRest(); }, 3000));
    x.Click(CellOnScreen(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().KulkaAnim.visible; }, 3000));
    x.Click(CellOnScreen(6, 5));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return state().BoardGrid[CellIndex(6, 5)].color == 3; }, 3000));
  }
};

// A whole move with the keys alone: the cursor goes to a ball, Space selects it, the cursor goes
// on to an empty cell, Enter sends the ball there.
TEST_F(PlayOnXvfb, AMoveWithTheKeysAlone) {
  LayBoard(
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000030000"
      "000000000"
      "000000000"
      "000000000"
      "000000000");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window().isActiveWindow() && AtRest(); }, 3000));
  x.Key("Right");  // shows the cursor on the centre, where the ball is
  ASSERT_TRUE(QTest::qWaitFor([&] { return view().KeyCursor.visible; }, 3000));
  x.Key("space");
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().KulkaAnim.visible; }, 3000));
  for (const char* key : {"Right", "Right", "Down"}) x.Key(key);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return view().KeyCursor.col == 7 && view().KeyCursor.row == 6; }, 3000));
  QTest::qWait(100);
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_keyboard_cursor.png")));
  x.Key("Return");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return state().BoardGrid[CellIndex(7, 6)].color == 3 && AtRest(); }, 5000));
}

// A strike and a bonus press with the keys alone: the fifth ball is sent into its line with the
// arrows and Space, then Tab brings the focus to "Super Bonus" and Space presses it.
TEST_F(PlayOnXvfb, AStrikeAndABonusWithTheKeysAlone) {
  LayBoard(
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "111100000"
      "000000000"
      "000010000"
      "000000000"
      "000000000");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window().isActiveWindow() && AtRest(); }, 3000));
  for (const char* key : {"Down", "Down", "Down", "space", "Up", "Up", "Return"}) {
    x.Key(key);
    QTest::qWait(30);
  }
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return state().BoardGrid[CellIndex(1, 5)].color == 0 && AtRest(); }, 5000))
      << "the line of five was not struck";
  EXPECT_GT(state().score(), 0);

  program.bonusPanel().AwardBonus(19);
  window().Refresh();
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().SuperBonus.enabled; }, 3000));
  for (int i = 0; i < 40 && !(window().Focus().Current() &&
                              window().Focus().Current()->objectName() == "SuperBonus");
       ++i) {
    x.Key("Tab");
    QTest::qWait(20);
  }
  ASSERT_NE(window().Focus().Current(), nullptr);
  ASSERT_EQ(window().Focus().Current()->objectName(), QStringLiteral("SuperBonus"));
  QTest::qWait(100);
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_key_focus.png")));
  x.Key("space");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !state().SuperBonus.enabled; }, 3000));
  EXPECT_TRUE(state().Bonus1.enabled);
}

TEST_F(PlayOnXvfb, F1ShowsTheHelp) {
  x.Key("F1");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return window().Help() && window().Help()->isVisible(); }, 3000));
  QTest::qWait(300);
  Grab(*window().Help()).save(ScreenshotPath(QStringLiteral("help_window.png")));
  window().Help()->hide();
}

QImage WholeScreen() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, screen.x(), screen.y(), screen.width(), screen.height())
      .toImage();
}

// Esc and F1 typed on the help close it again (Ctrl+W is tested offscreen).
TEST_F(PlayOnXvfb, TheHelpClosesWithEscAndF1) {
  for (const char* key : {"Escape", "F1"}) {
    SCOPED_TRACE(key);
    window().ShowHelp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().Help()->isActiveWindow(); }, 3000));
    QTest::qWait(100);
    x.Key(key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window().Help()->isVisible(); }, 3000));
  }
  QTest::qWait(100);
  WholeScreen().save(ScreenshotPath(QStringLiteral("help_closed_by_its_keys.png")));
}

// The first Tab brings the ring to the first button beside the board; a click on the board
// takes the focus back to the mouse, and the ring goes.
TEST_F(PlayOnXvfb, TheFocusRingStartsBesideTheBoardAndGoesOnAClick) {
  LayBoard(
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000030000"
      "000000000"
      "000000000"
      "000000000"
      "000000000");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window().isActiveWindow() && AtRest(); }, 3000));
  KeyFocus& focus = window().Focus();
  x.Key("Tab");
  ASSERT_TRUE(QTest::qWaitFor([&] { return focus.Current() != nullptr; }, 3000));
  EXPECT_EQ(focus.Current(), focus.Order().front());
  EXPECT_GE(focus.Current()->y(), window().BoardRect().top());
  QTest::qWait(100);
  Grab(window()).save(ScreenshotPath(QStringLiteral("key_focus_first_tab.png")));

  x.Click(CellOnScreen(5, 5));
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().KulkaAnim.visible; }, 3000));
  EXPECT_EQ(focus.Current(), nullptr);
  EXPECT_FALSE(focus.isVisible());
  QTest::qWait(100);
  Grab(window()).save(ScreenshotPath(QStringLiteral("key_focus_gone_after_click.png")));
}

TEST_F(PlayOnXvfb, NewGameLeavesAClearBoardOnceItsTextIsGone) {
  const QWidget* restart = window().Control(QStringLiteral("BtnRestart"));
  ASSERT_NE(restart, nullptr);
  x.Click(restart->mapToGlobal(restart->rect().center()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view().FloatingText.framesLeft > 0; }, 3000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view().FloatingText.framesLeft == 0; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window().Clock().Running(); }, 3000));
  QTest::qWait(100);
  Grab(window()).save(ScreenshotPath(QStringLiteral("main_window_after_new_game.png")));
}

TEST_F(PlayOnXvfb, HighContrastBallSetReplacesEveryBallOnScreen) {
  LayBoard(
      "000000000"
      "012345670"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000");
  program.bonusPanel().AwardBonus(10);  // among others, the colour removal
  window().Refresh();
  QTest::qWait(100);
  const QPoint redBody = CellOnScreen(2, 2) + QPoint(0, 12);  // below the ball's mark
  const QColor redBefore = Grab(window()).pixelColor(redBody - window().frameGeometry().topLeft());

  ASSERT_TRUE(window().WybGrafChange(QStringLiteral(SHIPPED_BALLS_DIR "/Kontrast.png")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return board().Ready() && game().surfaceReady; }, 3000));
  // The set's red body is (240, 56, 48); wait for the screen to show it rather than for a guess
  // of how long the repaint takes.
  const auto redShown = [&](const QColor& c) {
    return std::abs(c.red() - 240) <= 16 && std::abs(c.green() - 56) <= 16 &&
           std::abs(c.blue() - 48) <= 16;
  };
  QImage shown;
  QColor red;
  const bool switched = QTest::qWaitFor(
      [&] {
        shown = Grab(window());
        red = shown.pixelColor(redBody - window().frameGeometry().topLeft());
        return redShown(red);
      },
      5000);
  shown.save(ScreenshotPath(QStringLiteral("ball_set_switched.png")));
  EXPECT_TRUE(switched) << "the red ball still shows " << red.name().toStdString();
  EXPECT_NE(red, redBefore);
  EXPECT_FALSE(window().Control(QStringLiteral("ImageBonus7"))->isHidden());
}

TEST_F(FullScreenOnXvfb, LeftByItsButtonByEscAndByHide) {
  const struct {
    const char* how;
    std::function<void()> leave;
  } ways[] = {
      {"the full-screen button again", [&] { x.Click(OnScreen("BtnFullscreen")); }},
      {"Esc", [&] { x.Key("Escape"); }},
      {"Schowaj", [&] { x.Click(OnScreen("BtnHide2")); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    Enter();
    // The keys reach the game while full screen shows it.
    view().KeyCursor.visible = false;
    x.Key("Right");
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().KeyCursor.visible; }, 3000));
    way.leave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window().FullScreen(); }, 3000));
    QTest::qWait(100);
    if (window().isMinimized() || !window().isVisible()) {
      window().showNormal();
      window().activateWindow();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().isVisible() && board().Ready(); }, 3000));
    PlayOneMove();
  }
}

// Whether a 1024 x 768 window titled "Orbelia V5.0" is viewable on the display. (Qt also
// makes a 1 x 1 window with the application's name, which is never mapped.)
bool MainWindowViewable() {
  QProcess tree;
  tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
  if (!tree.waitForFinished(3000)) return false;
  for (const QByteArray& line : tree.readAllStandardOutput().split('\n')) {
    if (!line.contains("\"Orbelia V5.0\"") || !line.contains("1024x768")) continue;
    QProcess info;
    info.start(QStringLiteral("xwininfo"),
               {QStringLiteral("-id"), QString::fromLatin1(line.trimmed().split(' ').value(0))});
    if (info.waitForFinished(3000) && info.readAllStandardOutput().contains("IsViewable"))
      return true;
  }
  return false;
}

// The program itself: started as a process, its main window is mapped on the display.
TEST(OrbeliaProcess, StartsAndMapsItsMainWindow) {
  QProcess game;
  game.setProgram(QStringLiteral(ORBELIA_BINARY));
  game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  game.start();
  ASSERT_TRUE(game.waitForStarted(5000));
  bool mapped = false;
  QElapsedTimer waited;
  waited.start();
  while (!mapped && waited.elapsed() < 10000) {
    mapped = MainWindowViewable();
    if (!mapped) QTest::qWait(50);
  }
  EXPECT_TRUE(mapped) << "no viewable window named \"Orbelia V5.0\" within 10 s";
  QTest::qWait(500);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QGuiApplication::primaryScreen()
      ->grabWindow(0, screen.x(), screen.y(), screen.width(), screen.height())
      .save(ScreenshotPath(QStringLiteral("orbelia_process.png")));
  // Once the new game's "RESTART" has grown and gone, nothing of it stays on the board.
  QTest::qWait(3000);
  QGuiApplication::primaryScreen()
      ->grabWindow(0, screen.x(), screen.y(), screen.width(), screen.height())
      .save(ScreenshotPath(QStringLiteral("orbelia_process_settled.png")));
  game.terminate();
  if (!game.waitForFinished(5000)) game.kill();
  game.waitForFinished(2000);
}

}  // namespace
}  // namespace orbelia::test
