// The game's client against the real score service, started in this test on a free loopback
// port: upload then fetch, a service that is down, one that accepts and never answers, and
// whoever answers with more than a list can hold.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/testing/recording_effects.h"
#include "online/curl_transport.h"
#include "online/online_scores.h"
#include "players/players.h"
#include "players/user_store.h"
#include "server/score_service.h"
#include "server/sqlite_score_store.h"
#include "session/game_session.h"

namespace orbelia {
namespace {

// A socket listening on a free loopback port; `port` receives the port.
int ListenOnLoopback(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  listen(fd, 4);
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  port = ntohs(a.sin_port);
  return fd;
}

// A loopback socket that listens and never reads or answers: connections complete, replies never
// come. Closed with the object.
class SilentPeer {
 public:
  SilentPeer() { fd_ = ListenOnLoopback(port_); }
  ~SilentPeer() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A loopback peer that answers one request with a 200 and `bodyBytes` bytes of world list lines,
// then closes; it gives up when the client stops reading. Every wait is bounded.
class FloodingPeer {
 public:
  explicit FloodingPeer(size_t bodyBytes) {
    fd_ = ListenOnLoopback(port_);
    thread_ = std::thread([this, bodyBytes] { Serve(bodyBytes); });
  }
  ~FloodingPeer() {
    if (thread_.joinable()) thread_.join();
    close(fd_);
  }
  int port() const { return port_; }
  // Whether the whole body went out; read after the client is done.
  bool SentAll() {
    if (thread_.joinable()) thread_.join();
    return sentAll_;
  }

 private:
  void Serve(size_t bodyBytes) {
    pollfd waiting{fd_, POLLIN, 0};
    if (poll(&waiting, 1, 5000) != 1) return;
    const int client = accept(fd_, nullptr, nullptr);
    if (client < 0) return;
    timeval limit{5, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    std::string line = "1,100,Ala,1990,pl,2026-01-01\r\n";
    std::string chunk;
    while (chunk.size() < 64 * 1024) chunk += line;
    bool ok = SendAll(client, "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n");
    for (size_t sent = 0; ok && sent < bodyBytes; sent += chunk.size()) {
      ok = SendAll(client, chunk.substr(0, std::min(chunk.size(), bodyBytes - sent)));
    }
    sentAll_ = ok;
    close(client);
  }
  static bool SendAll(int socket, const std::string& bytes) {
    for (size_t at = 0; at < bytes.size();) {
      const ssize_t put = send(socket, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
      if (put <= 0) return false;
      at += static_cast<size_t>(put);
    }
    return true;
  }

  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> sentAll_{false};
};

class LiveServiceTest : public ::testing::Test {
 protected:
  LiveServiceTest() : random(1), session(effects, random), players(session, store) {
    players.roster().FormCreate("PLK");
    online = std::make_unique<OnlineScores>(session, players.scores(), players.roster(), store,
                                            transport);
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

// The service takes ten uploads a minute from one sender; the player is told of the eleventh
// as of any upload that did not go through.
TEST_F(LiveServiceTest, AnUploadTheServiceRefusesAsTooManyIsAnUploadError) {
  StartService();
  session.game().state.LastScore = 1200;
  players.scores().Zapisz_Wynik();
  for (int i = 0; i < 11; ++i) online->BtnSendScoreClick();
  ASSERT_EQ(boxes.size(), 11u);
  EXPECT_EQ(boxes[9], "Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
  EXPECT_EQ(boxes[10], "Błąd podczas wysyłania wyniku - spróbuj ponownie później");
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

TEST(AnswerSizeTest, AnswersAreReadUpToTheBoundAndNoFurther) {
  constexpr size_t kBound = CurlTransport::kMaxAnswerBytes;
  const struct {
    const char* what;
    size_t bytes;
    bool read;
  } cases[] = {
      {"exactly the bound", kBound, true},
      {"one byte more", kBound + 1, false},
      // Far more than the sockets between the two can hold, so the peer notices that the
      // client stopped reading.
      {"32 MB", 32 * kBound, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FloodingPeer peer(c.bytes);
    CurlTransport transport;
    const HttpReply reply =
        transport.Get("http://127.0.0.1:" + std::to_string(peer.port()) + "/Score/getScore.php");
    EXPECT_EQ(reply.ok, c.read) << reply.error;
    EXPECT_EQ(reply.tooLarge, !c.read);
    EXPECT_LE(reply.body.size(), kBound);
    if (c.bytes > 16 * kBound) {
      EXPECT_FALSE(peer.SentAll()) << "the client read on";
    }
  }
}

// The peer sends well-formed lines, so only the bound makes the answer unreadable.
TEST_F(LiveServiceTest, AnAnswerLargerThanAListIsUnreadable) {
  FloodingPeer peer(32 * CurlTransport::kMaxAnswerBytes);
  online->SetServiceBase("http://127.0.0.1:" + std::to_string(peer.port()));
  EXPECT_FALSE(online->ScoreFromNet());
  EXPECT_EQ(players.scores().onlineLabel(), "Liczba osób Online:  ???");
  EXPECT_FALSE(online->busy());
}

}  // namespace
}  // namespace orbelia
