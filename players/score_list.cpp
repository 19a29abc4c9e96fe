/*
 * Keeps the current player's table and the rows the list shows, and ranks the running score among
 * them. Kursor_Na_Wynik is the centre: it fills the shown rows for the mode, places the highlight,
 * has the game judge the score against the player's own table, and paints. A finished result
 * enters through Zapisz_Wynik, which changes the table in memory first and then stores it. The
 * table goes to the key of the current slot, so without plugged players nothing is stored.
 */
#include "players/score_list.h"

#include <algorithm>
#include <ctime>

#include "engine/game.h"
#include "players/store_layout.h"
#include "players/store_trouble.h"
#include "players/upload_record.h"
#include "players/user_store.h"

namespace orbelia {

namespace {

std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d-%m-%Y", &local);
  return text;
}

// A stored text; a number stored in its place reads as its decimal text.
std::string ReadText(StoreKey& key, const std::string& name) {
  const std::optional<StoredValue> value = key.ReadValue(name);
  if (!value) return {};
  if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  return std::to_string(std::get<int32_t>(*value));
}

}  // namespace

ScoreList::ScoreList(Game& game, UserStore& store, StoreTrouble& trouble)
    : game_(game), store_(store), trouble_(trouble) {
  for (int r = 1; r <= ScoreTable::kRows; ++r) {
    ScoreListRow& shown = shownRow(r);
    shown.rank = std::to_string(r);
    shown.name = kNoResult;
    shown.score = FormatScore((ScoreTable::kRows - r) * 50);
    shown.level = "-";
  }
}

std::string ScoreList::RowLabel(int row) {
  return " " + std::to_string(row) + ".";
}

int32_t ScoreList::CurrentScore() const {
  return game_.state.score();
}

void ScoreList::Kursor_Na_Wynik() {
  const int32_t score = CurrentScore();
  const auto shownScore = [&](int r) { return ParseScore(shownRow(r).score); };

  if (mode_ == ListMode::Online) {
    // The downloaded rows serve only while the score lies among them: not above the first and
    // higher than the last. Otherwise ScoreFromNet is asked again, and when that gives nothing the
    // list falls back to ALL.
    const bool inside = shownScore(1) >= score && shownScore(ScoreTable::kRows) < score;
    if (!inside && !(online_ && online_->ScoreFromNet())) {
      if (!online_) onlineLabel_ = game_.messages().Text(3) + " ???";
      // The label stays as it is: only a mode button shows or hides it.
      mode_ = ListMode::ALL;
      trouble_.Attempt([&] { FillAll(); });
    }
  } else if (mode_ == ListMode::ALL) {
    trouble_.Attempt([&] { FillAll(); });
  } else {
    FillOne();
  }

  if (mode_ != ListMode::One) highlight_ = ScoreTable::kRows;
  // Going up from the bottom leaves the highest row whose score is below the current one: with
  // 150, 100, 50 and 0 shown, a score of 60 marks the third row, and a score of 50 marks the
  // fourth, under its equal.
  for (int k = ScoreTable::kRows; k >= 1; --k) {
    if (shownScore(k) < score) highlight_ = k;
  }

  // The player's own table decides whether the score qualifies, whatever list is shown; a score
  // that does not is marked on the last row, except in Online.
  game_.JudgeScore(score, grid_.LowestScore());
  if (!game_.state.ScoreQualifies && mode_ != ListMode::Online) highlight_ = ScoreTable::kRows;
  PokazListe();
}

void ScoreList::FillOne() {
  for (int r = 1; r <= ScoreTable::kRows; ++r) {
    ScoreListRow& shown = shownRow(r);
    shown.name = grid_.row(r).date;
    shown.score = grid_.row(r).score;
    shown.level = grid_.row(r).level;
  }
}

void ScoreList::FillAll() {
  constexpr int kRows = ScoreTable::kRows;
  // The made-up rows keep the list full and sorted from the start, which the search for a place
  // below relies on.
  for (int r = 1; r <= kRows; ++r) {
    ScoreListRow& shown = shownRow(r);
    shown.name = kNoResult;
    shown.score = FormatScore((kRows - r) * 50);
    shown.level = "-";
  }
  const auto shownScore = [&](int r) { return ParseScore(shownRow(r).score); };

  // One read of the whole store: another program's save is seen whole or not at all.
  StoreTransaction reading(store_, StoreTransaction::kReading);
  for (int slot = 1; slot <= 5; ++slot) {
    std::optional<StoreKey> key = store_.OpenKey(PlayerKey(slot), false);
    if (!key || !key->ValueExists("N1")) continue;
    const std::string name = players_ ? players_->SlotName(slot) : std::string();
    for (int i = 0; i < kRows; ++i) {
      // Rows without a result hold default scores, which would otherwise rank as this player's.
      if (ReadText(*key, "N" + std::to_string(i)) == kNoResult) continue;
      const int32_t v = key->TryReadInteger("P" + std::to_string(i)).value_or(0);
      int place = 0;
      for (int k = kRows; k >= 2; --k) {
        // The place is the row that v reaches while the one above it is still higher: with 150,
        // 100, 50 and 0 shown, 100 takes row 2 and pushes the older 100 to row 3.
        if (shownScore(k) <= v && shownScore(k - 1) > v) {
          place = k;
          break;
        }
      }
      if (place == 0 && shownScore(1) <= v) place = 1;
      if (place == 0) continue;
      // Moved from the bottom up, so that no row is overwritten before it has been copied; the
      // last row drops out and the ranks stay put.
      for (int k = kRows; k > place; --k) {
        ScoreListRow& to = shownRow(k);
        const ScoreListRow& from = shownRow(k - 1);
        to.name = from.name;
        to.score = from.score;
        to.level = from.level;
      }
      ScoreListRow& entry = shownRow(place);
      entry.name = name;
      entry.score = FormatScore(v);
      entry.level = ReadText(*key, "NP" + std::to_string(i));
    }
  }
  reading.Commit();
}

void ScoreList::PokazListe() {
  ++paintCount_;
  if (onPaint) onPaint();
}

void ScoreList::Zapisz_Wynik() {
  const GameState& s = game_.state;
  game_.WithdrawQualifyingScore();
  const std::string date = today ? today() : LocalDate();
  const int row = grid_.Record(s.LastScore, date, s.ColorCount);
  recordedRow_ = row;
  // The game ends and the next one starts whether or not the store takes the result.
  trouble_.Attempt([&] {
    StoreTransaction saving(store_);
    StoreTable();
    // A new best result also goes into the upload record, in one commit with the table.
    if (row == 1) StoreRecord(s.LastScore);
    saving.Commit();
  });
}

int32_t ScoreList::BestResult() const {
  // Rows without a result hold the default table's scores, which nobody played.
  int32_t best = 0;
  for (int r = 1; r <= ScoreTable::kRows; ++r)
    if (grid_.row(r).date != kNoResult) best = std::max(best, grid_.Score(r));
  return best;
}

void ScoreList::StoreTable() {
  game_.WithdrawQualifyingScore();
  if (!players_) return;
  std::optional<StoreKey> key = store_.OpenKey(PlayerKey(players_->CurrentSlot()), true);
  StoreTransaction saving(store_);
  grid_.Store(*key);
  saving.Commit();
}

void ScoreList::StoreRecord(int32_t score) {
  if (!players_) return;
  const GameState& s = game_.state;
  std::optional<StoreKey> key = store_.OpenKey(PlayerKey(players_->CurrentSlot()), true);
  const std::string name = "WWWScore" + std::to_string(s.ColorCount);
  const int32_t best = RecordedBest(ReadText(*key, name));
  // Each colour count has its own record. An equal score replaces it: with 500 kept, 500 is
  // written and 499 is not.
  if (score < best) return;
  key->WriteString(name, UploadRecord({.score = score,
                                       .level = s.Level,
                                       .countryName = players_->CountryName(),
                                       .countryCode = players_->CountryCode(),
                                       .name = players_->CurrentName(),
                                       .year = players_->CurrentYear(),
                                       .photo = players_->PhotoText()}));
}

void ScoreList::BtnListClick(int tag) {
  if (tag < 1 || tag > 3) return;
  mode_ = static_cast<ListMode>(tag);
  onlineLabelVisible_ = mode_ == ListMode::Online;
  if (mode_ == ListMode::Online) {
    if (online_) {
      online_->ScoreFromNet();
    } else {
      onlineLabel_ = game_.messages().Text(3) + " ???";
    }
  }
  Kursor_Na_Wynik();
}

void ScoreList::KasujWszystkieWyniki1Click() {
  // Without a confirm callback the answer counts as yes.
  if (confirm && !confirm(game_.messages().Text(14))) return;
  grid_ = ScoreTable();
  // Stored before the refill below, because in ALL mode the rows are read back from the store.
  trouble_.Attempt([&] { StoreTable(); });
  Kursor_Na_Wynik();
  PokazListe();
}

void ScoreList::WyborMenuKasuj(int colorCount) {
  if (confirm && !confirm(game_.messages().Text(15) + std::to_string(colorCount))) return;
  grid_.ClearLevel(colorCount);
  trouble_.Attempt([&] { StoreTable(); });
  Kursor_Na_Wynik();
  PokazListe();
}

std::string ScoreList::CellText(int column, int row) const {
  const ScoreListRow& shown = shownRow(row);
  switch (mode_) {
    // The player's own list comes straight from the table, not from the shown rows, so a change
    // appears at the next paint.
    case ListMode::One:
      if (column == 0) return RowLabel(row);
      return column == 1   ? grid_.row(row).date
             : column == 2 ? grid_.row(row).score
                           : grid_.row(row).level;
    case ListMode::ALL:
      if (column == 0) return RowLabel(row);
      return column == 1 ? shown.name : column == 2 ? shown.score : shown.level;
    // Online shows the rank kept in the row instead of the row's number, and leaves the level
    // column empty.
    case ListMode::Online:
      return column == 0   ? shown.rank
             : column == 1 ? shown.name
             : column == 2 ? shown.score
                           : std::string();
  }
  return {};
}

}  // namespace orbelia
