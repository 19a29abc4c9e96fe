// Screenshots taken on the X server of an end-to-end test: what the screen shows inside a
// window's rectangle, saved under the build folder's screenshots/ (SCREENSHOT_DIR).
#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace orbelia::testing {

inline QString ScreenshotPath(const QString& name) {
  QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
  return QStringLiteral(SCREENSHOT_DIR "/") + name;
}

// The shape cut-outs show the root window.
inline QImage Grab(const QWidget& window) {
  const QRect r = window.frameGeometry();
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
      .toImage();
}

}  // namespace orbelia::testing
