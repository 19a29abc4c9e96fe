// The titles of the game's windows, in the language a skin speaks. The desktop shows each one
// followed by the application title ("Ustawienia — Orbelia V5.0"); the main window's title is
// the application title itself.
#pragma once

#include <QString>

namespace orbelia {

struct WindowTitles {
  QString settings, players, about, help;
};

inline WindowTitles WindowTitlesIn(bool english) {
  if (english)
    return {QStringLiteral("Settings"), QStringLiteral("Choose a Player"), QStringLiteral("Info"),
            QStringLiteral("Help")};
  return {QStringLiteral("Ustawienia"), QStringLiteral("Wybierz Gracza"), QStringLiteral("Info"),
          QStringLiteral("Pomoc")};
}

}  // namespace orbelia
