// The service under clients that hold connections: slow senders, many connections from one
// address, oversized bodies, a second service on the same port. Every wait here is bounded.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/score_service.h"
#include "server/sqlite_score_store.h"

namespace orbelia::scores {
namespace {

using namespace std::chrono_literals;

// A connected socket from `from` (any 127.x.y.z address); -1 when it cannot connect.
int Connect(int port, const char* from = "127.0.0.1") {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  if (sock < 0) return -1;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  inet_pton(AF_INET, from, &local.sin_addr);
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_port = htons(static_cast<uint16_t>(port));
  remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      connect(sock, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
    close(sock);
    return -1;
  }
  return sock;
}

void Send(int sock, const std::string& text) {
  ASSERT_EQ(send(sock, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
}

// What the server sends until it closes the connection, `wait` passes or `enough` bytes came;
// `closed` tells whether it closed.
std::string Receive(int sock, std::chrono::milliseconds wait, bool* closed = nullptr,
                    size_t enough = std::string::npos) {
  std::string got;
  const auto end = std::chrono::steady_clock::now() + wait;
  if (closed != nullptr) *closed = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    pollfd ready{sock, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return got;
    char buffer[4096];
    const ssize_t n = recv(sock, buffer, sizeof buffer, 0);
    if (n <= 0) {
      if (closed != nullptr) *closed = true;
      return got;
    }
    got.append(buffer, static_cast<size_t>(n));
    if (got.size() >= enough) return got;
  }
}

class ConnectionLimitsTest : public ::testing::Test {
 protected:
  void Start(ServiceLimits limits = {}) {
    store_ = std::make_unique<SqliteScoreStore>(":memory:");
    service_ = std::make_unique<ScoreService>(*store_, ScoreService::Clock{}, limits);
    port_ = service_->Bind("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { service_->Run(); });
  }
  void TearDown() override {
    for (int sock : sockets_) close(sock);
    if (!service_) return;
    service_->Stop();
    if (thread_.joinable()) thread_.join();
  }
  int Open(const char* from = "127.0.0.1") {
    const int sock = Connect(port_, from);
    if (sock >= 0) sockets_.push_back(sock);
    return sock;
  }
  // The status of the score list as a normal client fetches it, answered within two seconds;
  // -1 without an answer.
  int ListStatus(const char* from = "127.0.0.1") {
    const int sock = Connect(port_, from);
    if (sock < 0) return -1;
    const std::string request = "GET /Score/getScore.php?level=0&m=ABCD HTTP/1.0\r\n\r\n";
    send(sock, request.data(), request.size(), MSG_NOSIGNAL);
    const std::string answer = Receive(sock, 2s);
    close(sock);
    return answer.rfind("HTTP/1.", 0) == 0 && answer.size() > 12 ? std::stoi(answer.substr(9, 3))
                                                                 : -1;
  }

  std::unique_ptr<ScoreStore> store_;
  std::unique_ptr<ScoreService> service_;
  std::thread thread_;
  int port_ = 0;
  std::vector<int> sockets_;
};

TEST_F(ConnectionLimitsTest, SlowClientsDoNotHoldOffOthers) {
  Start();
  // Twenty clients, each from an address of its own, start a request and send no more.
  for (int i = 0; i < 20; ++i) {
    const std::string from = "127.0.1." + std::to_string(i + 1);
    const int sock = Open(from.c_str());
    ASSERT_GE(sock, 0);
    Send(sock, "GET /Score/getScore.php?level=0 HTTP/1.1\r\nHost: x\r\n");
  }
  std::this_thread::sleep_for(100ms);  // let the server take them all up
  EXPECT_EQ(ListStatus(), 200);
}

TEST_F(ConnectionLimitsTest, ARequestMustArriveWholeWithinItsDeadline) {
  Start({.requestDeadline = 600ms});
  const int sock = Open();
  ASSERT_GE(sock, 0);
  // A byte every 100 ms keeps any per-read timeout happy, but not the deadline.
  const std::string request = "GET /Score/getScore.php?level=0 HTTP/1.1\r\nHost: x\r\n\r\n";
  bool closed = false;
  size_t sent = 0;
  const auto start = std::chrono::steady_clock::now();
  while (!closed && sent < request.size() - 1 && std::chrono::steady_clock::now() - start < 3s) {
    if (send(sock, &request[sent++], 1, MSG_NOSIGNAL) != 1) closed = true;
    Receive(sock, 100ms, &closed);
  }
  EXPECT_TRUE(closed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_EQ(ListStatus(), 200);
}

TEST_F(ConnectionLimitsTest, OneAddressHoldsABoundedNumberOfConnections) {
  Start({.connectionsPerAddress = 4});
  std::vector<int> held;
  for (int i = 0; i < 4; ++i) {
    held.push_back(Open("127.0.2.1"));
    ASSERT_GE(held.back(), 0);
  }
  // The fifth is closed at once; another address is served meanwhile.
  const int over = Open("127.0.2.1");
  ASSERT_GE(over, 0);
  bool closed = false;
  Receive(over, 2s, &closed);
  EXPECT_TRUE(closed);
  for (int sock : held) {
    Receive(sock, 10ms, &closed);
    EXPECT_FALSE(closed);
  }
  EXPECT_EQ(ListStatus("127.0.2.2"), 200);
  // A connection that ends gives its place back.
  Send(held[0], "GET /Score/getScore.php?level=0 HTTP/1.0\r\n\r\n");
  EXPECT_NE(Receive(held[0], 2s).find(" 200 "), std::string::npos);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(ListStatus("127.0.2.1"), 200);
}

TEST_F(ConnectionLimitsTest, ABodyOverTheLimitIsRefusedFromItsLengthAlone) {
  Start();
  for (const char* type :
       {"application/x-www-form-urlencoded", "multipart/form-data; boundary=b"}) {
    const int sock = Open();
    ASSERT_GE(sock, 0);
    Send(sock, std::string("POST /Score/setScore.php HTTP/1.1\r\nHost: x\r\nContent-Type: ") +
                   type + "\r\nContent-Length: " + std::to_string(kMaxBodyBytes + 1) + "\r\n\r\n");
    // No body is sent: the answer cannot wait for it.
    EXPECT_EQ(Receive(sock, 2s).substr(0, 12), "HTTP/1.1 413") << type;
  }
  EXPECT_EQ(ListStatus(), 200);
}

TEST_F(ConnectionLimitsTest, AClientThatAsksBeforeSendingItsBodyIsToldToGoOn) {
  Start();
  const int sock = Open();
  ASSERT_GE(sock, 0);
  const std::string body = "mac=ABCD";
  Send(sock,
       "POST /Score/setScore.php HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
       "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n");
  EXPECT_EQ(Receive(sock, 2s, nullptr, 25), "HTTP/1.1 100 Continue\r\n\r\n");
  Send(sock, body);
  EXPECT_EQ(Receive(sock, 2s, nullptr, 12).substr(0, 12), "HTTP/1.1 400");  // no record in it
}

TEST_F(ConnectionLimitsTest, TheListenQueueTakesManyConnectionsAtOnce) {
  store_ = std::make_unique<SqliteScoreStore>(":memory:");
  service_ = std::make_unique<ScoreService>(*store_);
  port_ = service_->Bind("127.0.0.1", 0);
  ASSERT_GT(port_, 0);
  // Not serving yet: every connection waits in the kernel's queue, which must hold a burst.
  constexpr int kBurst = 100;
  std::vector<pollfd> pending;
  for (int i = 0; i < kBurst; ++i) {
    const int sock = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(sock, 0);
    sockets_.push_back(sock);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(port_));
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(sock, reinterpret_cast<sockaddr*>(&remote), sizeof remote);
    pending.push_back({sock, POLLOUT, 0});
  }
  int connected = 0;
  const auto end = std::chrono::steady_clock::now() + 500ms;
  while (connected < kBurst && std::chrono::steady_clock::now() < end) {
    poll(pending.data(), pending.size(), 50);
    connected = 0;
    for (const pollfd& p : pending) {
      int error = 0;
      socklen_t size = sizeof error;
      getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &error, &size);
      if ((p.revents & POLLOUT) != 0 && error == 0) ++connected;
    }
  }
  EXPECT_EQ(connected, kBurst);
}

TEST_F(ConnectionLimitsTest, ASecondServiceOnTheSamePortFailsToStart) {
  Start();
  SqliteScoreStore other(":memory:");
  ScoreService second(other);
  EXPECT_EQ(second.Bind("127.0.0.1", port_), -1);
  EXPECT_NE(second.BindError().find("in use"), std::string::npos) << second.BindError();

  // The program says so and exits with an error; timeout(1) bounds a program that serves anyway.
  const auto db = std::filesystem::temp_directory_path() /
                  ("orbelia-scores-twice-" + std::to_string(getpid()) + ".sqlite");
  const std::string command = "timeout 5 " + std::string(ORBELIA_SCORES) + " --db " + db.string() +
                              " --listen 127.0.0.1:" + std::to_string(port_) + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  const int status = pclose(pipe);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  EXPECT_NE(out.find("address in use"), std::string::npos) << out;
}

}  // namespace
}  // namespace orbelia::scores
