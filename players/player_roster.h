// The player window's model (TFormUser): five player slots, the current player, the country, the
// start-up that reads the program's settings and loads the last player, and every click of the
// window. The window only shows this state and forwards its input; the headless driver and tests
// drive it directly.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "players/score_list.h"

namespace orbelia {

class GameSession;
class PlayerScreen;
class SavedGames;
class StoreTrouble;
class UserStore;

// One player slot: the name and the year of birth, as typed.
struct TUser {
  std::string name;
  std::string year;
};

class PlayerRoster : public ScoreListPlayers {
 public:
  static constexpr int kGuestSlot = 5;
  static constexpr int kNameLength = 30;  // EUserName's limit, in characters
  static constexpr int kYearLength = 4;   // EUserYear's limit

  // Everything must outlive the roster. `screen` may be null (no window). A store that fails
  // does not stop a click: `trouble` hears of it and the game goes on.
  PlayerRoster(GameSession& session, UserStore& store, StoreTrouble& trouble, ScoreList& scores,
               SavedGames& games, PlayerScreen* screen);

  void PlugScreen(PlayerScreen* screen) { screen_ = screen; }

  // FormCreate: the country from the system language's abbreviation ("PLK": Poland), the slots'
  // start values, the stored settings, the names, then the last player chosen.
  void FormCreate(std::string_view languageAbbreviation);
  // The names and years of slots 1..4 from the store, onto the slots and their buttons.
  void GetUserName();

  // Clicks and edits of the player window.
  void BtnUserChange(int slot);  // a player button, 1..5
  void EUserNameChange(std::string text);
  void EUserYearChange(std::string text);
  void BtnLevelClick(int tag);  // 1 Normal, 2 Training, 3 Kids
  void BtnUPlayClick();         // also BtnUClose
  void BtnUSettingClick();
  // The settings window was closed ("Gotowe" or its close button). When this window opened it,
  // this window comes back as it was: the game is loaded only by play or close, and the board
  // waits for that.
  void SettingsClosed();
  void SetCountry(int index);  // a choice in the country box

  // The main window's "Zmień Gracza": the game is saved and this window shown.
  void BtnUserChangeClick();
  // Program close: the game saved, then the names, years and settings written, all at once.
  void ProgramClose();

  // What the window shows.
  int slot() const { return slot_; }
  const TUser& user(int slot) const { return users_.at(slot); }
  // A player button's caption (a skin may set it before the names are read).
  const std::string& buttonCaption(int slot) const { return captions_.at(slot); }
  const std::string& currentName() const { return currentName_; }
  const std::string& currentYear() const { return currentYear_; }
  int countryIndex() const { return country_; }
  std::string countryName() const;
  std::string countryCode() const;  // two letters, upper case
  // The window is shown (at start, after BtnUserChangeClick, and when the settings it opened are
  // closed) until play, close or settings.
  bool visible() const { return visible_; }

  // ScoreListPlayers.
  int CurrentSlot() const override { return slot_; }
  std::string SlotName(int slot) const override { return users_.at(slot).name; }
  std::string CurrentName() const override { return currentName_; }
  std::string CurrentYear() const override { return currentYear_; }
  std::string CountryName() const override { return countryName(); }
  std::string CountryCode() const override { return countryCode(); }
  std::string PhotoText() override;

  // A skin sets the player buttons' captions before the names are read again.
  void SetButtonCaption(int slot, std::string caption) { captions_.at(slot) = std::move(caption); }

 private:
  void StoreNames();
  void WriteNames();  // inside an open transaction

  GameSession& session_;
  UserStore& store_;
  StoreTrouble& trouble_;
  ScoreList& scores_;
  SavedGames& games_;
  PlayerScreen* screen_;

  std::array<TUser, 6> users_;  // slots 1..5
  std::array<std::string, 6> captions_;
  int slot_ = 1;
  std::string currentName_;
  std::string currentYear_;
  int country_ = 0;
  bool visible_ = true;
  bool settingsOpenedHere_ = false;  // this window gave way to the settings window
};

}  // namespace orbelia
