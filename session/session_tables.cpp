// The session's two tables: every timer of the model and every button whose click belongs to
// the rules. Front ends look them up by name; nothing else lists them.
#include "session/game_session.h"

namespace orbelia {

namespace {

using GS = GameState;
using PC = BonusPanelCursors;

// The handler is a template argument, so each instantiation is an ordinary function taking only
// the session. Its address is a constant that fits a constexpr table, which a capturing lambda
// would not.
template <void (Game::*handler)()>
void GameTick(GameSession& s) {
  (s.game().*handler)();
}

// Serves both tables, since the panel's timer ticks and its button clicks are member functions of
// the same shape.
template <void (BonusPanel::*handler)()>
void PanelCall(GameSession& s) {
  (s.bonusPanel().*handler)();
}

// The state column holds member pointers, not addresses, so one constant table serves every
// session: a caller applies the entry to its own state, as in s.*t.state. Each row must name a
// different field, or one timer would drive two handlers.
constexpr SessionTimer kTimers[] = {
    {"TimerRuch", &GS::TimerRuch, &GameTick<&Game::TimerRuchTimer>},
    {"TimerZnik", &GS::TimerZnik, &GameTick<&Game::TimerZnikTimer>},
    {"TimerTrening", &GS::TimerTrening, &GameTick<&Game::TimerTreningTimer>},
    {"TimerBonusX3", &GS::TimerBonusX3, &PanelCall<&BonusPanel::TimerBonusX3Timer>},
    {"TimerBonusOOOO", &GS::TimerBonusOOOO, &PanelCall<&BonusPanel::TimerBonusOOOOTimer>},
    {"TimerBonusBlack", &GS::TimerBonusBlack, &PanelCall<&BonusPanel::TimerBonusBlackTimer>},
};

void RestartClick(GameSession& s) {
  s.game().Restart();
}
// Buttons count from 1 and levels from 0, so BtnLevel3 passes 2, the Kids level.
template <int level>
void LevelClick(GameSession& s) {
  s.game().SelectLevel(level, /*byClick=*/true);
}

// The press sound, a row's last column; null there means the table names none.
constexpr const char* kClickBonus = "SoundClickBonus";

// The level buttons are enabled whenever the window is; the rules keep their down state.
constexpr SessionButton kButtons[] = {
    {"BtnRestart", nullptr, nullptr, &RestartClick, nullptr},
    {"BtnLevel1", nullptr, nullptr, &LevelClick<0>, nullptr},
    {"BtnLevel2", nullptr, nullptr, &LevelClick<1>, nullptr},
    {"BtnLevel3", nullptr, nullptr, &LevelClick<2>, nullptr},
    {"Bonus1", &GS::Bonus1, &PC::Bonus1, &PanelCall<&BonusPanel::Bonus1Click>, kClickBonus},
    {"BonusBomba", &GS::BonusBomba, &PC::BonusBomba, &PanelCall<&BonusPanel::BonusBombaClick>,
     kClickBonus},
    {"Bonus2", &GS::Bonus2, &PC::Bonus2, &PanelCall<&BonusPanel::Bonus2Click>, kClickBonus},
    {"Bonus3", &GS::Bonus3, &PC::Bonus3, &PanelCall<&BonusPanel::Bonus3Click>, kClickBonus},
    {"Bonus9", &GS::Bonus9, &PC::Bonus9, &PanelCall<&BonusPanel::Bonus9Click>, kClickBonus},
    {"Bonus7", &GS::Bonus7, &PC::Bonus7, &PanelCall<&BonusPanel::Bonus7Click>, kClickBonus},
    {"Bonus5", &GS::Bonus5, &PC::Bonus5, &PanelCall<&BonusPanel::Bonus5Click>, kClickBonus},
    {"Bonus4", &GS::Bonus4, &PC::Bonus4, &PanelCall<&BonusPanel::Bonus4Click>, nullptr},
    {"Bonus6", &GS::Bonus6, &PC::Bonus6, &PanelCall<&BonusPanel::Bonus6Click>, nullptr},
    {"Bonus8", &GS::Bonus8, &PC::Bonus8, &PanelCall<&BonusPanel::Bonus8Click>, nullptr},
    {"SuperBonus", &GS::SuperBonus, &PC::SuperBonus, &PanelCall<&BonusPanel::SuperBonusClick>,
     "SoundBonus"},
};

}  // namespace

// The entries have static storage, so the span and pointers to its elements stay valid for the
// whole run and can be compared by address.
std::span<const SessionTimer> GameSession::Timers() {
  return kTimers;
}

// Callers must test an entry's state for null before applying it: the restart and level buttons
// have none.
std::span<const SessionButton> GameSession::Buttons() {
  return kButtons;
}

}  // namespace orbelia
