// The score store in a PostgreSQL database. Several service processes may share one database:
// keep-best is a single statement, so concurrent uploads of one player never lose the best
// score, and the schema is created under an advisory lock on first use.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/score_store.h"

namespace orbelia::scores {

class PostgresScoreStore : public ScoreStore {
 public:
  // Connects with a libpq connection string ("host=... dbname=..." or a postgresql:// URI) and
  // creates the tables when they are missing; throws std::runtime_error when it cannot.
  // Requests of several threads run in parallel on up to `connections` connections.
  explicit PostgresScoreStore(const std::string& conninfo, int connections = 4);
  ~PostgresScoreStore() override;
  PostgresScoreStore(const PostgresScoreStore&) = delete;
  PostgresScoreStore& operator=(const PostgresScoreStore&) = delete;

  bool KeepBest(const ScoreEntry& entry) override;
  std::vector<ScoreEntry> TopList(int level, const std::string& country, int limit, int offset,
                                  bool withPhotos) override;
  std::string Photo(int level, const std::string& machine, const std::string& name) override;
  std::vector<std::string> CountryCodes() override;
  void SawMachine(const std::string& machine, int64_t unixSeconds) override;
  int MachinesSeenSince(int64_t unixSeconds) override;

 private:
  struct Connection;  // one libpq connection with our statements prepared
  class Lease;

  std::string conninfo_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<Connection>> idle_;
  int open_ = 0;
  int maxOpen_;
};

}  // namespace orbelia::scores
