#include "saved_games.h"

#include <algorithm>

#include "game_session.h"
#include "look_choice.h"
#include "saved_game_codec.h"
#include "score_list.h"
#include "store_layout.h"
#include "user_store.h"

namespace orbelia {

namespace {

// What a saved game holds as the store keeps it.
struct StoredGame {
  SavedGameTexts texts;
  int32_t PktC = 0;
  int32_t Punkty = 0;
  int32_t Vantor = 0;
};

SavedGameTexts BuildTexts(const GameState& s, const BonusSlots& slots) {
  SavedGameTexts t;
  for (int i = 1; i <= kCellCount; ++i) t.SaveP += EncodeSmall(s.BoardGrid[i].color);
  for (size_t i = 1; i <= kSaveCLength; ++i) t.SaveC += EncodeSmall(s.Cofnij.bytes[i]);
  t.SaveB.assign(kSaveBLength, kNotHeld);
  for (int slot = 1; slot <= 3; ++slot) t.SaveB[slot - 1] = EncodeSmall(s.KNew(slot).Tag);
  for (int i = 1; i <= 10; ++i) {
    if (slots[i] > 0) t.SaveB[2 + i] = EncodeSmall(slots[i]);
  }
  return t;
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
  GameState& s = session_.game().state;
  for (TimerState* t : {&s.TimerRuch, &s.TimerBonusX3, &s.TimerBonusOOOO, &s.TimerZnik,
                        &s.TimerBonusBlack, &s.TimerTrening}) {
    t->enabled = false;
  }
  const SavedGameTexts texts = BuildTexts(s, session_.bonusPanel().Slots());

  // One transaction: after a crash the store holds the whole old save or the whole new one.
  StoreTransaction saving(store_);
  store_.OpenKey(kProgramKey, true)->WriteInteger("LastUser", slot);
  std::optional<StoreKey> key = store_.OpenKey(PlayerKey(slot), true);
  key->WriteString("SaveP", StoredText(texts.SaveP));
  key->WriteInteger("UserBalls", look_.BallsIndex());
  key->WriteInteger("UserSkin", defaultSkin_);
  key->WriteString("SaveC", StoredText(texts.SaveC));
  key->WriteInteger("PktC", s.Cofnij.score);
  // Written even while the main window is disabled: without them the checksum below would not
  // match and the game would be lost at the next load.
  key->WriteString("SaveB", StoredText(texts.SaveB));
  key->WriteInteger("Punkty", s.score());
  key->WriteInteger("Vantor", Vantor(s.score(), s.Cofnij.score, texts));
  key->WriteInteger("TB1", s.TimerTrening.Tag);
  saving.Commit();
}

void SavedGames::WczytajUsera(int slot) {
  if (slot < 1 || slot > 4) return;
  Game& game = session_.game();
  GameState& s = game.state;
  BonusPanel& panel = session_.bonusPanel();
  panel.ResetBonuses();

  // One read: another program's save is seen whole or not at all.
  StoreTransaction reading(store_);
  defaultSkin_ = 0;
  std::optional<StoreKey> program = store_.OpenKey(kProgramKey, true);
  if (auto v = program->TryReadInteger("SkinDefault")) defaultSkin_ = *v;

  std::optional<StoreKey> key = store_.OpenKey(PlayerKey(slot), false);
  if (!key) {
    reading.Commit();
    NewPlayer(slot);
    return;
  }

  scores_.SetGrid(ScoreTable::Load(store_, slot, scores_.grid()).value_or(ScoreTable()));
  s.ScoreQualifies = 0;

  if (key->ValueExists("UserSkin")) {
    const std::optional<int32_t> balls = key->TryReadInteger("UserBalls");
    const std::optional<int32_t> skin = key->TryReadInteger("UserSkin");
    if (balls && look_.BallsIndex() != *balls) look_.SelectBalls(*balls);
    if (skin && look_.SkinIndex() != *skin) look_.SelectSkin(*skin);
  } else if (look_.SkinIndex() != defaultSkin_) {
    look_.SelectSkin(defaultSkin_);
  }

  s.Bonus1.caption = "?";
  s.TimerTrening.enabled = false;
  s.TimerTrening.Tag = key->TryReadInteger("TB1").value_or(0);

  StoredGame saved;
  const std::optional<std::string> P = ReadCodes(*key, "SaveP", kSavePLength);
  const std::optional<std::string> B = ReadCodes(*key, "SaveB", kSaveBLength);
  const std::optional<std::string> C = ReadCodes(*key, "SaveC", kSaveCLength);
  const std::optional<int32_t> pktC = key->TryReadInteger("PktC");
  const std::optional<int32_t> punkty = key->TryReadInteger("Punkty");
  const std::optional<int32_t> vantor = key->TryReadInteger("Vantor");
  reading.Commit();

  // A missing or unreadable value fails the check as a damaged one does.
  bool intact = P && B && C && pktC && punkty && vantor;
  if (intact) {
    saved.texts = {*P, *C, *B};
    saved.PktC = *pktC;
    saved.Punkty = *punkty;
    saved.Vantor = *vantor;
    intact =
        Vantor(saved.Punkty, saved.PktC, saved.texts) == saved.Vantor && Plausible(saved.texts);
  }
  if (pktC) s.Cofnij.score = *pktC;
  lastLoadDamaged_ = !intact;

  // Nothing of a ball in travel or a struck line of the game before stays.
  s.TimerRuch.enabled = false;
  s.TimerZnik.enabled = false;
  s.KulkaAnim.visible = false;
  s.SelectedCell = 0;

  if (intact) {
    game.SetScore(saved.Punkty);
    s.Punkty.caption = std::to_string(s.score());
    scores_.Kursor_Na_Wynik();
    for (int i = 1; i <= kCellCount; ++i) {
      BoardCell& cell = s.BoardGrid[i];
      cell = BoardCell{};
      cell.color = static_cast<uint8_t>(DecodeSmall(saved.texts.SaveP[i - 1]));
    }
    for (size_t i = 1; i <= kSaveCLength; ++i) {
      s.Cofnij.bytes[i] = static_cast<uint8_t>(DecodeSmall(saved.texts.SaveC[i - 1]));
    }
    for (int slot = 1; slot <= 3; ++slot)
      game.SetAnnounced(slot, DecodeSmall(saved.texts.SaveB[slot - 1]));
    const auto d = [&](int i) { return DecodeSmall(saved.texts.SaveB[2 + i]); };
    if (d(1) == 1) s.Bonus1.enabled = true;
    if (d(2) == 1) s.Bonus2.enabled = true;
    if (d(3) > 0) {
      s.Bonus3.enabled = true;
      s.Bonus3.Tag = d(3);
    }
    if (d(4) == 1) s.Bonus9.enabled = true;
    if (d(5) > 0 && d(5) < kBlack) {
      s.Bonus7.Tag = d(5);
      s.ImageBonus7.Tag = d(5);
      s.ImageBonus7.visible = true;
      s.Bonus7.enabled = true;
    }
    if (d(6) > 0) {
      s.Bonus5.Tag = d(6);
      s.LBonus5.caption = "x" + std::to_string(d(6));
      s.Bonus5.enabled = true;
      s.LBonus5.visible = true;
    }
    const auto countdown = [](int seconds, TimerState& timer, ButtonState& button,
                              LabelState& label, std::string caption) {
      if (seconds <= 0) return;
      timer.Tag = seconds;
      timer.enabled = true;
      button.enabled = true;
      label.visible = true;
      label.caption = std::move(caption);
    };
    countdown(d(7), s.TimerBonusX3, s.Bonus4, s.LBonus4, BonusPanel::CountdownCaption(d(7)));
    countdown(d(8), s.TimerBonusOOOO, s.Bonus6, s.LBonus6, BonusPanel::FourBallCaption(d(8)));
    countdown(d(9), s.TimerBonusBlack, s.Bonus8, s.LBonus8, BonusPanel::CountdownCaption(d(9)));
    if (d(10) == 1) s.SuperBonus.enabled = true;
  } else {
    s.Punkty.Tag = 0;
    // The previous player's balls must not stay under the new ones.
    for (int i = 1; i <= kCellCount; ++i) s.BoardGrid[i] = BoardCell{};
    game.Uzup_Tab();
    game.Nowe();
  }
  game.Uzup_Tab();
  DeriveLevel(s.TimerTrening.Tag, intact);
  session_.NotifyViews();
}

void SavedGames::DeriveLevel(int timerTag, bool intact) {
  Game& game = session_.game();
  GameState& s = game.state;
  int highest = 0;
  if (intact) {
    for (int i = 1; i <= kCellCount; ++i) {
      const int c = s.BoardGrid[i].color;
      if (c >= 1 && c <= 7) highest = std::max(highest, c);
    }
    for (int slot = 1; slot <= 3; ++slot) {
      const int c = s.KNew(slot).Tag;
      if (c >= 1 && c <= 7) highest = std::max(highest, c);
    }
  }
  if (highest == 0 || highest >= 6) {
    s.ColorCount = 7;
    game.SelectLevel(0, false);
    if (timerTag > 0) {
      s.TimerTrening.Tag = timerTag;
      s.TimerTrening.enabled = true;
    }
  } else if (highest >= 4) {
    s.ColorCount = 5;
    game.SelectLevel(1, false);
    // A game saved without a running clock (a Normal game of few colours) would end at the
    // clock's first second: it keeps the full ten minutes Training starts with.
    if (timerTag > 0) s.TimerTrening.Tag = timerTag;
    s.TimerTrening.enabled = true;
  } else {
    s.ColorCount = 3;
    game.SelectLevel(2, false);
  }
}

void SavedGames::NewPlayer(int slot) {
  Game& game = session_.game();
  GameState& s = game.state;
  if (look_.SkinIndex() != defaultSkin_) look_.SelectSkin(defaultSkin_);

  s.TimerTrening.enabled = false;
  s.TimerTrening.Tag = 0;
  s.TimerRuch.enabled = false;
  s.TimerZnik.enabled = false;
  scores_.MoveListCursorToLastRow();
  scores_.SetGrid(ScoreTable());
  s.BoardReady = 1;
  s.KulkaAnim.visible = false;
  s.SelectedCell = 0;
  scores_.PokazListe();

  for (int i = 1; i <= kCellCount; ++i) s.BoardGrid[i] = BoardCell{};
  game.Uzup_Tab();
  game.SetScore(0);
  s.Punkty.caption = "0";
  s.PlacementChecks = 0;
  s.Level = 0;
  s.ColorCount = 7;
  game.SelectLevel(0, false);
  game.Nastepne();
  game.Nowe();
  s.PlacementChecks = 1;
  s.MainWindowEnabled = true;
  game.effects().MainWindowEnabledChanged(true);

  StoreTransaction saving(store_);
  ZapiszUsera(slot);
  scores_.StoreTable();
  saving.Commit();
  session_.NotifyViews();
}

}  // namespace orbelia
