// The score list beside the board: the current player's table (the grid), the ten rows shown in
// the One, ALL and Online modes, the highlight on the row the current score would enter, the
// recording of a finished game and the two clearings. The rules reach it through ScoreTables;
// the window paints what it holds whenever PokazListe asks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/score_tables.h"
#include "players/score_table.h"

namespace orbelia {

class Game;
class StoreTrouble;
class UserStore;

enum class ListMode { Online = 1, ALL = 2, One = 3 };  // the mode buttons' Tags

// One row as the ALL and Online modes show it (TScore): fields 1..8.
struct ScoreListRow {
  std::string rank;     // 1: rank (Online)
  std::string name;     // 2: player name, or the date in the One mode
  std::string score;    // 3: score text
  std::string field4;   // 4: kept, not shown
  std::string country;  // 5: two-letter country code: the flag (Online)
  std::string field6;   // 6: kept, not shown
  std::string unused;   // 7
  std::string level;    // 8: level text
  bool operator==(const ScoreListRow&) const = default;
};

// Who plays, as the list needs it: the ALL mode shows each slot's name, a record carries the
// current player's identity. The player roster answers.
class ScoreListPlayers {
 public:
  virtual ~ScoreListPlayers() = default;
  virtual int CurrentSlot() const = 0;
  virtual std::string SlotName(int slot) const = 0;
  virtual std::string CurrentName() const = 0;
  virtual std::string CurrentYear() const = 0;
  virtual std::string CountryName() const = 0;
  virtual std::string CountryCode() const = 0;
  virtual std::string PhotoText() = 0;
};

// The online list (Part of the online subsystem): fills the rows and the count label.
class OnlineList {
 public:
  virtual ~OnlineList() = default;
  // ScoreFromNet: true when the rows now show the world list around the current score.
  virtual bool ScoreFromNet() = 0;
};

class ScoreList : public ScoreTables {
 public:
  // The game and the store must outlive the list.
  // A store that fails leaves the list as it is in memory and tells `trouble`.
  ScoreList(Game& game, UserStore& store, StoreTrouble& trouble);

  void PlugPlayers(ScoreListPlayers* players) { players_ = players; }
  void PlugOnline(OnlineList* online) { online_ = online; }
  // Called by every PokazListe: the window repaints the list.
  std::function<void()> onPaint;
  // Today's date as "dd-MM-yyyy"; the system's local date when not set.
  std::function<std::string()> today;
  // The question before a clearing (an information box with No and OK): true for OK.
  std::function<bool(const std::string& text)> confirm;

  // ScoreTables.
  void Kursor_Na_Wynik() override;
  void Zapisz_Wynik() override;
  int RecordedRow() const override { return recordedRow_; }
  int32_t BestResult() const override;
  void PokazListe() override;
  void MoveListCursorToLastRow() override { highlight_ = ScoreTable::kRows; }
  bool OnlineListShowing() override { return mode_ == ListMode::Online; }

  // A click on a mode button (its Tag).
  void BtnListClick(int tag);
  // The settings window's clear buttons: the whole table, or one level (7, 5 or 3).
  void KasujWszystkieWyniki1Click();
  void WyborMenuKasuj(int colorCount);
  // Sets ScoreQualifies to 0 and writes the grid to the current player's key.
  void StoreTable();

  // The grid, replaced when a player is loaded.
  ScoreTable& grid() { return grid_; }
  const ScoreTable& grid() const { return grid_; }
  void SetGrid(const ScoreTable& table) { grid_ = table; }

  // What the list shows.
  ListMode mode() const { return mode_; }
  const ScoreListRow& shownRow(int r) const { return rows_.at(r - 1); }
  ScoreListRow& shownRow(int r) { return rows_.at(r - 1); }
  int highlight() const { return highlight_; }
  void SetHighlight(int row) { highlight_ = row; }
  // The label LOnline: visible in the Online mode, the number of players online.
  bool onlineLabelVisible() const { return onlineLabelVisible_; }
  const std::string& onlineLabel() const { return onlineLabel_; }
  void SetOnlineLabel(std::string caption) { onlineLabel_ = std::move(caption); }
  // BtnListOne shows the current player's name.
  const std::string& oneCaption() const { return oneCaption_; }
  void SetOneCaption(std::string caption) { oneCaption_ = std::move(caption); }
  // The text a cell shows (column 0..3, row 1..10) in the current mode; column 3 of the Online
  // mode shows the flag of shownRow(r).country instead of text.
  std::string CellText(int column, int row) const;
  static std::string RowLabel(int row);  // " 1." ... " 10."
  int paintCount() const { return paintCount_; }

 private:
  void FillAll();
  void FillOne();
  void StoreRecord(int32_t score);  // the level's upload record after a new top row
  int32_t CurrentScore() const;

  Game& game_;
  UserStore& store_;
  StoreTrouble& trouble_;
  ScoreListPlayers* players_ = nullptr;
  OnlineList* online_ = nullptr;
  ScoreTable grid_;
  std::array<ScoreListRow, ScoreTable::kRows> rows_;
  ListMode mode_ = ListMode::One;
  int highlight_ = ScoreTable::kRows;
  bool onlineLabelVisible_ = false;
  std::string onlineLabel_ = "Liczba osób Online: 1";
  std::string oneCaption_ = "One";
  int paintCount_ = 0;
  int recordedRow_ = 0;
};

}  // namespace orbelia
