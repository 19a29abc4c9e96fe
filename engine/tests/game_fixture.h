// A game with recording effects and a fixed seed, and small helpers to lay out boards.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/headless.h"
#include "engine/testing/recording_effects.h"

namespace orbelia::test {

// Records what the rules hand to the score tables and the bonus panel.
class RecordingHooks : public ScoreTables, public BonusRules {
 public:
  void AwardBonus(uint8_t n) override { awards.push_back(n); }
  void ResetBonuses() override { ++resets; }
  void ZapiszCofnij() override { ++undoSnapshots; }
  void Kursor_Na_Wynik() override { ++cursorUpdates; }
  void Zapisz_Wynik() override { ++recordedResults; }
  void PokazListe() override { ++listShows; }
  std::vector<int> awards;
  int resets = 0, undoSnapshots = 0, cursorUpdates = 0, recordedResults = 0, listShows = 0;
};

// Builds an 81-character board from rows written top to bottom ('.' = empty).
inline std::string Board(const std::vector<std::string>& rows) {
  std::string out(81, '0');
  for (size_t r = 0; r < rows.size() && r < 9; ++r)
    for (size_t c = 0; c < rows[r].size() && c < 9; ++c)
      out[r * 9 + c] = rows[r][c] == '.' ? '0' : rows[r][c];
  return out;
}

class GameTest : public ::testing::Test {
 protected:
  GameTest() : random(12345), game(effects, random) {
    game.PlugScoreTables(&hooks);
    game.PlugBonusRules(&hooks);
  }

  void SetUpBoard(const std::vector<std::string>& rows) {
    ASSERT_TRUE(SetBoard(game, Board(rows)));
  }
  int Color(int col, int row) const { return game.state.BoardGrid[CellIndex(col, row)].color; }
  void Click(int col, int row) {
    game.state.ClickedCell = {static_cast<uint8_t>(col), static_cast<uint8_t>(row)};
    game.SpeedButtonClick();
  }
  std::vector<Point> Route() const {
    std::vector<Point> out;
    for (int i = 1; i < game.state.RouteCount; ++i) out.push_back(game.state.Route[i]);
    return out;
  }

  RecordingEffects effects;
  RecordingHooks hooks;
  Random random;
  Game game;
};

}  // namespace orbelia::test

namespace orbelia {
inline std::ostream& operator<<(std::ostream& os, const Point& p) {
  return os << "(" << int(p.col) << "," << int(p.row) << ")";
}
inline std::ostream& operator<<(std::ostream& os, const BoardCell& c) {
  return os << "cell{color " << c.color << ", vanish " << c.vanishSize << "}";
}
}  // namespace orbelia
