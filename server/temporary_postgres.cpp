/*
 * Runs a private PostgreSQL cluster through the server's own command line programs. Start finds
 * them, makes the folder, runs initdb, picks a port and starts the server; CreateDatabase then
 * connects to it through libpqxx. Two members steer the clean-up: a non-empty folder_ means there
 * is something to delete, and a nonzero port_ that a server may be running. Stop deletes the logs
 * with the folder, so a failing step reads them first.
 */
#include "server/temporary_postgres.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pqxx/pqxx>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/bounded_run.h"

namespace fs = std::filesystem;

namespace orbelia::scores {

namespace {

constexpr const char* kUnprivilegedUser = "nobody";
constexpr const char* kSuperuser = "orbelia";
// No step of the cluster's life may take longer than this.
constexpr int kStepSeconds = 60;

bool HasServerPrograms(const fs::path& folder) {
  for (const char* program : {"initdb", "pg_ctl", "postgres"}) {
    if (access((folder / program).c_str(), X_OK) != 0) return false;
  }
  return true;
}

// A port nobody listens on right now; the server takes it a moment later.
int FreePort() {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  if (sock < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  // sin_port is still 0, so the kernel picks the port and getsockname tells which. If either call
  // fails the result is 0, which Start treats as a failed start.
  if (bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
  }
  close(sock);
  return port;
}

}  // namespace

TemporaryPostgres::~TemporaryPostgres() {
  Stop();
}

std::string TemporaryPostgres::FindBinaries() {
  if (const char* path = std::getenv("PATH")) {
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
      if (!folder.empty() && HasServerPrograms(folder)) return folder;
    }
  }
  // Debian keeps the server programs out of PATH, one folder per major version.
  std::vector<fs::path> versions;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
    if (HasServerPrograms(entry.path() / "bin")) versions.push_back(entry.path() / "bin");
  }
  if (versions.empty()) return {};
  // Compares versions as numbers: as text 9.6 would sort after 16, while atoi gives 9 and 16. The
  // number is the name of the folder above bin.
  std::sort(versions.begin(), versions.end(), [](const fs::path& a, const fs::path& b) {
    return std::atoi(a.parent_path().filename().c_str()) <
           std::atoi(b.parent_path().filename().c_str());
  });
  return versions.back().string();
}

bool TemporaryPostgres::Run(const std::string& program, const std::vector<std::string>& args) {
  BoundedCommand run;
  run.seconds = kStepSeconds;
  // The -- keeps runuser from taking the program's own options, such as -D, for its own.
  if (geteuid() == 0) run.command = {"runuser", "-u", kUnprivilegedUser, "--"};
  run.command.push_back(binaries_ + "/" + program);
  run.command.insert(run.command.end(), args.begin(), args.end());
  run.output = folder_ + "/setup.log";
  run.appendOutput = true;
  run.errorsToOutput = true;
  // The unprivileged user may not be able to enter the caller's folder; initdb needs to.
  run.folder = folder_;
  return RunBounded(run);
}

std::string TemporaryPostgres::LogTail() const {
  std::string text;
  for (const char* name : {"/setup.log", "/server.log"}) {
    std::ifstream in(folder_ + name);
    std::stringstream content;
    content << in.rdbuf();
    text += content.str();
  }
  // Keeps the last 2000 bytes. The server log comes second, so its end survives the cut.
  return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

std::string TemporaryPostgres::Start() {
  if (Running()) return {};
  binaries_ = FindBinaries();
  if (binaries_.empty()) return "the PostgreSQL server programs (initdb, pg_ctl) are not installed";
  std::string pattern = (fs::temp_directory_path() / "orbelia-pg-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return "cannot create a temporary folder";
  folder_ = pattern;
  // mkdtemp makes the folder accessible to its owner alone, so as root it must change hands before
  // initdb can enter it.
  if (geteuid() == 0) {
    const passwd* user = getpwnam(kUnprivilegedUser);
    if (user == nullptr || chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) {
      Stop();
      return std::string("cannot hand the cluster folder to the user ") + kUnprivilegedUser;
    }
  }
  const std::string data = folder_ + "/data";
  if (!Run("initdb", {"-D", data, "-A", "trust", "-U", kSuperuser, "-E", "UTF8", "--locale=C",
                      "--no-sync"})) {
    const std::string why = "initdb failed:\n" + LogTail();
    Stop();
    return why;
  }
  const int port = FreePort();
  // Durability does not matter for a cluster that is thrown away.
  const std::string options = "-p " + std::to_string(port) + " -k '" + folder_ +
                              "' -c listen_addresses=127.0.0.1 -c fsync=off"
                              " -c synchronous_commit=off -c full_page_writes=off";
  // -w waits until the server accepts connections. Its 30 s lie below kStepSeconds, so pg_ctl can
  // give up and report before the step itself is cut off.
  if (port == 0 || !Run("pg_ctl", {"-D", data, "-l", folder_ + "/server.log", "-w", "-t", "30",
                                   "-o", options, "start"})) {
    const std::string why = "the PostgreSQL server did not start:\n" + LogTail();
    port_ = -1;  // so that Stop also stops a server that came up late
    Stop();
    return why;
  }
  port_ = port;
  return {};
}

// May be called repeatedly; without a folder it does nothing. With port_ 0, as after a failed
// initdb, there is no server to stop. With -1 the start has failed and Running is false, but a
// server may still have come up.
void TemporaryPostgres::Stop() {
  if (folder_.empty()) return;
  const std::string data = folder_ + "/data";
  if (port_ != 0 && !Run("pg_ctl", {"-D", data, "-m", "immediate", "-w", "-t", "30", "stop"})) {
    // pg_ctl did not manage: end the server we started through the pid it wrote.
    std::ifstream pidFile(data + "/postmaster.pid");
    pid_t pid = 0;
    // The file's first line is the pid. Zero or a negative number would make kill signal a whole
    // process group, hence the check.
    if (pidFile >> pid && pid > 0) kill(pid, SIGKILL);
  }
  port_ = 0;
  std::error_code error;
  // The error_code overload reports a failure without throwing, which matters because the
  // destructor comes through here.
  fs::remove_all(folder_, error);
  folder_.clear();
}

std::string TemporaryPostgres::ConnInfo(const std::string& database) const {
  return "host=127.0.0.1 port=" + std::to_string(port_) + " user=" + kSuperuser +
         " dbname=" + database;
}

std::string TemporaryPostgres::CreateDatabase() {
  if (!Running()) throw std::runtime_error("the temporary PostgreSQL cluster is not running");
  const std::string name = "orbelia_" + std::to_string(++databases_);
  try {
    pqxx::connection admin(ConnInfo("postgres"));
    // PostgreSQL refuses CREATE DATABASE inside a transaction block, hence nontransaction. The
    // connection goes to the postgres database, which initdb creates, because a client has to
    // connect to one that exists.
    pqxx::nontransaction work(admin);
    work.exec("CREATE DATABASE " + work.quote_name(name));
  } catch (const pqxx::failure& error) {
    throw std::runtime_error(std::string("cannot create a database: ") + error.what());
  }
  return ConnInfo(name);
}

}  // namespace orbelia::scores
