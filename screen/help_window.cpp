/*
 * Shows the built-in help page in Polish or English and closes on its keys; changing the language
 * reloads the title and the whole text.
 */
#include "screen/help_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QLocale>

#include "screen/window_titles.h"

// The texts are compiled into this static library, which has to register them itself.
static void InitHelpResources() {
  // The macro declares a function of the global namespace, so this wrapper has to stay outside
  // orbelia.
  Q_INIT_RESOURCE(help);
}

namespace orbelia {

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
  setWindowFlag(Qt::Window);
  setOpenLinks(false);
  SetEnglish(English());
  resize(640, 660);
}

void HelpWindow::SetEnglish(bool english) {
  english_ = english;
  setWindowTitle(WindowTitlesIn(english).help);
  setHtml(Text(english));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // The modifiers must be exactly Ctrl: Ctrl+Shift+W goes on to the text browser.
  const bool ctrlW = event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier;
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1 || ctrlW) {
    close();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

bool HelpWindow::English() {
  return QLocale::system().language() != QLocale::Polish;
}

QString HelpWindow::Text(bool english) {
  InitHelpResources();
  QFile file(english ? QStringLiteral(":/help/help_en.html")
                     : QStringLiteral(":/help/help_pl.html"));
  // If the resource cannot be opened, the help window stays empty and no error is reported.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace orbelia
