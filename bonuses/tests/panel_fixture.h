// A game with the bonus panel plugged in.
#pragma once

#include "bonuses/bonus_panel.h"
#include "engine/tests/game_fixture.h"

namespace orbelia::test {

class PanelTest : public GameTest {
 protected:
  // The panel takes the bonus hand-overs; the recording double still sees the score tables.
  PanelTest() : panel(game) { game.PlugBonusRules(&panel); }

  // Which of the panel's buttons are enabled, as a string of names.
  std::string Held() const {
    const GameState& s = game.state;
    std::string out;
    const std::pair<const char*, const ButtonState*> buttons[] = {
        {"1", &s.Bonus1}, {"2", &s.Bonus2},     {"3", &s.Bonus3},    {"4", &s.Bonus4},
        {"5", &s.Bonus5}, {"6", &s.Bonus6},     {"7", &s.Bonus7},    {"8", &s.Bonus8},
        {"9", &s.Bonus9}, {"S", &s.SuperBonus}, {"B", &s.BonusBomba}};
    for (const auto& [name, b] : buttons)
      if (b->enabled) out += name;
    return out;
  }

  BonusPanel panel;
};

}  // namespace orbelia::test
