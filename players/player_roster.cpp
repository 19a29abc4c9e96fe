/*
 * Carries out the clicks and edits of the player window on the slots, the game and the store.
 * FormCreate reads the stored settings and names and ends in BtnUserChange, the one place that
 * makes a slot current. During play, BtnUserChangeClick saves the game and holds the board, a
 * player button loads that player's game, and BtnUPlayClick releases the board and lets play go
 * on. Store work runs inside trouble_.Attempt, so the steps after a refused read or write still
 * happen.
 */
#include "players/player_roster.h"

#include <algorithm>

#include "engine/headless.h"
#include "players/country_list.h"
#include "players/player_screen.h"
#include "players/saved_games.h"
#include "players/store_layout.h"
#include "players/store_trouble.h"
#include "players/user_store.h"
#include "session/game_session.h"

namespace orbelia {

namespace {

// The first `count` characters of UTF-8 text (an edit box's limit counts characters).
std::string FirstCharacters(std::string text, size_t count) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A byte of the form 10xxxxxx continues a character, so only lead bytes count: with count 3,
    // "Gość" is cut at byte 4, before the first byte of "ć", and leaves "Goś".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters++ == count) {
      text.resize(i);
      break;
    }
  }
  return text;
}

std::string NameValue(int slot) {
  return "User" + std::to_string(slot) + "Name";
}
std::string YearValue(int slot) {
  return "User" + std::to_string(slot) + "Year";
}

}  // namespace

PlayerRoster::PlayerRoster(GameSession& session, UserStore& store, StoreTrouble& trouble,
                           ScoreList& scores, SavedGames& games, PlayerScreen* screen)
    : session_(session),
      store_(store),
      trouble_(trouble),
      scores_(scores),
      games_(games),
      screen_(screen) {
  for (int slot = 1; slot <= 4; ++slot) users_[slot] = {"Player" + std::to_string(slot), "1980"};
  users_[kGuestSlot] = {"Gość", "---"};
  for (int slot = 1; slot <= kGuestSlot; ++slot) captions_[slot] = users_[slot].name;
  country_ = static_cast<int>(CountryList().size()) - 1;
}

std::string PlayerRoster::countryName() const {
  return std::string(CountryList()[country_].name);
}

std::string PlayerRoster::countryCode() const {
  return std::string(CountryList()[country_].code);
}

std::string PlayerRoster::PhotoText() {
  return screen_ ? screen_->UserImagetoStr() : std::string();
}

void PlayerRoster::SetCountry(int index) {
  if (index < 0 || index >= static_cast<int>(CountryList().size())) return;
  country_ = index;
  session_.NotifyViews();
}

void PlayerRoster::FormCreate(std::string_view languageAbbreviation) {
  country_ = CountryForLanguage(languageAbbreviation);
  for (int slot = 1; slot <= 4; ++slot) users_[slot] = {"Player" + std::to_string(slot), "1980"};
  users_[kGuestSlot] = {"Gość", "---"};

  std::optional<bool> graphicsProblem;
  std::optional<int32_t> ballSpeed;
  std::optional<int32_t> lastUser;
  // A store that cannot be read leaves the start values: the game starts all the same.
  trouble_.Attempt([&] {
    StoreTransaction reading(store_, StoreTransaction::kReading);
    if (std::optional<StoreKey> program = store_.OpenKey(kProgramKey, false)) {
      // GrafikError stands for a whole set of settings: ProgramClose writes it together with
      // ECountry and SliderBallSpeed, and without it neither of those is looked at.
      if (program->ValueExists("GrafikError")) {
        graphicsProblem = program->TryReadInteger("GrafikError").value_or(0) != 0;
        const std::optional<StoredValue> stored = program->ReadValue("ECountry");
        const auto* name = stored ? std::get_if<std::string>(&*stored) : nullptr;
        const int country = name ? FindCountryByName(*name) : -1;
        // A country name that is missing, stored as a number or not in the list leaves the
        // language's country.
        if (country >= 0) country_ = country;
        ballSpeed = program->TryReadInteger("SliderBallSpeed");
      }
      lastUser = program->TryReadInteger("LastUser");
    }
    reading.Commit();
  });
  // What was read before a failing read holds.
  if (graphicsProblem) session_.SetGraphicsProblem(*graphicsProblem);
  if (ballSpeed) session_.SetBallSpeed(*ballSpeed);
  // The names come before the slot is chosen: BtnUserChange first stores the names it finds in
  // users_, and would write the start values over the stored ones.
  GetUserName();
  // A LastUser of 0 or 9, or none at all, gives slot 1.
  const int slot = lastUser && *lastUser >= 1 && *lastUser <= kGuestSlot ? *lastUser : 1;
  BtnUserChange(slot);
}

void PlayerRoster::GetUserName() {
  trouble_.Attempt([&] {
    std::optional<StoreKey> program = store_.OpenKey(kProgramKey, false);
    if (!program || !program->ValueExists(NameValue(1))) return;
    StoreTransaction reading(store_, StoreTransaction::kReading);
    for (int slot = 1; slot <= 4; ++slot) {
      try {
        // Both values are read before the slot is touched, so a bad year does not leave a new name
        // beside an old year.
        TUser user{program->ReadString(NameValue(slot)), program->ReadString(YearValue(slot))};
        users_[slot] = user;
        captions_[slot] = users_[slot].name;
      } catch (const StoreValueError&) {
        // A value stored as a number: this slot keeps what it had.
      }
    }
    reading.Commit();
  });
}

void PlayerRoster::WriteNames() {
  std::optional<StoreKey> program = store_.OpenKey(kProgramKey, true);
  for (int slot = 1; slot <= 4; ++slot) {
    program->WriteString(NameValue(slot), users_[slot].name);
    program->WriteString(YearValue(slot), users_[slot].year);
  }
}

void PlayerRoster::StoreNames() {
  trouble_.Attempt([&] {
    StoreTransaction saving(store_);
    WriteNames();
    saving.Commit();
  });
}

void PlayerRoster::BtnUserChange(int slot) {
  if (slot < 1 || slot > kGuestSlot || session_.Busy()) return;
  StoreNames();
  // slot_ changes before the load because setting up a new player ends in ScoreList::StoreTable,
  // which writes to the key of CurrentSlot.
  slot_ = slot;
  if (slot == kGuestSlot) {
    session_.game().Restart();
  } else {
    trouble_.Attempt([&] { games_.WczytajUsera(slot); });
  }
  scores_.Kursor_Na_Wynik();
  currentName_ = users_[slot].name;
  currentYear_ = slot == kGuestSlot ? "-" : users_[slot].year;
  if (screen_) screen_->ShowSlotPhoto(slot);
  scores_.SetOneCaption(currentName_);
  session_.NotifyViews();
}

// An edit changes only memory; the store gets it at the next player button or at program close.
void PlayerRoster::EUserNameChange(std::string text) {
  text = FirstCharacters(std::move(text), kNameLength);
  captions_[slot_] = text;
  users_[slot_].name = text;
  currentName_ = std::move(text);
  session_.NotifyViews();
}

void PlayerRoster::EUserYearChange(std::string text) {
  text = FirstCharacters(std::move(text), kYearLength);
  users_[slot_].year = text;
  currentYear_ = std::move(text);
  session_.NotifyViews();
}

void PlayerRoster::BtnLevelClick(int tag) {
  if (tag < 1 || tag > 3 || session_.Busy()) return;
  Game& game = session_.game();
  // Tags 1, 2 and 3 become levels 0, 1 and 2, which a save stores as 7, 5 and 3 colours.
  game.SelectLevel(tag - 1, false);
  game.Restart();
  trouble_.Attempt([&] { games_.ZapiszUsera(slot_); });
  session_.NotifyViews();
}

void PlayerRoster::BtnUPlayClick() {
  if (session_.Busy()) return;
  scores_.SetOneCaption(currentName_);
  scores_.BtnListClick(static_cast<int>(ListMode::One));
  session_.ReleaseBoard();
  // The save stopped the game's timers, and this load starts the ones the game needs. When the
  // store refused that save, the load goes on with the game kept in memory.
  if (slot_ != kGuestSlot) trouble_.Attempt([&] { games_.WczytajUsera(slot_); });
  visible_ = false;
  settingsOpenedHere_ = false;
  scores_.PokazListe();
  session_.NotifyViews();
}

void PlayerRoster::BtnUSettingClick() {
  if (screen_) screen_->OpenSettings();
  visible_ = false;
  settingsOpenedHere_ = true;
  session_.NotifyViews();
}

void PlayerRoster::SettingsClosed() {
  if (!settingsOpenedHere_) return;
  settingsOpenedHere_ = false;
  visible_ = true;
  session_.NotifyViews();
}

void PlayerRoster::BtnUserChangeClick() {
  if (session_.Busy()) return;
  // A ball in travel or a struck line finishes first, so that the saved board is whole.
  Settle(session_.game());
  session_.HoldBoard();
  trouble_.Attempt([&] { games_.ZapiszUsera(slot_); });
  visible_ = true;
  if (screen_) screen_->ProcessMessages();
  session_.NotifyViews();
}

void PlayerRoster::ProgramClose() {
  if (!session_.Busy()) Settle(session_.game());
  const GameState& s = session_.state();
  trouble_.Attempt([&] {
    StoreTransaction saving(store_);
    // For the guest this does nothing, so LastUser keeps the last named player saved and the next
    // start goes to that one.
    games_.ZapiszUsera(slot_);
    WriteNames();
    std::optional<StoreKey> program = store_.OpenKey(kProgramKey, true);
    program->WriteBool("GrafikError", s.BtnSGrafikErrorDown);
    program->WriteString("ECountry", countryName());
    program->WriteInteger("SliderBallSpeed", s.SliderBallSpeed);
    saving.Commit();
    // Inside this transaction ZapiszUsera cannot know that its save reached the file, so it keeps
    // the game as unsaved; the commit settles that, unless a wider transaction is still open.
    if (!store_.InTransaction()) games_.SaveKept();
  });
}

}  // namespace orbelia
