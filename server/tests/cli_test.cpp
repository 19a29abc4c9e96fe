// The program itself: options, the bound port it reports, stopping on a signal.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/postgres_score_store.h"
#include "server/tests/store_kinds.h"
#include "server/tests/upload_text.h"

namespace {

// exitCode stays -1 when the shell could not be started or was ended by a signal, so it matches
// neither 0 nor 2, the codes the tests expect.
struct Finished {
  int exitCode = -1;
  std::string out;
};

// Runs the program to its end with the given arguments (a shell line) and environment variables
// ("NAME=value ..."); output of both streams. A program that serves instead is stopped at 10 s.
Finished RunToEnd(const std::string& args, const std::string& variables = "") {
  Finished result;
  // timeout exits with 124 when it had to stop the program, so a case that serves by mistake fails
  // the exit code check instead of hanging. The shell splits args, which is how "--listen nowhere"
  // becomes two arguments.
  const std::string line =
      "env " + variables + " timeout 10 " + ORBELIA_SCORES + " " + args + " 2>&1 </dev/null";
  FILE* pipe = popen(line.c_str(), "r");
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

  // Covers missing values, values out of range and two stores at once, with both spellings,
  // "--name value" and "--name=value". Port 70000 is above the highest port, 65535.
  for (const char* wrong :
       {"--bogus", "--db", "--listen nowhere", "--listen 127.0.0.1:70000", "extra", "--postgres",
        "--postgres=", "--db a.sqlite --postgres dbname=x", "--postgres dbname=x --db=a.sqlite",
        "--uploads-per-minute", "--uploads-per-minute=x", "--uploads-per-minute -1",
        "--uploads-per-minute=1234567"}) {
    const auto run = RunToEnd(wrong);
    EXPECT_EQ(run.exitCode, 2) << wrong;
    EXPECT_NE(run.out.find("orbelia-scores: "), std::string::npos) << wrong;
  }
}

using Variables = std::vector<std::pair<std::string, std::string>>;

// Starts the program with the arguments and, on top of this environment, the variables; reads
// its port, fetches the list once, runs `alsoCheck` and stops it with SIGTERM.
void ServeOnceAndStop(const std::vector<std::string>& args, const Variables& variables = {},
                      const std::function<void(httplib::Client&)>& alsoCheck = {}) {
  // The ASSERT macros return from the function they stand in, so it must return void; the calling
  // test goes on after a failure here.
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    // Set after the fork, so the variables reach only the program and not the tests that follow.
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(ORBELIA_SCORES)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(ORBELIA_SCORES, argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and the unflushed buffers
    // copied from the test process; the parent then finds the pipe closed with no port line.
    _exit(127);
  }
  // Without this the parent would itself hold the pipe open, and read would never report the end
  // if the program died early.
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
  // The body expected below is that of a store without scores, so callers must pass a fresh one,
  // and alsoCheck may upload only after this request.
  const auto res = client.Get("/Score/getScore.php?level=0&m=ABCD");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "1\r\n");
  if (alsoCheck) alsoCheck(client);

  kill(child, SIGTERM);
  int status = 0;
  pid_t done = 0;
  // 500 polls with 10 ms between them give about 5 s. waitpid returns 0 while the program still
  // runs.
  for (int i = 0; i < 500 && done == 0; ++i) {
    done = waitpid(child, &status, WNOHANG);
    if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (done == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "no exit within 5 s of SIGTERM";
  } else {
    // Dying from the default action of SIGTERM does not pass: the program must handle the signal
    // and exit with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

TEST(ScoresProgram, ReportsItsPortServesAndStopsOnSigterm) {
  const auto db = std::filesystem::temp_directory_path() /
                  ("orbelia-scores-cli-" + std::to_string(getpid()) + ".sqlite");
  ServeOnceAndStop({"--db", db.string(), "--listen=127.0.0.1:0"});
  EXPECT_TRUE(std::filesystem::exists(db));
  // The -wal and -shm files are SQLite's companions in WAL mode; remove does not mind one that is
  // already gone.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
}

TEST(ScoresProgram, TheUploadLimitIsASettingOfTheCommandLineOrTheEnvironment) {
  const auto db = std::filesystem::temp_directory_path() /
                  ("orbelia-scores-uploads-" + std::to_string(getpid()) + ".sqlite");
  const struct {
    const char* what;
    std::vector<std::string> args;
    Variables variables;
    int allowed;
  } cases[] = {
      {"by default ten", {}, {}, 10},
      {"two on the command line",
       {"--uploads-per-minute", "2"},
       {{"ORBELIA_SCORES_UPLOADS_PER_MINUTE", "5"}},
       2},
      {"one from the environment", {}, {{"ORBELIA_SCORES_UPLOADS_PER_MINUTE", "1"}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"--db", db.string(), "--listen=127.0.0.1:0"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ServeOnceAndStop(args, c.variables, [&](httplib::Client& client) {
      // Sends one upload more than allowed: with a limit of 2 the statuses are 200, 200, 429.
      for (int i = 0; i <= c.allowed; ++i) {
        const auto res = client.Post("/Score/setScore.php",
                                     orbelia::scores::testing::FormOf({.score = 100 + i}, "M"),
                                     "application/x-www-form-urlencoded");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, i < c.allowed ? 200 : 429) << i;
      }
    });
    // The file now holds the uploaded scores, and the next case expects an empty list again.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
  }
}

// The system service gives its settings as environment variables from a configuration file;
// options on the command line still win, and a state folder from systemd holds the default file.
TEST(ScoresProgram, TakesWhatTheCommandLineLeavesOpenFromTheEnvironment) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("orbelia-scores-env-" + std::to_string(getpid()));
  const std::string fromEnvironment = (folder / "environment.sqlite").string();
  const std::string fromCommandLine = (folder / "command-line.sqlite").string();
  const std::string inState = (folder / "state" / "scores.sqlite").string();
  // A setting that must lose is chosen to be noticed if used: "nowhere" as the listen address ends
  // the program with 2, as the end of this test checks.
  const struct {
    const char* what;
    std::vector<std::string> args;
    Variables variables;
    std::string createdFile;
  } cases[] = {
      {"all from the environment",
       {},
       {{"ORBELIA_SCORES_LISTEN", "127.0.0.1:0"}, {"ORBELIA_SCORES_DB", fromEnvironment}},
       fromEnvironment},
      {"the command line wins",
       {"--db", fromCommandLine, "--listen", "127.0.0.1:0"},
       {{"ORBELIA_SCORES_LISTEN", "nowhere"}, {"ORBELIA_SCORES_DB", fromEnvironment}},
       fromCommandLine},
      {"a store on the command line leaves the environment's other store out",
       {"--db", fromCommandLine},
       {{"ORBELIA_SCORES_LISTEN", "127.0.0.1:0"}, {"ORBELIA_SCORES_POSTGRES", "dbname=none"}},
       fromCommandLine},
      {"no store named: the state folder's file",
       {"--listen=127.0.0.1:0"},
       {{"STATE_DIRECTORY", (folder / "state").string()}, {"XDG_DATA_HOME", folder.string()}},
       inState},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A file left by the previous case could let the check of createdFile pass without the program
    // having made it.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "state");
    ServeOnceAndStop(c.args, c.variables);
    EXPECT_TRUE(std::filesystem::exists(c.createdFile));
  }
  std::filesystem::remove_all(folder);

  // Two stores that both come from the environment conflict, whereas in the cases above a store on
  // the command line leaves out the environment's.
  for (const char* wrong : {"ORBELIA_SCORES_DB=a.sqlite ORBELIA_SCORES_POSTGRES=dbname=x",
                            "ORBELIA_SCORES_LISTEN=nowhere"}) {
    const auto run = RunToEnd("", wrong);
    EXPECT_EQ(run.exitCode, 2) << wrong;
    EXPECT_NE(run.out.find("orbelia-scores: "), std::string::npos) << wrong;
  }
}

TEST(PostgresStoreProgram, ServesFromTheDatabaseItIsGiven) {
  std::string whyNot;
  const std::string conninfo = orbelia::scores::testing::NewPostgresDatabase(whyNot);
  if (conninfo.empty()) GTEST_SKIP() << whyNot;
  ServeOnceAndStop({"--postgres", conninfo, "--listen=127.0.0.1:0"});
  // The program created the tables and noted the machine in them.
  orbelia::scores::PostgresScoreStore store(conninfo);
  // Time 0 takes in every machine noted; the one expected is ABCD, from the list request in
  // ServeOnceAndStop.
  EXPECT_EQ(store.MachinesSeenSince(0), 1);
}

}  // namespace
