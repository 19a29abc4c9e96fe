// The main window's own behaviour: its title, dragging by the background (left button only,
// other windows carried along), full screen and hiding, and the about window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrl>
#include <string>
#include <vector>

#include "controls/vt_png_button.h"
#include "controls/vt_pro_mouse_region.h"
#include "engine/long_effect.h"
#include "players/players.h"
#include "players/score_list.h"
#include "screen/about_window.h"
#include "screen/help_window.h"
#include "screen/key_focus.h"
#include "screen/site_address.h"
#include "screen/tests/screen_fixture.h"

namespace orbelia::test {
namespace {

TEST_F(ScreenTest, ApplicationTitleIsGameNameAndVersion) {
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Orbelia V5.0"));
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Orbelia V5.0"));
  auto* name = qobject_cast<QLabel*>(window().Control(QStringLiteral("LGameName")));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), QStringLiteral("Orbelia"));
}

// The icon is read when the window first shows, not while the start builds it.
TEST_F(ScreenTest, TheMainWindowWearsTheApplicationIconOnceShown) {
  EXPECT_TRUE(window().windowIcon().isNull());
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  EXPECT_EQ(window().windowIcon().pixmap(128).size(), QSize(128, 128));
}

TEST_F(ScreenTest, StartsANewGameWithAnnouncedBallsOnTheNormalLevel) {
  int balls = 0;
  for (int i = 1; i <= kCellCount; ++i) balls += state().BoardGrid[i].color > 0;
  EXPECT_EQ(balls, 3);
  EXPECT_GT(state().KNew1.Tag, 0);
  EXPECT_TRUE(state().BtnLevel1.down);
  auto* level = qobject_cast<TVtPngButton*>(window().Control(QStringLiteral("BtnLevel1")));
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->Down());
  auto* next = qobject_cast<TVtPngButton*>(window().Control(QStringLiteral("KNew1")));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GlyphUp().size(), QSize(45, 45));
}

// The level buttons show the session's level only: a click the session refuses (a long effect
// runs; the window's gate is opened here to let it through) leaves them as they were, and one it
// takes moves the level at once.
TEST_F(ScreenTest, TheLevelButtonsShowTheSessionsLevelWhateverTheClick) {
  auto* normal = qobject_cast<TVtPngButton*>(window().Control(QStringLiteral("BtnLevel1")));
  auto* training = qobject_cast<TVtPngButton*>(window().Control(QStringLiteral("BtnLevel2")));
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(training, nullptr);
  QSignalSpy normalDowns(normal, &TVtPngButton::DownChanged);
  QSignalSpy trainingDowns(training, &TVtPngButton::DownChanged);
  {
    const LongEffect effect(game());
    window().SetInputEnabled(true);
    QTest::mouseClick(training, Qt::LeftButton);
    QTest::mouseClick(normal, Qt::LeftButton);
  }
  EXPECT_EQ(normalDowns.count(), 0);
  EXPECT_EQ(trainingDowns.count(), 0);
  EXPECT_TRUE(normal->Down());
  EXPECT_FALSE(training->Down());

  QTest::mouseClick(training, Qt::LeftButton);
  EXPECT_TRUE(state().BtnLevel2.down);
  EXPECT_TRUE(training->Down());
  EXPECT_FALSE(normal->Down());
}

// The score list's mode buttons show the list's mode only: a click on the mode shown changes
// nothing, Online without a connection leaves the list on ALL, and no button ever shows a mode
// the list is not in, not even for a moment.
TEST_F(ScreenTest, TheScoreListModeButtonsShowTheListsModeOnly) {
  const ScoreList& scores = program.players().scores();
  std::vector<std::string> wrong;
  std::vector<TVtPngButton*> buttons;  // by tag: Online, ALL, One
  for (const char* name : {"BtnListOnline", "BtnListALL", "BtnListOne"}) {
    auto* b = qobject_cast<TVtPngButton*>(window().Control(QString::fromLatin1(name)));
    ASSERT_NE(b, nullptr) << name;
    buttons.push_back(b);
    QObject::connect(b, &TVtPngButton::DownChanged, b, [&wrong, &scores, b, name](bool down) {
      if (down != (b->Tag() == static_cast<int>(scores.mode())))
        wrong.push_back(std::string(name) + (down ? " down" : " up"));
    });
  }
  TVtPngButton* shown = buttons[static_cast<int>(scores.mode()) - 1];
  QSignalSpy shownDowns(shown, &TVtPngButton::DownChanged);
  QTest::mouseClick(shown, Qt::LeftButton);
  EXPECT_EQ(shownDowns.count(), 0);

  for (TVtPngButton* clicked : {buttons[0], buttons[2], buttons[1]}) {
    QTest::mouseClick(clicked, Qt::LeftButton);
    for (const TVtPngButton* b : buttons)
      EXPECT_EQ(b->Down(), b->Tag() == static_cast<int>(scores.mode()))
          << b->objectName().toStdString() << " after " << clicked->objectName().toStdString();
  }
  EXPECT_EQ(scores.mode(), ListMode::ALL);
  EXPECT_TRUE(wrong.empty()) << wrong.front();
}

// The list's picture waits for its first paint (drawing it loads the fonts, which held up the
// window's first showing), and then shows the list as it is by then.
TEST_F(ScreenTest, TheScoreListIsDrawnAtItsFirstPaintAsItIsThen) {
  auto* picture = qobject_cast<QLabel*>(window().Control(QStringLiteral("ImageScore")));
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->pixmap().isNull()) << "drawn before the window shows";
  program.players().scores().BtnListClick(static_cast<int>(ListMode::One));
  window().PaintScoreList();
  EXPECT_TRUE(picture->pixmap().isNull());

  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  QTest::qWait(0);
  ASSERT_FALSE(picture->pixmap().isNull());
  const QImage drawnLate = picture->pixmap().toImage();
  window().PaintScoreList();
  EXPECT_EQ(drawnLate, picture->pixmap().toImage());
  program.players().scores().BtnListClick(static_cast<int>(ListMode::ALL));
  window().PaintScoreList();
  EXPECT_NE(drawnLate, picture->pixmap().toImage()) << "a list on screen is drawn at once";
}

struct DragCase {
  const char* on;  // a control of the window, or null for the background
  Qt::MouseButton button;
  bool moves;
};

class Dragging : public ScreenTest, public ::testing::WithParamInterface<DragCase> {};

// Only a left press on the background picture drags; a press on the board or on a label that
// lets mouse presses through never moves the window, however the hand jitters.
TEST_P(Dragging, OnlyTheBackgroundMovesTheWindowAndItsCompanions) {
  QWidget companion;
  companion.resize(100, 100);
  window().AddCompanionWindow(&companion);
  window().move(100, 100);
  ShowWithBoard();
  const QPoint start = window().pos();
  QPoint grip(500, 40);  // on the background, away from every control
  if (GetParam().on) {
    const QWidget* control = window().Control(QString::fromLatin1(GetParam().on));
    ASSERT_NE(control, nullptr);
    grip = control->geometry().center();
  }
  QTest::mousePress(window().windowHandle(), GetParam().button, {}, grip);
  QTest::mouseMove(window().windowHandle(), grip + QPoint(30, 20));
  // The pointer stays on the same spot of the screen: where the moved window now has the grip.
  const QPoint release = GetParam().moves ? grip : grip + QPoint(30, 20);
  QTest::mouseRelease(window().windowHandle(), GetParam().button, {}, release);
  if (GetParam().moves) {
    EXPECT_EQ(window().pos(), start + QPoint(30, 20));
    EXPECT_EQ(companion.pos(), window().pos());
  } else {
    EXPECT_EQ(window().pos(), start);
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, Dragging,
                         ::testing::Values(DragCase{nullptr, Qt::LeftButton, true},
                                           DragCase{nullptr, Qt::RightButton, false},
                                           DragCase{"DXDraw", Qt::LeftButton, false},
                                           DragCase{"Punkty", Qt::LeftButton, false},
                                           DragCase{"ImageScore", Qt::LeftButton, false}),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                           return std::string(info.param.on ? info.param.on : "Background") +
                                  (info.param.button == Qt::LeftButton ? "Left" : "Right");
                         });

TEST_F(ScreenTest, FullScreenTogglesAndTheBoardStartsAgain) {
  ShowWithBoard();
  window().BtnFullscreenClick();
  EXPECT_TRUE(window().FullScreen());
  EXPECT_TRUE(board().Ready());
  EXPECT_TRUE(game().surfaceReady);
  window().BtnFullscreenClick();
  EXPECT_FALSE(window().FullScreen());
  EXPECT_TRUE(window().isVisible());
  EXPECT_TRUE(board().Ready());
}

TEST_F(ScreenTest, HideLeavesFullScreenFirst) {
  ShowWithBoard();
  window().BtnFullscreenClick();
  ASSERT_TRUE(window().FullScreen());
  window().BtnHide2Click();
  EXPECT_FALSE(window().FullScreen());
  EXPECT_TRUE(window().windowState() & Qt::WindowMinimized);
}

// "Schowaj" hides the whole game, every window of it; the main window coming back brings the
// others back with it.
TEST_F(ScreenTest, HideHidesEveryWindowOfTheGame) {
  ShowWithBoard();
  TFormInfo& info = program.aboutWindow();
  info.show();
  window().BtnHide2Click();
  EXPECT_TRUE(window().windowState() & Qt::WindowMinimized);
  EXPECT_FALSE(info.isVisible());
  window().showNormal();
  EXPECT_TRUE(QTest::qWaitFor([&] { return info.isVisible(); }, 1000));
}

// Arrow keys show and move the board cursor, which the board then draws; Space selects the
// ball under it as a click would; a click with the mouse hides the cursor.
TEST_F(ScreenTest, ArrowKeysAndSpacePlayOnTheBoard) {
  ShowWithBoard();
  LayBoard(kSomeBalls);  // a ball at (5, 3)
  window().activateWindow();
  QTest::keyClick(&window(), Qt::Key_Up);
  const KeyCursorState& k = program.session().view().KeyCursor;
  ASSERT_TRUE(k.visible);
  EXPECT_EQ(k.col, 5);
  EXPECT_EQ(k.row, 5);
  QTest::keyClick(&window(), Qt::Key_Up);
  QTest::keyClick(&window(), Qt::Key_Up);
  EXPECT_EQ(k.row, 3);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return game().lastFrame().cursorCell == CellIndex(5, 3); }, 2000));
  QTest::keyClick(&window(), Qt::Key_Space);
  EXPECT_TRUE(state().KulkaAnim.visible);
  EXPECT_EQ(state().KulkaAnim.Tag, CellIndex(5, 3));
  ClickBoard(CellCentre(1, 9));
  EXPECT_FALSE(k.visible);
}

// Tab walks the shown, enabled buttons in reading order and comes round again; Shift+Tab walks
// back; Space presses the button in focus as a click does; an arrow key returns to the board.
// The walk starts beside the board and ends with the title buttons above it; the announced
// balls only show the next colours and are never walked.
TEST_F(ScreenTest, TabWalksTheButtonsAndSpacePressesTheOneInFocus) {
  ShowWithBoard();
  KeyFocus& focus = window().Focus();
  const std::vector<TVtPngButton*> order = focus.Order();
  ASSERT_GT(order.size(), 10u);
  const int boardTop = window().BoardRect().top();
  EXPECT_GE(order.front()->y(), boardTop);
  EXPECT_LT(order.back()->y(), boardTop);
  for (size_t i = 1; i < order.size(); ++i) {
    const QPoint a = order[i - 1]->pos(), b = order[i]->pos();
    const bool wraps = a.y() >= boardTop && b.y() < boardTop;
    EXPECT_TRUE(wraps || a.y() < b.y() || (a.y() == b.y() && a.x() < b.x())) << i;
    EXPECT_FALSE(order[i]->objectName().startsWith(QStringLiteral("KNew"))) << i;
  }
  for (size_t i = 0; i < order.size(); ++i) {
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_EQ(focus.Current(), order[i]) << i;
  }
  QTest::keyClick(&window(), Qt::Key_Tab);
  EXPECT_EQ(focus.Current(), order.front());
  QTest::keyClick(&window(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focus.Current(), order.back());

  while (focus.Current() && focus.Current()->objectName() != QStringLiteral("BtnLevel2"))
    QTest::keyClick(&window(), Qt::Key_Tab);
  ASSERT_NE(focus.Current(), nullptr);
  QTest::keyClick(&window(), Qt::Key_Space);
  EXPECT_TRUE(state().BtnLevel2.down);
  EXPECT_TRUE(state().TimerTrening.enabled);

  QTest::keyClick(&window(), Qt::Key_Left);
  EXPECT_EQ(focus.Current(), nullptr);
  EXPECT_TRUE(program.session().view().KeyCursor.visible);
}

// The ring marks the button in focus and nothing else: it moves with the button, and goes when
// the button is disabled or the mouse is pressed in the window.
TEST_F(ScreenTest, TheFocusRingFollowsTheFocus) {
  ShowWithBoard();
  KeyFocus& focus = window().Focus();
  auto ringAround = [&](const QWidget* b) {
    return focus.isVisible() && focus.geometry().contains(b->geometry()) &&
           focus.geometry().center() == b->geometry().center();
  };
  QTest::keyClick(&window(), Qt::Key_Tab);
  TVtPngButton* first = focus.Current();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ringAround(first));
  QTest::keyClick(&window(), Qt::Key_Tab);
  TVtPngButton* second = focus.Current();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(ringAround(second));

  second->move(second->pos() + QPoint(40, 10));  // as a skin moves it
  EXPECT_TRUE(ringAround(second));

  ClickBoard(CellCentre(5, 5));
  EXPECT_EQ(focus.Current(), nullptr);
  EXPECT_FALSE(focus.isVisible());

  QTest::keyClick(&window(), Qt::Key_Tab);
  ASSERT_EQ(focus.Current(), first);
  first->setEnabled(false);
  EXPECT_EQ(focus.Current(), nullptr);
  EXPECT_FALSE(focus.isVisible());
}

// F1 and the "?" button open the help; both languages name every bonus and show every picture
// they refer to.
TEST_F(ScreenTest, HelpOpensFromF1AndItsButtonWithEveryPicture) {
  ShowWithBoard();
  QTest::keyClick(&window(), Qt::Key_F1);
  ASSERT_NE(window().Help(), nullptr);
  EXPECT_TRUE(window().Help()->isVisible());
  window().Help()->hide();
  auto* button = qobject_cast<TVtPngButton*>(window().Control(QStringLiteral("BtnHelp")));
  ASSERT_NE(button, nullptr);
  button->Click();
  EXPECT_TRUE(window().Help()->isVisible());

  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Polish");
    const QString text = HelpWindow::Text(english);
    ASSERT_FALSE(text.isEmpty());
    for (const char* bonus : {"Inne Kolory", "Dwa Ruchy", "Cofnij Ruch", "Usuń", "Skasuj",
                              "Punkty x3", "4 wystarczą", "Czarna", "Super Bonus"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(bonus))) << bonus;
    const QRegularExpression image(QStringLiteral("src=\"([^\"]+)\""));
    int pictures = 0;
    for (const QRegularExpressionMatch& m : image.globalMatch(text)) {
      ++pictures;
      EXPECT_FALSE(QImage(m.captured(1)).isNull()) << m.captured(1).toStdString();
    }
    EXPECT_GE(pictures, 14);
  }
}

// Esc, F1 and Ctrl+W close the help again; other keys leave it open for reading.
TEST_F(ScreenTest, HelpClosesWithEscF1AndCtrlW) {
  ShowWithBoard();
  const QKeyCombination closers[] = {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_F1),
                                     QKeyCombination(Qt::ControlModifier, Qt::Key_W)};
  for (const QKeyCombination key : closers) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    window().ShowHelp();
    ASSERT_TRUE(window().Help()->isVisible());
    QTest::keyClick(window().Help(), key.key(), key.keyboardModifiers());
    EXPECT_FALSE(window().Help()->isVisible());
  }
  window().ShowHelp();
  for (const Qt::Key key : {Qt::Key_W, Qt::Key_Down, Qt::Key_Space})
    QTest::keyClick(window().Help(), key);
  EXPECT_TRUE(window().Help()->isVisible());
}

TEST_F(ScreenTest, ClosingStopsTheFramesAndTheBoard) {
  ShowWithBoard();
  window().BtnCloseClick();
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(state().DXTimer.enabled);
  EXPECT_FALSE(game().surfaceReady);
}

TEST_F(ScreenTest, AboutWindowOpensTheSiteAndHidesOnClose) {
  TFormInfo& info = program.aboutWindow();
  std::vector<QUrl> opened;
  info.openUrl = [&](const QUrl& url) {
    opened.push_back(url);
    return true;
  };
  EXPECT_EQ(info.windowTitle(), QStringLiteral("Info"));
  EXPECT_EQ(info.SiteAddress(), QString::fromLatin1(kDefaultSiteAddress));
  auto* version = qobject_cast<QLabel*>(info.Control(QStringLiteral("LVersion")));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), QStringLiteral("5.0"));

  info.SetSiteAddress(QStringLiteral("https://example.org/orbelia"));
  info.ShowOver(window());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
  QWidget* link = info.Control(QStringLiteral("VtProMouseRegion1"));
  ASSERT_NE(link, nullptr);
  QTest::mouseClick(info.windowHandle(), Qt::LeftButton, {}, link->geometry().center());
  EXPECT_EQ(opened, std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/orbelia"))});

  QWidget* close = info.Control(QStringLiteral("BtnClose"));
  ASSERT_NE(close, nullptr);
  QTest::mouseClick(info.windowHandle(), Qt::LeftButton, {}, close->geometry().center());
  EXPECT_FALSE(info.isVisible());
}

}  // namespace
}  // namespace orbelia::test
