// The words painted into the look's pictures: headings of the backgrounds and the labels of the
// buttons that carry their text in the picture. Polish is the built-in look.
#pragma once

#include <QString>

namespace orbelia::lookgen {

struct LookWords {
  // Main window.
  QString next, score, bestScores, bonuses, level, motto;
  // Player window.
  QString choosePlayer, players, yourProfile, name, yearOfBirth, country, levelColon;
  // Settings window.
  QString settings, ballSpeed, slow, fast, balls, scores, skin;
  // Buttons with their label in the picture.
  QString newGame, play, settingsButton, done, sound;
  // The bonus pills.
  QString otherColours, twoMoves, undoMove, remove, erase, pointsTimes3, fourSuffice, superBonus;
  // About window.
  QString tagline, visitSite;

  static LookWords polish();
  static LookWords english();
};

}  // namespace orbelia::lookgen
