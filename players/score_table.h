// A player's high-score table (the grid Lista): ten rows of date, score and level texts, best
// first, and how it is kept in the player's key of the store.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbelia {

class StoreKey;
class UserStore;

struct ScoreRow {
  std::string date;   // column 1: " dd-MM-yyyy", or "------" for a row without result
  std::string score;  // column 2: "%7.0d" of the score
  std::string level;  // column 3: "7", "5", "3"; " " without result; "-" while clearing
  bool operator==(const ScoreRow&) const = default;
};

inline constexpr const char* kNoResult = "------";

// Format("%7.0d"): the number right-aligned in seven characters (longer numbers take more).
std::string FormatScore(int32_t score);
// The score of a column-2 text: leading blanks skipped, then an optional sign and digits; 0 for
// a text that holds no number.
int32_t ParseScore(std::string_view text);

class ScoreTable {
 public:
  static constexpr int kRows = 10;

  // The default table: no results, scores 450, 400, ..., 50, 0.
  ScoreTable();

  ScoreRow& row(int r) { return rows_.at(r - 1); }  // r = 1..10
  const ScoreRow& row(int r) const { return rows_.at(r - 1); }
  int32_t Score(int r) const { return ParseScore(row(r).score); }
  // The lowest score of any row: a stored table need not be in order.
  int32_t LowestScore() const;
  bool operator==(const ScoreTable&) const = default;

  // Enters a result with the date text ("dd-MM-yyyy") and the level's colour count: below the
  // rows it does not beat, above the first it beats; the last row drops out. The row it went to,
  // or 0 when it beats no row.
  int Record(int32_t score, std::string_view date, int colorCount);
  // Empties the rows of one level (colour count 7, 5 or 3); the rest move up in order.
  void ClearLevel(int colorCount);

  // Rows 0..9 as N, P and NP values into an open key.
  void Store(StoreKey& key) const;
  // The table of a player's key: present when the key holds N1; a missing NP value keeps the
  // level column of `base`. Nothing when the key or its N1 is missing.
  static std::optional<ScoreTable> Load(UserStore& store, int slot, const ScoreTable& base);

 private:
  std::array<ScoreRow, kRows> rows_;
};

}  // namespace orbelia
