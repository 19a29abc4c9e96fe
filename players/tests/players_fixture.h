// A game session with the players subsystem on a store in memory (or a file), a fixed date and
// recorded questions: the whole of what the player window and the score list do, without Qt.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/testing/recording_effects.h"
#include "players/players.h"
#include "players/store_layout.h"
#include "players/user_store.h"
#include "session/game_session.h"

namespace orbelia {

class PlayersTest : public ::testing::Test {
 protected:
  PlayersTest() : random(7), session(effects, random) { Attach(); }

  // Players on the store (the program's start-up without the window).
  void Attach() {
    players = std::make_unique<Players>(session, *store);
    scores().today = [this] { return today; };
    scores().confirm = [this](const std::string& text) {
      questions.push_back(text);
      return answer;
    };
    session.StartUp();
  }

  ScoreList& scores() { return players->scores(); }
  PlayerRoster& roster() { return players->roster(); }
  SavedGames& games() { return players->games(); }
  GameState& state() { return session.game().state; }
  GameView& view() { return session.game().view; }

  StoreKey Key(int slot) { return *store->OpenKey(PlayerKey(slot), true); }
  StoreKey Program() { return *store->OpenKey(kProgramKey, true); }

  int Balls() {
    int n = 0;
    for (int i = 1; i <= kCellCount; ++i) n += state().BoardGrid[i].color > 0;
    return n;
  }
  // Records `score` for the current player as a finished game does.
  void Record(int score) {
    state().LastScore = score;
    scores().Zapisz_Wynik();
    scores().Kursor_Na_Wynik();
  }

  RecordingEffects effects;
  Random random;
  GameSession session;
  std::unique_ptr<UserStore> store = std::make_unique<UserStore>();
  std::unique_ptr<Players> players;
  std::string today = "22-12-2010";
  bool answer = true;
  std::vector<std::string> questions;
};

}  // namespace orbelia
