// Where the controls sit in the built-in layout of each window; the backgrounds are drawn around
// them and the tests check that the window outline keeps them inside.
#pragma once

#include <QRect>
#include <array>

namespace lookgen::layout {

struct Place {
  const char* name;
  QRect rect;
};

inline constexpr QSize kWindowSize{1024, 768};
inline constexpr QSize kAboutSize{430, 250};

// Main window.
inline constexpr QRect kBoard{219, 126, 524, 524};  // after the 8-pixel widening at start-up
inline constexpr std::array<QRect, 3> kPreview{
    {{32, 159, 50, 50}, {87, 159, 50, 50}, {141, 159, 50, 50}}};
inline constexpr QRect kScore{48, 294, 128, 30};
inline constexpr QRect kList{13, 413, 190, 230};
inline constexpr QRect kOnlineLabel{16, 640, 190, 18};
inline constexpr QRect kBonus1{810, 196, 54, 19};
inline constexpr QRect kBonusBomba{901, 196, 47, 19};
inline constexpr QRect kImageBonusBomba{960, 193, 25, 25};
inline constexpr QRect kImageBonus7{940, 313, 34, 34};

inline constexpr std::array<Place, 31> kMainControls{{
    {"Board", kBoard},
    {"KNew1", kPreview[0]},
    {"KNew2", kPreview[1]},
    {"KNew3", kPreview[2]},
    {"Punkty", kScore},
    {"Lista", kList},
    {"LOnline", kOnlineLabel},
    {"BtnRestart", {880, 520, 140, 90}},
    {"BtnLevel1", {128, 696, 30, 30}},
    {"BtnLevel2", {91, 696, 30, 30}},
    {"BtnLevel3", {58, 696, 30, 30}},
    {"BtnClose", {969, 16, 33, 35}},
    {"BtnFullscreen", {923, 16, 36, 35}},
    {"BtnHide", {881, 16, 34, 35}},
    {"BtnHide2", {742, 609, 268, 111}},
    {"BtnSetting", {212, 671, 182, 49}},
    {"BtnUserChange", {740, 480, 140, 100}},
    {"BtnListOnline", {13, 384, 62, 24}},
    {"BtnListALL", {77, 384, 62, 24}},
    {"BtnListOne", {141, 384, 62, 24}},
    {"Bonus1", kBonus1},
    {"BonusBomba", kBonusBomba},
    {"Bonus2", {810, 241, 152, 16}},
    {"Bonus3", {810, 269, 152, 15}},
    {"Bonus9", {810, 294, 152, 16}},
    {"Bonus7", {810, 319, 152, 20}},
    {"Bonus5", {842, 354, 86, 16}},
    {"Bonus4", {810, 378, 152, 15}},
    {"Bonus6", {809, 402, 152, 15}},
    {"Bonus8", {811, 427, 151, 17}},
    {"SuperBonus", {810, 456, 152, 16}},
}};

// Player window.
inline constexpr std::array<Place, 11> kPlayerControls{{
    {"BtnUser1", {282, 280, 260, 50}},
    {"BtnUser5", {282, 501, 260, 50}},
    {"EUserName", {710, 232, 250, 24}},
    {"EUserYear", {711, 297, 80, 24}},
    {"ECountry", {710, 358, 250, 24}},
    {"UserPhoto", {826, 128, 81, 81}},
    {"BtnULevel3", {737, 489, 20, 20}},
    {"BtnULevel1", {737, 533, 20, 20}},
    {"BtnUPlay", {824, 544, 180, 130}},
    {"BtnUSetting", {79, 544, 180, 130}},
    {"BtnUClose", {969, 16, 33, 35}},
}};

// Settings window.
inline constexpr std::array<Place, 13> kSettingsControls{{
    {"BtnSSound", {33, 560, 118, 130}},
    {"BtnSGrafikError", {33, 690, 274, 63}},
    {"SliderBallSpeed", {42, 284, 190, 51}},
    {"BallsList", {272, 295, 205, 25}},
    {"SkinList", {347, 409, 149, 23}},
    {"SkinScreenShot", {291, 461, 205, 137}},
    {"BtnSInfo", {595, 440, 264, 32}},
    {"BtnSHide", {760, 560, 250, 130}},
    {"BtnSSave", {572, 560, 178, 130}},
    {"BtnSClose", {969, 16, 33, 35}},
    {"BtnSendScore", {15, 529, 230, 48}},
    {"BtnSClearScore7", {48, 407, 181, 25}},
    {"BtnSClearScoreALL", {48, 504, 181, 25}},
}};

// About window.
inline constexpr std::array<Place, 2> kAboutControls{{
    {"BtnClose", {383, 16, 33, 35}},
    {"VtProMouseRegion1", {8, 192, 313, 50}},
}};

}  // namespace lookgen::layout
