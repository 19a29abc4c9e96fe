/*
 * Holds the ten rows as texts and turns a score into a number only where it is compared or stored.
 * FormatScore and ParseScore are the two directions of that conversion, so each comparison parses
 * the column again. Record and ClearLevel rearrange rows in memory alone; nothing reaches the
 * player's key until Store is called. Load builds a separate table on top of a base and hands it
 * back.
 */
#include "players/score_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <variant>

#include "players/store_layout.h"
#include "players/user_store.h"

namespace orbelia {

namespace {

std::string ValueName(const char* prefix, int index) {
  return prefix + std::to_string(index);
}

// A stored text; a value someone stored as a number reads as its decimal text.
std::string ReadText(StoreKey& key, const std::string& name) {
  const std::optional<StoredValue> value = key.ReadValue(name);
  if (!value) return {};
  if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  return std::to_string(std::get<int32_t>(*value));
}

}  // namespace

std::string FormatScore(int32_t score) {
  char text[16];
  std::snprintf(text, sizeof text, "%7d", static_cast<int>(score));
  return text;
}

int32_t ParseScore(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(start);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  // With no digits, or a number too long for 64 bits, from_chars leaves value at 0. The clamp then
  // limits the rest: "3000000000" gives 2147483647.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

ScoreTable::ScoreTable() {
  for (int r = 1; r <= kRows; ++r) row(r) = {kNoResult, FormatScore((kRows - r) * 50), " "};
}

int32_t ScoreTable::LowestScore() const {
  int32_t lowest = Score(1);
  for (int r = 2; r <= kRows; ++r) lowest = std::min(lowest, Score(r));
  return lowest;
}

int ScoreTable::Record(int32_t score, std::string_view date, int colorCount) {
  for (int r = 1; r <= kRows; ++r) {
    // Strictly less, so a tie goes below the earlier result: 400 in the default table enters row
    // 3, under the 400 in row 2.
    if (Score(r) < score) {
      // Runs from the bottom up, so that a row is copied down before it is overwritten.
      for (int k = kRows; k > r; --k) row(k) = row(k - 1);
      row(r) = {" " + std::string(date), FormatScore(score), std::to_string(colorCount)};
      return r;
    }
  }
  return 0;
}

void ScoreTable::ClearLevel(int colorCount) {
  const std::string level = std::to_string(colorCount);
  const auto goes = [&](const ScoreRow& r) { return r.level == level || r.level == "-"; };
  // Rows of other levels move up into the rows that go, keeping their order.
  for (int j = 1; j <= kRows; ++j) {
    if (!goes(row(j))) continue;
    for (int k = j; k <= kRows; ++k) {
      if (!goes(row(k))) {
        row(j) = row(k);
        // The gap left behind counts as a row that goes, so a later row can fill it. Clearing 7
        // from levels 7, 5, 7, 3 gives 5, 3 and two emptied rows.
        row(k).level = "-";
        break;
      }
    }
  }
  for (ScoreRow& r : rows_) {
    if (goes(r)) r = {kNoResult, FormatScore(0), " "};
  }
}

void ScoreTable::Store(StoreKey& key) const {
  for (int r = 1; r <= kRows; ++r) {
    key.WriteString(ValueName("N", r - 1), row(r).date);
    key.WriteInteger(ValueName("P", r - 1), Score(r));
    key.WriteString(ValueName("NP", r - 1), row(r).level);
  }
}

std::optional<ScoreTable> ScoreTable::Load(UserStore& store, int slot, const ScoreTable& base) {
  std::optional<StoreKey> key = store.OpenKey(PlayerKey(slot), false);
  // N1 belongs to row 2, since stored names count from 0.
  if (!key || !key->ValueExists("N1")) return std::nullopt;
  ScoreTable table = base;
  for (int r = 1; r <= kRows; ++r) {
    ScoreRow& row = table.row(r);
    row.date = ReadText(*key, ValueName("N", r - 1));
    // A damaged score reads as 0 rather than stopping the load.
    row.score = FormatScore(key->TryReadInteger(ValueName("P", r - 1)).value_or(0));
    const std::string level = ValueName("NP", r - 1);
    if (key->ValueExists(level)) row.level = ReadText(*key, level);
  }
  return table;
}

}  // namespace orbelia
