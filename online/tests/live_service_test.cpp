// The game's client against the real score service, started in this test on a free loopback
// port: upload then fetch, a service that is down, one that accepts and never answers.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "curl_transport.h"
#include "game_session.h"
#include "online_scores.h"
#include "players.h"
#include "recording_effects.h"
#include "score_service.h"
#include "sqlite_score_store.h"
#include "user_store.h"

namespace orbelia {
namespace {

// A loopback socket that listens and never reads or answers: connections complete, replies never
// come. Closed with the object.
class SilentPeer {
 public:
  SilentPeer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 4);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~SilentPeer() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class LiveServiceTest : public ::testing::Test {
 protected:
  LiveServiceTest() : random(1), session(effects, random), players(session, store) {
    players.roster().FormCreate("PLK");
    online = std::make_unique<OnlineScores>(session.game(), players.scores(), players.roster(),
                                            store, transport);
    online->SetMachineId("1A2B3C4D");
    online->processMessages = [this] { ++pumps; };
    online->box = [this](const std::string& text, const std::string&, BoxButtons) {
      boxes.push_back(text);
      return false;
    };
    players.scores().PlugOnline(online.get());
  }
  ~LiveServiceTest() override {
    if (service) service->Stop();
    if (thread.joinable()) thread.join();
  }
  void StartService() {
    service =
        std::make_unique<scores::ScoreService>(serviceStore, [] { return int64_t{1'700'000'000}; });
    const int port = service->Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    thread = std::thread([this] { service->Run(); });
    online->SetServiceBase("http://127.0.0.1:" + std::to_string(port));
  }

  QuietEffects effects;
  Random random;
  GameSession session;
  UserStore store;
  Players players;
  CurlTransport transport;
  std::unique_ptr<OnlineScores> online;
  scores::SqliteScoreStore serviceStore{":memory:"};
  std::unique_ptr<scores::ScoreService> service;
  std::thread thread;
  std::vector<std::string> boxes;
  int pumps = 0;
};

TEST_F(LiveServiceTest, UploadThenFetchShowsTheNameWhole) {
  StartService();
  players.roster().EUserNameChange("Żaneta & Co=100%");
  session.game().state.LastScore = 1200;
  players.scores().Zapisz_Wynik();
  online->BtnSendScoreClick();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Wyniki Wysłane - Chcesz zobaczyć Top Liste?");

  session.game().SetScore(10);
  players.scores().BtnListClick(static_cast<int>(ListMode::Online));
  ASSERT_EQ(players.scores().mode(), ListMode::Online);
  EXPECT_EQ(players.scores().shownRow(1).name, "Żaneta & Co=100%");
  EXPECT_EQ(ParseScore(players.scores().shownRow(1).score), 1200);
  EXPECT_EQ(players.scores().shownRow(1).country, "pl");
  EXPECT_EQ(players.scores().onlineLabel(), "Liczba osób Online:  1");
  EXPECT_EQ(players.scores().shownRow(2).name, kNoResult);
}

TEST_F(LiveServiceTest, AServiceThatIsDownFallsBackToAll) {
  online->SetServiceBase("http://127.0.0.1:1");
  players.scores().BtnListClick(static_cast<int>(ListMode::Online));
  EXPECT_EQ(players.scores().mode(), ListMode::ALL);
  EXPECT_FALSE(online->busy());
}

TEST_F(LiveServiceTest, AServiceThatNeverAnswersFailsInTimeWhileEventsRun) {
  SilentPeer peer;
  transport.SetTimeouts(500, 800);
  online->SetServiceBase("http://127.0.0.1:" + std::to_string(peer.port()));
  EXPECT_FALSE(online->ScoreFromNet());
  EXPECT_GT(pumps, 10) << "the window's events ran while the request waited";
  EXPECT_FALSE(online->busy());
}

}  // namespace
}  // namespace orbelia
