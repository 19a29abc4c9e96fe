// The editor and the game on a real X server: the editor with a skin loaded and a control
// selected, then the game showing the skin the editor saved. Pictures land in the build
// folder's screenshots/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "data_folders.h"
#include "main_window.h"
#include "player_window.h"
#include "program.h"
#include "property_inspector.h"
#include "skin_editor_window.h"
#include "xvfb_screenshots.h"

namespace orbelia::editor {
namespace {

using orbelia::testing::Grab;
using orbelia::testing::ScreenshotPath;

TEST(EditorOnXvfb, ASkinMadeInTheEditorIsWhatTheGameShows) {
  const std::filesystem::path playerSkins = PlayerDataFolder(QStringLiteral("Skins")).toStdString();
  SkinEditorWindow editor(
      {{ShippedDataFolder(QStringLiteral("Skins")).toStdString(), playerSkins}, playerSkins});
  SkinEditorWindow::Dialogs dialogs;
  dialogs.inform = [](const QString&) {};
  dialogs.error = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
  editor.SetDialogs(dialogs);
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
  program.Start();
  const int index = program.SkinIndexOf(QStringLiteral("Z edytora"));
  ASSERT_GE(index, 0);
  ASSERT_TRUE(program.ApplySkin(index).isEmpty());
  program.playerWindow().hide();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow(), 5000));
  QTest::qWait(500);
  Grab(program.mainWindow()).save(ScreenshotPath(QStringLiteral("skinmaker_skin_in_game.png")));
  EXPECT_EQ(program.mainWindow().Control(QStringLiteral("BtnRestart"))->pos(), QPoint(100, 20));
}

}  // namespace
}  // namespace orbelia::editor
