// The score store in one SQLite file. Safe to call from several threads: one connection, used
// under a lock; WAL and a busy timeout let a second process read while the service writes.
#pragma once

#include <mutex>
#include <string>

#include "server/score_store.h"

struct sqlite3;

namespace orbelia::scores {

class SqliteScoreStore : public ScoreStore {
 public:
  // Opens or creates the file (":memory:" for a private store); throws std::runtime_error when
  // it cannot.
  explicit SqliteScoreStore(const std::string& path);
  ~SqliteScoreStore() override;
  SqliteScoreStore(const SqliteScoreStore&) = delete;
  SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

  bool KeepBest(const ScoreEntry& entry) override;
  std::vector<ScoreEntry> TopList(int level, const std::string& country, int limit, int offset,
                                  bool withPhotos) override;
  std::string Photo(int level, const std::string& machine, const std::string& name) override;
  std::vector<std::string> CountryCodes() override;
  std::optional<uint64_t> ScoresVersion() override;
  void SawMachine(const std::string& machine, int64_t unixSeconds) override;
  int MachinesSeenSince(int64_t unixSeconds) override;

 private:
  void Exec(const char* sql);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  uint64_t scoresStored_ = 0;  // scores this connection changed
};

}  // namespace orbelia::scores
