// The bonus panel's controls in the built-in layout of the 1024 x 768 main window: where each
// sits, what its hint says and how it draws its caption. What each button shows and what its
// click does are the game session's (GameSession::Buttons), found by the control's name.
#pragma once

#include <QRect>

#include "controls/VtPngButton.h"
#include "game_state.h"

namespace orbelia::panel {

struct ButtonControl {
  const char* name;
  QRect place;
  const char* hint;
  TVtPngButton::TTextPos textPosition;
  // Bold 13-pixel "Comic Sans MS" in black: the two counters written on the panel's slots.
  bool counterFont = false;
  // Painted opaque in the panel's colour (the pills that carry their label in the picture).
  bool opaque = true;
};

using TP = TVtPngButton;

// Top to bottom, as the panel reads.
// clang-format off
inline const ButtonControl kButtons[] = {
    {.name = "Bonus1", .place = {810, 196, 54, 19},
     .hint = "Bonus Losowy:\n? małe szanse na dobry Bonus\n?? szanse 50/50\n"
             "??? duże szanse na dobry Bonus!",
     .textPosition = TP::tpAbove,
     .counterFont = true, .opaque = false},
    {.name = "BonusBomba", .place = {901, 196, 47, 19},
     .hint = "Kasuj po bokach, w górze i w dół\nwylosowany Kolor!",
     .textPosition = TP::tpRight,
     .counterFont = true, .opaque = false},
    {.name = "Bonus2", .place = {810, 241, 152, 16}, .hint = "Zmień nadchodzące kolory!",
     .textPosition = TP::tpNone},
    {.name = "Bonus3", .place = {810, 269, 152, 15}, .hint = "Wykonaj dwa ruchy!",
     .textPosition = TP::tpNone},
    {.name = "Bonus9", .place = {810, 294, 152, 16}, .hint = "Cofnij ostatni ruch",
     .textPosition = TP::tpNone},
    {.name = "Bonus7", .place = {810, 319, 152, 20},
     .hint = "Usuń wszystkie orbelia \no podanym kolorze z planszy!",
     .textPosition = TP::tpNone},
    {.name = "Bonus5", .place = {842, 354, 86, 16}, .hint = "Skasuj jedną dowolną kulkę",
     .textPosition = TP::tpNone},
    {.name = "Bonus4", .place = {810, 378, 152, 15},
     .hint = "Wszystkie zdobywane punkty mnożone przez 3!",
     .textPosition = TP::tpOnGlyph},
    {.name = "Bonus6", .place = {809, 402, 152, 15}, .hint = "4 orbelia wystarczą do zniknięcia",
     .textPosition = TP::tpOnGlyph},
    {.name = "Bonus8", .place = {811, 427, 151, 17},
     .hint = "Kulka \"czarna\" zastępuje\ndowolną kulkę",
     .textPosition = TP::tpRight},
    {.name = "SuperBonus", .place = {810, 456, 152, 16}, .hint = "Wszystkie Bonusy!",
     .textPosition = TP::tpNone},
};
// clang-format on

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
