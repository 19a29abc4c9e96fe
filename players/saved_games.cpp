#include "players/saved_games.h"

#include <algorithm>

#include "players/look_choice.h"
#include "players/saved_game_codec.h"
#include "players/score_list.h"
#include "players/store_layout.h"
#include "players/user_store.h"
#include "session/game_session.h"

namespace orbelia {

namespace {

SavedGameTexts TextsOf(const SavedGame& g) {
  SavedGameTexts t;
  for (int i = 1; i <= kCellCount; ++i) t.SaveP += EncodeSmall(g.board[i]);
  for (size_t i = 1; i <= kSaveCLength; ++i) t.SaveC += EncodeSmall(g.undo.bytes[i]);
  t.SaveB.assign(kSaveBLength, kNotHeld);
  for (int slot = 1; slot <= 3; ++slot) t.SaveB[slot - 1] = EncodeSmall(g.announced[slot]);
  for (int i = 1; i <= 10; ++i) {
    if (g.bonuses[i] > 0) t.SaveB[2 + i] = EncodeSmall(g.bonuses[i]);
  }
  return t;
}

// The game the texts hold; a blank or a code below "@" holds no bonus.
SavedGame GameOf(const SavedGameTexts& t) {
  SavedGame g;
  const auto byte = [](char c) { return static_cast<uint8_t>(std::max(0, DecodeSmall(c))); };
  for (int i = 1; i <= kCellCount; ++i) g.board[i] = byte(t.SaveP[i - 1]);
  for (size_t i = 1; i <= kSaveCLength; ++i) g.undo.bytes[i] = byte(t.SaveC[i - 1]);
  for (int slot = 1; slot <= 3; ++slot) g.announced[slot] = byte(t.SaveB[slot - 1]);
  for (int i = 1; i <= 10; ++i) g.bonuses[i] = byte(t.SaveB[2 + i]);
  return g;
}

// The level as its colour count (7, 5, 3), the form levels take in stored values.
int32_t ColourCountOf(int level) {
  return 7 - 2 * level;
}
std::optional<int> LevelOfColourCount(std::optional<int32_t> colours) {
  if (colours == 7) return 0;
  if (colours == 5) return 1;
  if (colours == 3) return 2;
  return std::nullopt;
}

// A stored name of a list entry; nothing when absent, empty or not a text.
std::optional<std::string> ReadName(StoreKey& key, const char* name) {
  const std::optional<StoredValue> value = key.ReadValue(name);
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  if (!text || text->empty()) return std::nullopt;
  return *text;
}

// One text of the saved game, cut to its length; nothing when it is shorter or unreadable.
std::optional<std::string> ReadCodes(StoreKey& key, const char* name, size_t length) {
  const std::optional<StoredValue> value = key.ReadValue(name);
  if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
  std::optional<std::string> codes = CodesOfStoredText(std::get<std::string>(*value));
  if (!codes || codes->size() < length) return std::nullopt;
  codes->resize(length);
  return codes;
}

// A ball colour of the board or the announced balls: 0 (none) .. 8 (black).
bool IsColour(int v) {
  return v >= 0 && v <= kBlack;
}

// Whether decoded values can stand on the board: an edited store whose checksum was made to
// fit must not put colours the pictures do not have.
bool Plausible(const SavedGameTexts& t) {
  const auto colours = [](std::string_view codes) {
    return std::all_of(codes.begin(), codes.end(), [](char c) { return IsColour(DecodeSmall(c)); });
  };
  return colours(t.SaveP) && colours(std::string_view(t.SaveC).substr(0, 84)) &&
         colours(std::string_view(t.SaveB).substr(0, 3));
}

}  // namespace

SavedGames::SavedGames(GameSession& session, UserStore& store, ScoreList& scores, LookChoice& look)
    : session_(session), store_(store), scores_(scores), look_(look) {}

void SavedGames::ZapiszUsera(int slot) {
  if (slot < 1 || slot > 4) return;
  const SavedGame game = session_.SuspendForSave();
  unsavedSlot_ = slot;
  unsavedGame_ = game;
  const SavedGameTexts texts = TextsOf(game);
  // The player's own choice of skin and ball set, by position and by name: the name finds the
  // entry again when the lists have changed since.
  const int skin = look_.SkinIndex() >= 0 ? look_.SkinIndex() : defaultSkin_;

  // One transaction: after a crash the store holds the whole old save or the whole new one.
  StoreTransaction saving(store_);
  store_.OpenKey(kProgramKey, true)->WriteInteger("LastUser", slot);
  std::optional<StoreKey> key = store_.OpenKey(PlayerKey(slot), true);
  key->WriteString("SaveP", StoredText(texts.SaveP));
  key->WriteInteger("UserBalls", look_.BallsIndex());
  key->WriteString("UserBallsName", look_.BallsName());
  key->WriteInteger("UserSkin", skin);
  key->WriteString("UserSkinName", look_.SkinIndex() >= 0 ? look_.SkinName() : std::string());
  key->WriteString("SaveC", StoredText(texts.SaveC));
  key->WriteInteger("PktC", game.undo.score);
  // Written even while the main window is disabled: without them the checksum below would not
  // match and the game would be lost at the next load.
  key->WriteString("SaveB", StoredText(texts.SaveB));
  key->WriteInteger("Punkty", game.score);
  key->WriteInteger("Vantor", Vantor(game.score, game.undo.score, texts));
  key->WriteInteger("TB1", game.clock);
  key->WriteInteger("ColorCount", ColourCountOf(game.level.value_or(0)));
  saving.Commit();
  // Inside a caller's transaction the save reaches the file only when that one commits.
  if (!store_.InTransaction()) SaveKept();
}

void SavedGames::WczytajUsera(int slot) {
  if (slot < 1 || slot > 4) return;
  if (slot == unsavedSlot_) {
    // The store holds an older game of this player than the one in hand: it goes on.
    lastLoadDamaged_ = false;
    session_.ResumeSavedGame(unsavedGame_);
    return;
  }
  unsavedSlot_ = 0;

  // One read: another program's save is seen whole or not at all.
  StoreTransaction reading(store_, StoreTransaction::kReading);
  std::optional<StoreKey> program = store_.OpenKey(kProgramKey, false);
  const std::optional<int32_t> skinDefault =
      program ? program->TryReadInteger("SkinDefault") : std::nullopt;
  defaultSkin_ = skinDefault.value_or(look_.PreferredSkin());

  std::optional<StoreKey> key = store_.OpenKey(PlayerKey(slot), false);
  if (!key) {
    reading.Commit();
    NewPlayer(slot);
    return;
  }

  scores_.SetGrid(ScoreTable::Load(store_, slot, scores_.grid()).value_or(ScoreTable()));
  RestoreLook(*key);

  const int32_t clock = key->TryReadInteger("TB1").value_or(0);
  const std::optional<std::string> P = ReadCodes(*key, "SaveP", kSavePLength);
  const std::optional<std::string> B = ReadCodes(*key, "SaveB", kSaveBLength);
  const std::optional<std::string> C = ReadCodes(*key, "SaveC", kSaveCLength);
  const std::optional<int32_t> pktC = key->TryReadInteger("PktC");
  const std::optional<int32_t> punkty = key->TryReadInteger("Punkty");
  const std::optional<int32_t> vantor = key->TryReadInteger("Vantor");
  const std::optional<int> level = LevelOfColourCount(key->TryReadInteger("ColorCount"));
  reading.Commit();

  // A missing or unreadable value fails the check as a damaged one does.
  const bool checked = P && B && C && pktC && punkty && vantor &&
                       Vantor(*punkty, *pktC, {*P, *C, *B}) == *vantor && Plausible({*P, *C, *B});
  SavedGame game;
  if (checked) {
    game = GameOf({*P, *C, *B});
    game.undo.score = *pktC;
    game.score = *punkty;
    game.clock = clock;
    game.level = level;
  }
  // A checksum made to fit edited values does not make them possible.
  const bool intact = checked && InReach(game);
  lastLoadDamaged_ = !intact;
  if (intact) {
    session_.ResumeSavedGame(game);
  } else {
    // A clock no game can show does not run either, and an undo score no game reaches is not
    // kept: saved with the next game, it would make that one damaged as well.
    const bool clockInReach = clock >= 0 && clock <= kTrainingSeconds;
    const bool undoInReach = pktC && *pktC >= 0 && *pktC <= kMaxScore;
    session_.ResumeUnreadableGame(undoInReach ? *pktC : session_.state().Cofnij.score,
                                  clockInReach ? clock : 0);
  }
}

void SavedGames::RestoreLook(StoreKey& key) {
  if (!key.ValueExists("UserSkin")) {
    if (look_.SkinIndex() != defaultSkin_) look_.SelectSkin(defaultSkin_);
    return;
  }
  // A name kept beside the position wins; an entry gone from the list gives way to the default.
  // Stores written before names were kept have only the position.
  std::optional<int> balls = key.TryReadInteger("UserBalls");
  if (const std::optional<std::string> name = ReadName(key, "UserBallsName"))
    balls = std::max(0, look_.FindBalls(*name));
  std::optional<int> skin = key.TryReadInteger("UserSkin");
  if (const std::optional<std::string> name = ReadName(key, "UserSkinName")) {
    const int found = look_.FindSkin(*name);
    skin = found >= 0 ? found : defaultSkin_;
  }
  if (balls && look_.BallsIndex() != *balls) look_.SelectBalls(*balls);
  if (skin && look_.SkinIndex() != *skin) look_.SelectSkin(*skin);
}

void SavedGames::NewPlayer(int slot) {
  if (look_.SkinIndex() != defaultSkin_) look_.SelectSkin(defaultSkin_);
  lastLoadDamaged_ = false;
  scores_.MoveListCursorToLastRow();
  scores_.SetGrid(ScoreTable());
  scores_.PokazListe();
  session_.StartNewPlayerGame();

  StoreTransaction saving(store_);
  ZapiszUsera(slot);
  scores_.StoreTable();
  saving.Commit();
  if (!store_.InTransaction()) SaveKept();
  session_.NotifyViews();
}

}  // namespace orbelia
