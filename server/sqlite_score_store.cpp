/*
 * Answers each store call with one prepared SQL statement on a single SQLite connection. The
 * constructor opens the file, sets the connection up and creates the tables and indexes that are
 * missing. After that each call locks the mutex, prepares a Statement, binds its values, steps it
 * and copies the columns out before the statement is finalized. A failure to prepare, bind or step
 * surfaces as std::runtime_error, from reads as well as writes. The mutex guards the connection
 * and the counter behind ScoresVersion.
 */
#include "server/sqlite_score_store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace orbelia::scores {

namespace {

// A prepared statement that finalizes itself; every value goes in through a bound parameter.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail();
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the call. An
  // empty string goes in as '' and not as NULL, which the NOT NULL columns would refuse.
  void Bind(int index, const std::string& text) {
    Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
  }
  void Bind(int index, int64_t value) { Check(sqlite3_bind_int64(stmt_, index, value)); }
  // An empty photo must go in as NULL: TopList tests typeof(photo) = 'blob', and a zero-length
  // blob would count as a photo.
  void BindBlobOrNull(int index, const std::string& bytes) {
    if (bytes.empty()) {
      Check(sqlite3_bind_null(stmt_, index));
    } else {
      Check(sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT));
    }
  }

  // True while a row is there to read.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail();
    return false;
  }

  // Reads text and blobs alike; NULL and a zero-length blob both become an empty string. The
  // pointer is fetched before the length because fetching may convert the value and change its
  // size.
  std::string Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string();
  }
  int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) Fail();
  }
  // sqlite3_errmsg describes the connection's latest call, so this must run right after the one
  // that failed, with the store's lock still held.
  [[noreturn]] void Fail() { throw std::runtime_error(sqlite3_errmsg(db_)); }

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

SqliteScoreStore::SqliteScoreStore(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails, and the message lives in it, so the
    // text is copied before the close.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + path + ": " + message);
  }
  sqlite3_busy_timeout(db_, 5000);
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
  // KeepBest names this primary key in its ON CONFLICT clause, so the two must change together.
  // TopList sorts by the table's implicit rowid last. A table that exists is left as it is: a
  // column added here does not reach older files.
  Exec(
      "CREATE TABLE IF NOT EXISTS scores ("
      " machine TEXT NOT NULL, name TEXT NOT NULL, level INTEGER NOT NULL,"
      " score INTEGER NOT NULL, year TEXT NOT NULL, country_code TEXT NOT NULL,"
      " country_name TEXT NOT NULL, day TEXT NOT NULL, photo BLOB,"
      " PRIMARY KEY (machine, name, level))");
  Exec("CREATE INDEX IF NOT EXISTS scores_by_level ON scores (level, score DESC, day)");
  Exec(
      "CREATE INDEX IF NOT EXISTS scores_by_country ON scores"
      " (level, country_code, score DESC, day)");
  Exec(
      "CREATE TABLE IF NOT EXISTS machines ("
      " machine TEXT PRIMARY KEY, last_seen INTEGER NOT NULL)");
  Exec("CREATE INDEX IF NOT EXISTS machines_by_time ON machines (last_seen)");
}

SqliteScoreStore::~SqliteScoreStore() {
  sqlite3_close(db_);
}

void SqliteScoreStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

bool SqliteScoreStore::KeepBest(const ScoreEntry& e) {
  // Declared before the statement and so released after it: the statement is finalized while the
  // lock is still held. The other calls keep the same order.
  std::lock_guard lock(mutex_);
  // A better score replaces the whole entry, its photo and date included.
  Statement insert(db_,
                   "INSERT INTO scores (machine, name, level, score, year, country_code,"
                   " country_name, day, photo) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"
                   " ON CONFLICT (machine, name, level) DO UPDATE SET"
                   " score = excluded.score, year = excluded.year,"
                   " country_code = excluded.country_code, country_name = excluded.country_name,"
                   " day = excluded.day, photo = excluded.photo"
                   " WHERE excluded.score > scores.score");
  insert.Bind(1, e.machine);
  insert.Bind(2, e.name);
  insert.Bind(3, int64_t{e.level});
  insert.Bind(4, int64_t{e.score});
  insert.Bind(5, e.year);
  insert.Bind(6, e.countryCode);
  insert.Bind(7, e.countryName);
  insert.Bind(8, e.date);
  insert.BindBlobOrNull(9, e.photo);
  insert.Step();
  // A score that is not higher leaves the row alone and counts as no change: with 500 stored,
  // another 500 gives 0 and false, 501 gives 1 and true. A first entry also gives 1.
  const bool stored = sqlite3_changes(db_) > 0;
  if (stored) ++scoresStored_;
  return stored;
}

std::vector<ScoreEntry> SqliteScoreStore::TopList(int level, const std::string& country, int limit,
                                                  int offset, bool withPhotos) {
  std::lock_guard lock(mutex_);
  // typeof() tells whether a photo is there without reading it from its overflow pages.
  Statement select(db_,
                   "SELECT machine, name, score, year, country_code, country_name, day,"
                   " CASE WHEN ?5 THEN photo END, typeof(photo) = 'blob' FROM scores"
                   " WHERE level = ?1 AND (?2 = '' OR country_code = ?2)"
                   " ORDER BY score DESC, day, rowid LIMIT ?3 OFFSET ?4");
  select.Bind(1, int64_t{level});
  select.Bind(2, country);
  select.Bind(3, int64_t{limit});
  select.Bind(4, int64_t{offset});
  // With 0 the CASE has no branch to take and yields NULL, so Text(7) is empty while column 8
  // still tells whether a photo exists.
  select.Bind(5, int64_t{withPhotos ? 1 : 0});
  std::vector<ScoreEntry> list;
  while (select.Step()) {
    ScoreEntry e;
    e.machine = select.Text(0);
    e.name = select.Text(1);
    e.level = level;
    e.score = static_cast<int32_t>(select.Int(2));
    e.year = select.Text(3);
    e.countryCode = select.Text(4);
    e.countryName = select.Text(5);
    e.date = select.Text(6);
    e.photo = select.Text(7);
    e.hasPhoto = select.Int(8) != 0;
    list.push_back(std::move(e));
  }
  return list;
}

std::string SqliteScoreStore::Photo(int level, const std::string& machine,
                                    const std::string& name) {
  std::lock_guard lock(mutex_);
  Statement select(db_, "SELECT photo FROM scores WHERE machine = ?1 AND name = ?2 AND level = ?3");
  select.Bind(1, machine);
  select.Bind(2, name);
  select.Bind(3, int64_t{level});
  return select.Step() ? select.Text(0) : std::string();
}

std::vector<std::string> SqliteScoreStore::CountryCodes() {
  std::lock_guard lock(mutex_);
  Statement select(db_,
                   "SELECT DISTINCT country_code FROM scores"
                   " WHERE country_code <> '' ORDER BY country_code");
  std::vector<std::string> list;
  while (select.Step()) list.push_back(select.Text(0));
  return list;
}

std::optional<uint64_t> SqliteScoreStore::ScoresVersion() {
  std::lock_guard lock(mutex_);
  // data_version moves when another connection (another process on the same file) commits;
  // this connection's own changes are counted here.
  Statement version(db_, "PRAGMA data_version");
  version.Step();
  // Another process's commit moves the upper half, a score stored here the lower: data_version 2
  // with 3 stored scores gives 8589934595, and 12884901891 once data_version is 3. The numbers
  // compare only within one connection, as data_version does.
  return (static_cast<uint64_t>(version.Int(0)) << 32) + scoresStored_;
}

void SqliteScoreStore::SawMachine(const std::string& machine, int64_t unixSeconds) {
  std::lock_guard lock(mutex_);
  // Calls from several threads can arrive out of order, so the later time wins: 200 stored and 150
  // reported stays 200.
  Statement upsert(db_,
                   "INSERT INTO machines (machine, last_seen) VALUES (?1, ?2)"
                   " ON CONFLICT (machine) DO UPDATE SET last_seen = MAX(last_seen, ?2)");
  upsert.Bind(1, machine);
  upsert.Bind(2, unixSeconds);
  upsert.Step();
}

int SqliteScoreStore::MachinesSeenSince(int64_t unixSeconds) {
  std::lock_guard lock(mutex_);
  Statement count(db_, "SELECT COUNT(*) FROM machines WHERE last_seen >= ?1");
  count.Bind(1, unixSeconds);
  count.Step();
  return static_cast<int>(count.Int(0));
}

}  // namespace orbelia::scores
