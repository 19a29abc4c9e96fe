// The program itself: options, the bound port it reports, stopping on a signal.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "postgres_score_store.h"
#include "store_kinds.h"

namespace {

struct Finished {
  int exitCode = -1;
  std::string out;
};

// Runs the program to its end with the given arguments (a shell line); output of both streams.
Finished RunToEnd(const std::string& args) {
  Finished result;
  FILE* pipe = popen((std::string(ORBELIA_SCORES) + " " + args + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) result.out += buffer;
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

TEST(ScoresProgram, HelpAndWrongOptions) {
  const auto help = RunToEnd("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("Usage: orbelia-scores"), std::string::npos);
  EXPECT_NE(help.out.find("--listen HOST:PORT"), std::string::npos);
  EXPECT_NE(help.out.find("--postgres CONNINFO"), std::string::npos);

  for (const char* wrong :
       {"--bogus", "--db", "--listen nowhere", "--listen 127.0.0.1:70000", "extra", "--postgres",
        "--postgres=", "--db a.sqlite --postgres dbname=x", "--postgres dbname=x --db=a.sqlite"}) {
    const auto run = RunToEnd(wrong);
    EXPECT_EQ(run.exitCode, 2) << wrong;
    EXPECT_NE(run.out.find("orbelia-scores: "), std::string::npos) << wrong;
  }
}

// Starts the program on the given store options, reads its port, fetches the list once and
// stops it with SIGTERM.
void ServeOnceAndStop(const char* storeOption, const std::string& storeValue) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(ORBELIA_SCORES, ORBELIA_SCORES, storeOption, storeValue.c_str(), "--listen=127.0.0.1:0",
          nullptr);
    _exit(127);
  }
  close(out[1]);
  // The first line names the port; a bounded wait in case the program hangs before it.
  std::string line;
  char c = 0;
  fd_set ready;
  timeval timeout{10, 0};
  FD_ZERO(&ready);
  FD_SET(out[0], &ready);
  if (select(out[0] + 1, &ready, nullptr, nullptr, &timeout) > 0) {
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  }
  close(out[0]);
  const std::string prefix = "listening on 127.0.0.1:";
  ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
  const int port = std::stoi(line.substr(prefix.size()));

  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(5);
  const auto res = client.Get("/Score/getScore.php?level=0&m=ABCD");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "1\r\n");

  kill(child, SIGTERM);
  int status = 0;
  pid_t done = 0;
  for (int i = 0; i < 500 && done == 0; ++i) {
    done = waitpid(child, &status, WNOHANG);
    if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (done == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "no exit within 5 s of SIGTERM";
  } else {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

TEST(ScoresProgram, ReportsItsPortServesAndStopsOnSigterm) {
  const auto db = std::filesystem::temp_directory_path() /
                  ("orbelia-scores-cli-" + std::to_string(getpid()) + ".sqlite");
  ServeOnceAndStop("--db", db.string());
  EXPECT_TRUE(std::filesystem::exists(db));
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
}

TEST(PostgresStoreProgram, ServesFromTheDatabaseItIsGiven) {
  std::string whyNot;
  const std::string conninfo = orbelia::scores::testing::NewPostgresDatabase(whyNot);
  if (conninfo.empty()) GTEST_SKIP() << whyNot;
  ServeOnceAndStop("--postgres", conninfo);
  // The program created the tables and noted the machine in them.
  orbelia::scores::PostgresScoreStore store(conninfo);
  EXPECT_EQ(store.MachinesSeenSince(0), 1);
}

}  // namespace
