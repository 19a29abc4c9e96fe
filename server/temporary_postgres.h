// A throwaway PostgreSQL cluster for tests and the load driver: initdb with trust
// authentication in a fresh temporary folder, a server on 127.0.0.1 at a free port and a
// socket in that folder, and everything removed again on Stop or destruction. PostgreSQL will
// not run as root, so as root the server runs as the user "nobody", which owns the folder.
#pragma once

#include <string>
#include <vector>

namespace orbelia::scores {

class TemporaryPostgres {
 public:
  TemporaryPostgres() = default;
  ~TemporaryPostgres();
  TemporaryPostgres(const TemporaryPostgres&) = delete;
  TemporaryPostgres& operator=(const TemporaryPostgres&) = delete;

  // The folder of initdb, pg_ctl and postgres (PATH first, then the Debian layout), or empty.
  static std::string FindBinaries();

  // Creates and starts the cluster; every step is bounded in time. Returns an empty text on
  // success, else why it failed (and leaves nothing behind).
  std::string Start();
  void Stop();
  bool Running() const { return port_ > 0; }

  // A new, empty database; returns its connection string. Throws std::runtime_error.
  std::string CreateDatabase();
  std::string ConnInfo(const std::string& database) const;

 private:
  // Runs a program of the cluster, as the cluster's user, with its output in the setup log.
  bool Run(const std::string& program, const std::vector<std::string>& args);
  std::string LogTail() const;

  std::string binaries_;
  std::string folder_;
  int port_ = 0;
  int databases_ = 0;
};

}  // namespace orbelia::scores
