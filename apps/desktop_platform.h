// The game places its own windows (dragging by the background with the other windows following,
// the settings window opening over the main window), which a Wayland client may not do. In a
// Wayland session with XWayland the programs therefore run as X clients, unless the user chose
// a platform; where no X server answers, Qt falls back to Wayland itself.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace orbelia {

// The platforms to ask Qt for, in order, given QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY; empty
// leaves the choice to Qt.
inline QByteArray DesktopPlatform(const QByteArray& chosen, const QByteArray& waylandDisplay,
                                  const QByteArray& xDisplay) {
  if (!chosen.isEmpty() || waylandDisplay.isEmpty() || xDisplay.isEmpty()) return {};
  return QByteArrayLiteral("xcb;wayland");
}

// Before the application object exists. True when it set QT_QPA_PLATFORM.
inline bool PreferXWayland() {
  const QByteArray platform =
      DesktopPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
  if (platform.isEmpty()) return false;
  qputenv("QT_QPA_PLATFORM", platform);
  return true;
}

// Once the application object exists: the programs the game starts (the web browser) make their
// own choice again.
inline void ForgetPreferredPlatform(bool preferred) {
  if (preferred) qunsetenv("QT_QPA_PLATFORM");
}

}  // namespace orbelia
