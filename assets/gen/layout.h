// Where the controls sit in the built-in layout of each window, read from the windows' tables:
// the backgrounds are drawn around them and the tests check that the window outline keeps them
// inside.
#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <initializer_list>
#include <vector>

#include "skins/window_tables.h"

namespace orbelia::lookgen::layout {

struct Place {
  const char* name;
  QRect rect;
};

inline QRect rectOf(const orbelia::skin::Rect& r) {
  return QRect(r.x, r.y, r.width, r.height);
}

// The place of a control of `window` (an empty rectangle for an unknown name).
inline QRect placeIn(const orbelia::skin::WindowTable& window, const char* name) {
  const auto* c = orbelia::skin::FindControl(window, name);
  return c ? rectOf(c->place) : QRect();
}

// The place of a control of the main window (an empty rectangle for an unknown name).
inline QRect mainPlace(const char* name) {
  return placeIn(orbelia::skin::MainWindowTable(), name);
}

// The smallest rectangle around the named controls of `window`: where a panel that holds them
// is painted.
inline QRectF around(const orbelia::skin::WindowTable& window,
                     std::initializer_list<const char*> names) {
  QRectF all;
  for (const char* name : names) all = all.united(QRectF(placeIn(window, name)));
  return all;
}

// Every visible control of a window, the board surface at its size after start-up.
inline std::vector<Place> places(const orbelia::skin::WindowTable& window) {
  std::vector<Place> out;
  for (const orbelia::skin::ControlSpec& c : window.controls) {
    if (c.kind == orbelia::skin::ControlKind::Holder) continue;
    const bool board = c.kind == orbelia::skin::ControlKind::Board;
    out.push_back({c.name, rectOf(board ? orbelia::skin::BoardSurfacePlace(c.place) : c.place)});
  }
  return out;
}

inline QSize windowSize(const orbelia::skin::WindowTable& window) {
  return QSize(window.width, window.height);
}

inline const QSize kWindowSize = windowSize(orbelia::skin::MainWindowTable());
inline const QSize kAboutSize = windowSize(orbelia::skin::AboutWindowTable());

// Main window.
inline const QRect kBoard = places(orbelia::skin::MainWindowTable())[0].rect;
inline const std::array<QRect, 3> kPreview{mainPlace("KNew1"), mainPlace("KNew2"),
                                           mainPlace("KNew3")};
inline const QRect kScore = mainPlace("Punkty");
inline const QRect kList = mainPlace("ImageScore");
inline const QRect kOnlineLabel = mainPlace("LOnline");
inline const QRect kBonus1 = mainPlace("Bonus1");
inline const QRect kBonusBomba = mainPlace("BonusBomba");
inline const QRect kImageBonusBomba = mainPlace("ImageBonusBomba");
inline const QRect kImageBonus7 = mainPlace("ImageBonus7");

}  // namespace orbelia::lookgen::layout
