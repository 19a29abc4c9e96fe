// The editor and the game on a real X server: where the editor opens, the editor with a skin
// loaded and a control selected, then the game showing the skins the editor saved, captions in
// other scripts included. Pictures land in the build folder's screenshots/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include "controls/vt_png_button.h"
#include "editor/property_inspector.h"
#include "editor/skin_editor_window.h"
#include "players/window/player_window.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/tests/xvfb_screenshots.h"
#include "skins/data_folders.h"

namespace orbelia::editor {
namespace {

using orbelia::testing::Grab;
using orbelia::testing::ScreenshotPath;

// The editor listing the shipped skins and the player's own, saving into the latter; its reports
// go nowhere, its errors fail the test.
class EditorOnXvfb : public ::testing::Test {
 protected:
  EditorOnXvfb()
      : editor({{ShippedDataFolder(QStringLiteral("Skins")).toStdString(), PlayerSkins()},
                PlayerSkins()}) {
    SkinEditorWindow::Dialogs dialogs;
    dialogs.inform = [](const QString&) {};
    dialogs.error = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
    editor.SetDialogs(dialogs);
  }
  static std::filesystem::path PlayerSkins() {
    return PlayerDataFolder(QStringLiteral("Skins")).toStdString();
  }
  // The game started as the player starts it, wearing the skin of that name, its main window
  // alone on the screen.
  static void ShowInGame(Program& program, const QString& skin) {
    program.Start();
    const int index = program.SkinIndexOf(skin);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(program.ApplySkin(index).isEmpty());
    program.playerWindow().hide();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow(), 5000));
    QTest::qWait(500);
  }

  SkinEditorWindow editor;
};

TEST_F(EditorOnXvfb, OpensCentredOnTheScreen) {
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, 5000));
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_TRUE(area.contains(editor.frameGeometry()));  // else it cannot be centred
  const QPoint offset = editor.frameGeometry().center() - area.center();
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

TEST_F(EditorOnXvfb, ASkinMadeInTheEditorIsWhatTheGameShows) {
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, 5000));
  ASSERT_TRUE(editor.LoadSkin(QStringLiteral("Morska")));

  // Move the restart button into the empty corner above the scores, retitle it, and leave it
  // selected in the inspector.
  QWidget* restart = editor.Control(QStringLiteral("BtnRestart"));
  ASSERT_NE(restart, nullptr);
  const QPoint start = restart->pos();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), restart->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(restart, &press);
  const QPoint target = QPoint(100, 20) - start + QPoint(5, 5);
  QMouseEvent move(QEvent::MouseMove, QPointF(target), restart->mapToGlobal(QPointF(target)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(restart, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                      restart->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(restart, &release);
  ASSERT_EQ(restart->pos(), QPoint(100, 20));
  ASSERT_TRUE(editor.Inspector().TypeValue(QStringLiteral("Caption"), QStringLiteral("Od nowa!")));
  QTest::qWait(300);
  Grab(editor).save(ScreenshotPath(QStringLiteral("skinmaker.png")));

  editor.SaveAsBox().setText(QStringLiteral("Z edytora"));
  ASSERT_TRUE(editor.Save());
  editor.hide();

  Program program;
  ShowInGame(program, QStringLiteral("Z edytora"));
  Grab(program.mainWindow()).save(ScreenshotPath(QStringLiteral("skinmaker_skin_in_game.png")));
  EXPECT_EQ(program.mainWindow().Control(QStringLiteral("BtnRestart"))->pos(), QPoint(100, 20));
}

// Captions in scripts Windows-1250 lacks: the editor saves them as UTF-8 and the game shows them.
TEST_F(EditorOnXvfb, CyrillicAndGreekCaptionsSavedByTheEditorAreWhatTheGameShows) {
  const QString cyrillic = QStringLiteral("Настройки");
  const QString greek = QStringLiteral("Απόκρυψη");
  ASSERT_TRUE(editor.LoadSkin(QStringLiteral("Morska")));
  editor.Select(editor.Control(QStringLiteral("BtnSetting")));
  ASSERT_TRUE(editor.Inspector().TypeValue(QStringLiteral("Caption"), cyrillic));
  editor.Select(editor.Control(QStringLiteral("BtnHide2")));
  ASSERT_TRUE(editor.Inspector().TypeValue(QStringLiteral("Caption"), greek));
  editor.SaveAsBox().setText(QStringLiteral("Alfabety"));
  ASSERT_TRUE(editor.Save());

  Program program;
  ShowInGame(program, QStringLiteral("Alfabety"));
  Grab(program.mainWindow())
      .save(ScreenshotPath(QStringLiteral("skinmaker_utf8_captions_in_game.png")));
  const auto caption = [&](const char* name) {
    const auto* button =
        qobject_cast<const TVtPngButton*>(program.mainWindow().Control(QString::fromLatin1(name)));
    return button ? button->Caption() : QString();
  };
  EXPECT_EQ(caption("BtnSetting"), cyrillic);
  EXPECT_EQ(caption("BtnHide2"), greek);
}

}  // namespace
}  // namespace orbelia::editor
