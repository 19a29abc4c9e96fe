// libFuzzer entry for the world list the game reads from the score service: any answer, at a
// score above, inside and below its entries, is refused or fills the ten rows with UTF-8 text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/testing/recording_effects.h"
#include "online/http_transport.h"
#include "online/online_scores.h"
#include "players/players.h"
#include "players/user_store.h"
#include "session/game_session.h"
#include "text/utf8.h"

namespace {

using namespace orbelia;

class AnsweringTransport : public HttpTransport {
 public:
  HttpReply Get(const std::string&) override { return {true, 200, answer, ""}; }
  HttpReply PostForm(const std::string&, const std::string&) override { return {}; }
  std::string answer;
};

// The game with its players and the online list on a store in memory, made once: the list is
// filled again by every fetch.
struct Client {
  Client() : random(1), session(effects, random), players(session, store) {
    players.roster().FormCreate("PLK");
    online = std::make_unique<OnlineScores>(session, players.scores(), players.roster(), store,
                                            transport);
    online->SetMachineId("1A2B3C4D");
  }
  QuietEffects effects;
  Random random;
  GameSession session;
  UserStore store;
  Players players;
  AnsweringTransport transport;
  std::unique_ptr<OnlineScores> online;
};

[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "world list: %s: \"%s\"\n", what, text.c_str());
  std::abort();
}

void CheckText(const std::string& text) {
  if (ValidUtf8(text) != text) Fail("text that is not UTF-8", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Client* client = new Client;  // lives for the whole run, as the game's does
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (const auto answer = ParseWorldList(bytes)) {
    CheckText(answer->online);
    for (const std::string& entry : answer->entries) {
      CheckText(entry);
      for (int k = 1; k <= 6; ++k) CheckText(EntryField(entry, k));
    }
  }

  client->transport.answer = std::string(bytes);
  for (const int32_t score : {0, 5000, 9'999'999}) {
    client->session.game().SetScore(score);
    if (!client->online->ScoreFromNet()) continue;
    for (int r = 1; r <= 10; ++r) {
      const ScoreListRow& row = client->players.scores().shownRow(r);
      for (const std::string* text : {&row.rank, &row.name, &row.score, &row.country})
        CheckText(*text);
    }
  }
  return 0;
}
