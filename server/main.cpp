// orbelia-scores: the online score service of the game.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "server/postgres_score_store.h"
#include "server/score_service.h"
#include "server/sqlite_score_store.h"

namespace {

constexpr const char* kUsage =
    "Usage: orbelia-scores [OPTION]...\n"
    "Serve the Orbelia world score list over HTTP.\n"
    "\n"
    "  --db FILE             SQLite file of the scores (default: scores.sqlite in\n"
    "                        $STATE_DIRECTORY, else in $XDG_DATA_HOME/orbelia-scores, else in\n"
    "                        the current folder)\n"
    "  --postgres CONNINFO   keep the scores in PostgreSQL instead (a libpq connection\n"
    "                        string or postgresql:// URI); several services may share it\n"
    "  --listen HOST:PORT    address to listen on (default: 127.0.0.1:8642);\n"
    "                        port 0 takes any free port\n"
    "  --uploads-per-minute N  uploads each client address and each machine may send\n"
    "                        in a minute before the rest are refused (default: 10;\n"
    "                        0: no limit)\n"
    "  --help                display this help and exit\n"
    "\n"
    "Without these options the environment variables ORBELIA_SCORES_LISTEN,\n"
    "ORBELIA_SCORES_DB, ORBELIA_SCORES_POSTGRES and ORBELIA_SCORES_UPLOADS_PER_MINUTE give\n"
    "the same settings (the system service reads them from its configuration file).\n"
    "\n"
    "Prints \"listening on HOST:PORT\" once it serves; stops on SIGTERM or SIGINT.\n";

// An environment variable's value; empty when unset.
std::string Environment(const char* name) {
  // A string cannot be built from the null pointer of an unset variable. Unset and empty become
  // the same, and callers treat both as not given.
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string DefaultDatabase() {
  // systemd names the service's state folder here (StateDirectory=).
  if (const std::string state = Environment("STATE_DIRECTORY"); !state.empty()) {
    // systemd separates several folders with colons, and the first is taken:
    // "/var/lib/a:/var/lib/b" gives /var/lib/a/scores.sqlite.
    return (std::filesystem::path(state.substr(0, state.find(':'))) / "scores.sqlite").string();
  }
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data == nullptr || *data == '\0') return "scores.sqlite";
  const std::filesystem::path folder = std::filesystem::path(data) / "orbelia-scores";
  // With an error code the call does not throw for a folder it cannot make; main calls this
  // outside its try block.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return (folder / "scores.sqlite").string();
}

// Never returns, so the code after a failed check can rely on the value being good.
[[noreturn]] void UsageError(const std::string& message) {
  std::cerr << "orbelia-scores: " << message << "\n"
            << "Try 'orbelia-scores --help' for more information.\n";
  std::exit(2);
}

// "HOST:PORT" with a port of 0..65535.
bool SplitAddress(const std::string& address, std::string& host, int& port) {
  // The last colon splits, so a host may contain colons itself: "::1:8642" gives "::1" and 8642.
  const size_t colon = address.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const std::string digits = address.substr(colon + 1);
  // At most five characters, digits only, so stoi can neither throw nor overflow. 99999 gets
  // through here and is refused by the final comparison.
  if (digits.empty() || digits.size() > 5 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  port = std::stoi(digits);
  host = address.substr(0, colon);
  return port <= 65535;
}

}  // namespace

// Settles the settings first, then blocks the stop signals, opens the store, binds the address and
// serves until stopped. Exits with 2 for wrong usage, 1 when the store or the address fails, and 0
// after a stop.
int main(int argc, char** argv) {
  std::string database;
  std::string postgres;
  std::string listen;
  std::string uploadsPerMinute;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool hasValue = false;
    // Splits at the first "=", so the value may hold more of them: "--postgres=host=db user=me"
    // gives "host=db user=me".
    if (const size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != arg.npos) {
      value = arg.substr(equals + 1);
      arg.resize(equals);
      hasValue = true;
    }
    // "--help=x" is not taken as help and ends as an unrecognized option.
    if (arg == "--help" && !hasValue) {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--db" || arg == "--postgres" || arg == "--listen" ||
        arg == "--uploads-per-minute") {
      if (!hasValue) {
        if (i + 1 >= argc) UsageError("option '" + arg + "' requires an argument");
        value = argv[++i];
      }
      // An empty string stands for "not given" further down, so an empty value would silently fall
      // back to the environment or the default.
      if (value.empty()) UsageError("option '" + arg + "' needs a non-empty value");
      (arg == "--db"         ? database
       : arg == "--postgres" ? postgres
       : arg == "--listen"   ? listen
                             : uploadsPerMinute) = value;
      continue;
    }
    // Prints argv[i] because `arg` may have been cut at its "=".
    UsageError("unrecognized option '" + std::string(argv[i]) + "'");
  }
  // The command line wins; what it leaves open comes from the environment, so a service's
  // configuration file sets the store and the address without editing its command.
  if (listen.empty()) listen = Environment("ORBELIA_SCORES_LISTEN");
  if (listen.empty()) listen = "127.0.0.1:8642";
  if (uploadsPerMinute.empty()) uploadsPerMinute = Environment("ORBELIA_SCORES_UPLOADS_PER_MINUTE");
  orbelia::scores::ServiceLimits limits;
  if (!uploadsPerMinute.empty()) {
    // Six digits at most, so stoi cannot overflow. The check covers the environment's value as
    // well as the option's.
    if (uploadsPerMinute.size() > 6 ||
        uploadsPerMinute.find_first_not_of("0123456789") != std::string::npos) {
      UsageError("invalid number of uploads per minute '" + uploadsPerMinute + "'");
    }
    limits.uploadsPerMinute = std::stoi(uploadsPerMinute);
  }
  // The environment is asked only when the command line names no store, so --db does not clash
  // with a configured ORBELIA_SCORES_POSTGRES.
  if (database.empty() && postgres.empty()) {
    database = Environment("ORBELIA_SCORES_DB");
    postgres = Environment("ORBELIA_SCORES_POSTGRES");
    if (!database.empty() && !postgres.empty()) {
      UsageError("ORBELIA_SCORES_DB and ORBELIA_SCORES_POSTGRES are mutually exclusive");
    }
  }
  std::string host;
  int port = 0;
  if (!SplitAddress(listen, host, port)) UsageError("invalid address '" + listen + "'");
  // Only the two options can meet here; a pair from the environment was refused above.
  if (!database.empty() && !postgres.empty()) {
    UsageError("options '--db' and '--postgres' are mutually exclusive");
  }
  if (database.empty() && postgres.empty()) database = DefaultDatabase();

  // The signals go to a thread of their own, which stops the server; the serving threads, all
  // started after this, inherit the blocked mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // sigwait needs the signals blocked in each thread, or one of them could take SIGTERM by its
  // default action and end the process at once.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    // Declared before the service, which holds on to it, so it is destroyed after it.
    std::unique_ptr<orbelia::scores::ScoreStore> store;
    if (postgres.empty()) {
      store = std::make_unique<orbelia::scores::SqliteScoreStore>(database);
    } else {
      store = std::make_unique<orbelia::scores::PostgresScoreStore>(postgres);
    }
    orbelia::scores::ScoreService service(*store, {}, limits);
    // Returns the port really bound, which differs from `port` when that is 0; the line printed
    // below shows it.
    const int bound = service.Bind(host, port);
    if (bound < 0) {
      std::cerr << "orbelia-scores: cannot listen on " << listen << ": " << service.BindError()
                << "\n";
      return 1;
    }
    // Started only once binding has succeeded: an early return with an unjoined thread would
    // terminate the program.
    std::thread watcher([&] {
      int signal = 0;
      sigwait(&stopSignals, &signal);
      service.Stop();
    });
    // endl flushes, so a program that waits for this line through a pipe gets it at once.
    std::cout << "listening on " << host << ":" << bound << std::endl;
    // Blocks until Stop. If a signal already woke the watcher, the SIGTERM sent afterwards just
    // stays pending, since it is blocked.
    service.Run();
    // Run also ends when the server fails; wake the watcher so it can be joined.
    kill(getpid(), SIGTERM);
    watcher.join();
  } catch (const std::exception& error) {
    std::cerr << "orbelia-scores: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
