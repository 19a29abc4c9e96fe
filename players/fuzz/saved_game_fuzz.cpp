// libFuzzer entry for the saved game as the store gives it back: any values in a player's key
// load as that game or as a damaged one, never as a fault, and a game saved after a load loads
// back intact and saves the same again.
//
// The input is lines of "Name=value", each written into player 1's key: a whole decimal number as
// an integer, anything else as text. Without a "Vantor" line the checksum is made to fit the
// other values, so the fuzzer reaches the board and the bonuses behind it.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/testing/recording_effects.h"
#include "players/players.h"
#include "players/saved_game_codec.h"
#include "players/saved_games.h"
#include "players/store_layout.h"
#include "players/user_store.h"
#include "session/game_session.h"

namespace {

using namespace orbelia;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "saved game: %s\n", what);
  std::abort();
}

std::optional<int32_t> WholeNumber(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

void WriteValues(StoreKey& key, std::string_view input) {
  bool vantorGiven = false;
  while (!input.empty()) {
    const size_t newline = input.find('\n');
    std::string_view line = input.substr(0, newline);
    input.remove_prefix(newline == std::string_view::npos ? input.size() : newline + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) continue;
    const std::string name(line.substr(0, equals));
    const std::string_view value = line.substr(equals + 1);
    vantorGiven = vantorGiven || name == "Vantor";
    try {
      if (const auto number = WholeNumber(value))
        key.WriteInteger(name, *number);
      else
        key.WriteString(name, value);
    } catch (const std::exception&) {
      // A name or text the store refuses could not have been saved: it is left out.
    }
  }
  if (vantorGiven) return;
  const auto codes = [&](const char* name) {
    const auto value = key.ReadValue(name);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? CodesOfStoredText(*text).value_or("") : std::string();
  };
  const SavedGameTexts texts{codes("SaveP"), codes("SaveC"), codes("SaveB")};
  const SavedGameTexts cut{texts.SaveP.substr(0, kSavePLength), texts.SaveC.substr(0, kSaveCLength),
                           texts.SaveB.substr(0, kSaveBLength)};
  key.WriteInteger("Vantor", Vantor(key.TryReadInteger("Punkty").value_or(0),
                                    key.TryReadInteger("PktC").value_or(0), cut));
}

// The saved game's own values, as the store holds them.
std::string SavedValues(UserStore& store) {
  std::optional<StoreKey> key = store.OpenKey(PlayerKey(1), false);
  if (!key) Fail("a save wrote no key");
  std::string out;
  for (const char* name : {"SaveP", "SaveC", "SaveB"}) out += key->ReadString(name) + "\n";
  for (const char* name : {"PktC", "Punkty", "Vantor", "TB1", "ColorCount"})
    out += std::to_string(key->ReadInteger(name)) + "\n";
  return out;
}

// Whatever was stored, the board and the announced balls hold only colours there are pictures
// for.
void CheckColours(const GameState& state) {
  for (int i = 1; i <= kCellCount; ++i) {
    if (state.BoardGrid[i].color < kEmpty || state.BoardGrid[i].color > kBlack)
      Fail("a cell of no colour the game draws");
  }
  for (const ButtonState* ball : {&state.KNew1, &state.KNew2, &state.KNew3}) {
    if (ball->Tag < kEmpty || ball->Tag > kBlack) Fail("an announced ball of no colour");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietEffects effects;
  Random random(1);
  GameSession session(effects, random);
  UserStore store;
  Players players(session, store);
  session.StartUp();

  {
    StoreKey key = *store.OpenKey(PlayerKey(1), true);
    WriteValues(key, std::string_view(reinterpret_cast<const char*>(data), size));
  }
  players.games().WczytajUsera(1);
  CheckColours(session.game().state);

  players.games().ZapiszUsera(1);
  const std::string saved = SavedValues(store);
  players.games().WczytajUsera(1);
  if (players.games().lastLoadDamaged()) Fail("a game saved just now loads as damaged");
  players.games().ZapiszUsera(1);
  if (SavedValues(store) != saved) Fail("a game loaded and saved again saves differently");
  return 0;
}
