#include "engine/game.h"

#include <algorithm>
#include <string>

namespace orbelia {

namespace {
// What an unplugged subsystem does: nothing, and the built-in texts.
ScoreTables gNoScoreTables;
BonusRules gNoBonusRules;
const MessageTexts gBuiltinMessages;
}  // namespace

Game::Game(Effects& effects, Random& random)
    : effects_(effects),
      random_(random),
      scores_(&gNoScoreTables),
      bonusRules_(&gNoBonusRules),
      messages_(&gBuiltinMessages) {}

void Game::PlugScoreTables(ScoreTables* tables) {
  scores_ = tables ? tables : &gNoScoreTables;
}
void Game::PlugBonusRules(BonusRules* rules) {
  bonusRules_ = rules ? rules : &gNoBonusRules;
}
void Game::PlugMessages(const MessageTexts* messages) {
  messages_ = messages ? messages : &gBuiltinMessages;
}

void Game::EnterLongEffect() {
  if (longEffects_++ == 0) {
    state.MainWindowEnabled = false;
    effects_.MainWindowEnabledChanged(false);
  }
}

void Game::LeaveLongEffect() {
  if (--longEffects_ == 0) {
    state.MainWindowEnabled = true;
    effects_.MainWindowEnabledChanged(true);
  }
}

void Game::StartUp() {
  for (int slot = 1; slot <= 3; ++slot) SetAnnounced(slot, 0);
  state.PlacementChecks = 0;
  Nastepne();
  state.PlacementChecks = 1;
  state.BoardReady = 1;
}

void Game::Uzup_Tab() {
  state.ColorGrid = {};
  for (int i = 1; i <= kCellCount; ++i) {
    const int32_t color = state.BoardGrid[i].color;
    if (color > 0) state.ColorGrid[CellColumn(i)][CellRow(i)] = static_cast<uint8_t>(color);
  }
  state.RouteCount = 1;
  state.Route = {};
}

bool Game::Sprawdz_poz(int col, int row) const {
  return OnBoard(col, row) && state.ColorGrid[col][row] == 0;
}

bool Game::Jest_Czarna(int col, int row) const {
  return OnBoard(col, row) && state.ColorGrid[col][row] == kBlack;
}

void Game::SetScore(int32_t score) {
  score = std::clamp(score, 0, kMaxScore);
  state.Score = score;
  view.ScoreCaption = std::to_string(score);
}

void Game::AddScore(int32_t points) {
  const int64_t sum = static_cast<int64_t>(state.score()) + points;
  SetScore(static_cast<int32_t>(std::clamp<int64_t>(sum, 0, kMaxScore)));
}

void Game::SetAnnounced(int slot, int color) {
  state.KNew(slot).Tag = color;
  view.AnnouncedPicture(slot) = color > 0 ? color : -1;
}

// A ball leaves the board: the working copy follows at once, so that a ball that is gone is
// never counted in a line or met by the search.
void Game::EmptyCell(int index) {
  BoardCell& c = state.BoardGrid[index];
  c.color = 0;
  c.marked = 0;
  c.vanishSize = 0;
  state.ColorGrid[CellColumn(index)][CellRow(index)] = 0;
  // A selected ball that leaves takes the selection with it; left behind, the empty cell would
  // wave the next ball placed there.
  c.selected = 0;
  if (state.KulkaAnim.Tag == index) state.KulkaAnim.visible = false;
}

const char* CursorName(Cursor c) {
  switch (c) {
    case Cursor::crHandPoint:
      return "crHandPoint";
    case Cursor::crSizeAll:
      return "crSizeAll";
    case Cursor::crNo:
      return "crNo";
    case Cursor::crHelp:
      return "crHelp";
    case Cursor::crCross:
      return "crCross";
    case Cursor::crDefault:
      break;
  }
  return "crDefault";
}

const char* ButtonStyleName(ButtonStyle s) {
  switch (s) {
    case ButtonStyle::btFlat:
      return "btFlat";
    case ButtonStyle::btSpeed:
      return "btSpeed";
    case ButtonStyle::btSpeedFlat:
      return "btSpeedFlat";
    case ButtonStyle::btNormal:
      break;
  }
  return "btNormal";
}

}  // namespace orbelia
