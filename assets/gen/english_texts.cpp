/*
 * Fills the text members of a table skin's options with English wording. Captions and hints are
 * pairs of control name and text, while messages are found by their position alone. Each of the
 * three assignments replaces what the member held before, so a caller's own texts have to be added
 * after this call; other options are left as they were.
 */
#include "assets/gen/english_texts.h"

namespace orbelia::lookgen {

void addEnglishTexts(orbelia::skin::TableSkinOptions& options) {
  // Texts shared by several controls are named once, so that their hints cannot drift apart: the
  // hide text serves three buttons, each level text one button in the main and one in the player
  // window.
  constexpr const char* kHide = "Hide, the boss is coming!";
  constexpr const char* kNormal = "Normal level (7 ball colours, bonuses)";
  constexpr const char* kTraining = "Training level (5 ball colours, a 10-minute game)";
  constexpr const char* kKids = "Level for kids (3 ball colours, no bonuses)";
  // The first string has to match the control's name in the window tables exactly.
  options.captions = {
      {"BtnHide2", "Hide"},
      {"BtnSetting", "Settings"},
      {"BtnUserChange", "Change Player"},
      {"Bonus2", "Other Colours"},
      {"Bonus3", "Two Moves"},
      {"Bonus9", "Undo Move"},
      {"Bonus7", "Remove"},
      {"Bonus5", "Delete x0"},
      {"Bonus8", "Black"},
      {"BtnUser5", "Guest"},
      {"BtnSGrafikError", "Graphics Problem!"},
      {"BtnSInfo", "About"},
      {"BtnSHide", "Hide"},
      {"BtnSendScore", "Send my scores to the Internet Top List!"},
      {"BtnSClearScore7", "Clear scores: 7 colours"},
      {"BtnSClearScore5", "Clear scores: 5 colours"},
      {"BtnSClearScore3", "Clear scores: 3 colours"},
      {"BtnSClearScoreALL", "Clear all scores"},
  };
  // A control can have both a caption and a hint, as Bonus2 does, or just one of them. The \n
  // marks break a hint into lines.
  options.hints = {
      {"BtnRestart", "Start a new game!"},
      {"BtnLevel1", kNormal},
      {"BtnLevel2", kTraining},
      {"BtnLevel3", kKids},
      {"BtnClose", "Quit the game :-("},
      {"BtnFullscreen", "Full screen"},
      {"BtnHide", kHide},
      {"BtnHide2", kHide},
      {"BtnHelp", "Help (F1)"},
      {"BtnSetting", "Change the game's settings"},
      {"BtnUserChange", "Now it's your turn"},
      {"ImageScore", "Click to see the international score list"},
      {"Bonus1",
       "Random Bonus:\n? a small chance of a good bonus\n?? fifty-fifty\n"
       "??? a good bonus is likely!"},
      {"BonusBomba", "Clears the drawn colour\nto the sides, up and down!"},
      {"Bonus2", "Change the coming colours!"},
      {"Bonus3", "Make two moves!"},
      {"Bonus9", "Undo the last move"},
      {"Bonus7", "Remove every ball \nof the chosen colour from the board!"},
      {"Bonus5", "Delete any one ball"},
      {"Bonus4", "Every point you score is multiplied by 3!"},
      {"Bonus6", "4 balls are enough to vanish"},
      {"Bonus8", "The \"black\" ball stands in\nfor any ball"},
      {"SuperBonus", "All the bonuses!"},
      {"BtnULevel1", kNormal},
      {"BtnULevel2", kTraining},
      {"BtnULevel3", kKids},
      {"BtnUPlay", "Let's go! I want to play!"},
      {"BtnSSound", "Sound on / off"},
      {"BtnSGrafikError", "Balls vanish without the animation"},
      {"BtnSHide", kHide},
      {"SliderBallSpeed", "Ball speed"},
      {"BallsList", "Choose the balls"},
      {"SkinList", "Choose a skin"},
  };
  // The position is the message number, counted from 1, so no entry may be dropped or inserted:
  // without one of the blank entries at 4 to 8, the sending error would move from 9 to 8.
  options.messages = {
      "Congratulations!",
      "Time",
      "Players online: ",
      "",
      "",
      "",
      "",
      "",
      "Error while sending the scores - please try again later",
      "Error",
      "Scores sent - would you like to see the Top List?",
      "Info",
      "To send your scores you must be in first place in your game",
      "Press >OK< if you want to clear all the scores in the game!!!",
      "Press >OK< if you want to clear the scores of the game with this many colours: ",
  };
}

}  // namespace orbelia::lookgen
