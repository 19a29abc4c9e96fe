// The bonus panel's controls in the built-in layout of the 1024 x 768 main window: where each
// sits, what its hint says, how it draws its caption, and which state and click rule it shows.
#pragma once

#include <QRect>

#include "bonus_panel.h"
#include "controls/VtPngButton.h"
#include "game_state.h"

namespace orbelia::panel {

struct ButtonControl {
  const char* name;
  QRect place;
  const char* hint;
  TVtPngButton::TTextPos textPosition;
  // Bold 13-pixel "Comic Sans MS" in black: the two counters written on the panel's slots.
  bool counterFont;
  // Painted opaque in the panel's colour (the pills that carry their label in the picture).
  bool opaque;
  // Mouse presses go to the rules, which play the bonus sounds.
  bool pressHandler;
  ButtonState GameState::*state;
  void (BonusPanel::*click)();
};

using TP = TVtPngButton;

// Top to bottom, as the panel reads.
inline const ButtonControl kButtons[] = {
    {"Bonus1",
     {810, 196, 54, 19},
     "Bonus Losowy:\n? małe szanse na dobry Bonus\n?? szanse 50/50\n??? duże szanse na dobry "
     "Bonus!",
     TP::tpAbove,
     true,
     false,
     true,
     &GameState::Bonus1,
     &BonusPanel::Bonus1Click},
    {"BonusBomba",
     {901, 196, 47, 19},
     "Kasuj po bokach, w górze i w dół\nwylosowany Kolor!",
     TP::tpRight,
     true,
     false,
     true,
     &GameState::BonusBomba,
     &BonusPanel::BonusBombaClick},
    {"Bonus2",
     {810, 241, 152, 16},
     "Zmień nadchodzące kolory!",
     TP::tpNone,
     false,
     true,
     true,
     &GameState::Bonus2,
     &BonusPanel::Bonus2Click},
    {"Bonus3",
     {810, 269, 152, 15},
     "Wykonaj dwa ruchy!",
     TP::tpNone,
     false,
     true,
     true,
     &GameState::Bonus3,
     &BonusPanel::Bonus3Click},
    {"Bonus9",
     {810, 294, 152, 16},
     "Cofnij ostatni ruch",
     TP::tpNone,
     false,
     true,
     true,
     &GameState::Bonus9,
     &BonusPanel::Bonus9Click},
    {"Bonus7",
     {810, 319, 152, 20},
     "Usuń wszystkie orbelia \no podanym kolorze z planszy!",
     TP::tpNone,
     false,
     true,
     true,
     &GameState::Bonus7,
     &BonusPanel::Bonus7Click},
    {"Bonus5",
     {842, 354, 86, 16},
     "Skasuj jedną dowolną kulkę",
     TP::tpNone,
     false,
     true,
     true,
     &GameState::Bonus5,
     &BonusPanel::Bonus5Click},
    {"Bonus4",
     {810, 378, 152, 15},
     "Wszystkie zdobywane punkty mnożone przez 3!",
     TP::tpOnGlyph,
     false,
     true,
     false,
     &GameState::Bonus4,
     &BonusPanel::Bonus4Click},
    {"Bonus6",
     {809, 402, 152, 15},
     "4 orbelia wystarczą do zniknięcia",
     TP::tpOnGlyph,
     false,
     true,
     false,
     &GameState::Bonus6,
     &BonusPanel::Bonus6Click},
    {"Bonus8",
     {811, 427, 151, 17},
     "Kulka \"czarna\" zastępuje\ndowolną kulkę",
     TP::tpRight,
     false,
     true,
     false,
     &GameState::Bonus8,
     &BonusPanel::Bonus8Click},
    {"SuperBonus",
     {810, 456, 152, 16},
     "Wszystkie Bonusy!",
     TP::tpNone,
     false,
     true,
     true,
     &GameState::SuperBonus,
     &BonusPanel::SuperBonusClick},
};

// Transparent labels in bold 15-pixel "Comic Sans MS": the countdowns and the deletions held.
struct LabelControl {
  const char* name;
  QRect place;
  LabelState GameState::*state;
};

inline const LabelControl kLabels[] = {
    {"LBonus4", {936, 373, 46, 21}, &GameState::LBonus4},
    {"LBonus5", {952, 349, 18, 21}, &GameState::LBonus5},
    {"LBonus6", {936, 396, 46, 21}, &GameState::LBonus6},
    {"LBonus8", {936, 423, 46, 21}, &GameState::LBonus8},
};

// The colour that Bonus7 removes, stretched over its place; the bomb's colour as a 25 x 25
// picture.
inline constexpr QRect kImageBonus7{940, 313, 34, 34};
inline constexpr QRect kImageBonusBomba{960, 193, 25, 25};
inline constexpr int kBombPictureSize = 25;

}  // namespace orbelia::panel
