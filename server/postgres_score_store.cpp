#include "server/postgres_score_store.h"

#include <pqxx/pqxx>

#include <stdexcept>

namespace orbelia::scores {

namespace {

// "C" collation everywhere text is compared, so ties and country order are by bytes, whatever
// locale the cluster was created with.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores ("
    " upload BIGINT GENERATED ALWAYS AS IDENTITY,"
    " machine TEXT COLLATE \"C\" NOT NULL, name TEXT COLLATE \"C\" NOT NULL,"
    " level INTEGER NOT NULL, score INTEGER NOT NULL, year TEXT NOT NULL,"
    " country_code TEXT COLLATE \"C\" NOT NULL, country_name TEXT COLLATE \"C\" NOT NULL,"
    " day TEXT COLLATE \"C\" NOT NULL, photo BYTEA,"
    " PRIMARY KEY (machine, name, level));"
    "CREATE INDEX IF NOT EXISTS scores_by_level ON scores (level, score DESC, day, upload);"
    "CREATE INDEX IF NOT EXISTS scores_by_country ON scores"
    " (level, country_code, score DESC, day, upload);"
    "CREATE TABLE IF NOT EXISTS machines ("
    " machine TEXT COLLATE \"C\" PRIMARY KEY, last_seen BIGINT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS machines_by_time ON machines (last_seen);";

// Any number that other programs on the same database are unlikely to lock.
constexpr int64_t kSchemaLock = 0x6f72'6265'6c69'61;

// A better score replaces the whole entry, its photo and date included. The WHERE makes the
// comparison and the write one step, so two processes cannot overwrite a better score.
constexpr const char* kKeepBest =
    "INSERT INTO scores (machine, name, level, score, year, country_code, country_name, day,"
    " photo) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, NULLIF($9, ''::bytea))"
    " ON CONFLICT (machine, name, level) DO UPDATE SET"
    " score = excluded.score, year = excluded.year, country_code = excluded.country_code,"
    " country_name = excluded.country_name, day = excluded.day, photo = excluded.photo"
    " WHERE excluded.score > scores.score";

// Two statements rather than one with "$2 = '' OR country_code = $2": a prepared statement soon
// gets a generic plan, and that one cannot tell the two cases apart and sorts the whole level.
constexpr const char* kTopList =
    "SELECT machine, name, score, year, country_code, country_name, day,"
    " CASE WHEN $4::boolean THEN photo END, photo IS NOT NULL FROM scores WHERE level = $1"
    " ORDER BY score DESC, day, upload LIMIT $2 OFFSET $3";
constexpr const char* kTopListOfCountry =
    "SELECT machine, name, score, year, country_code, country_name, day,"
    " CASE WHEN $5::boolean THEN photo END, photo IS NOT NULL FROM scores"
    " WHERE level = $1 AND country_code = $2"
    " ORDER BY score DESC, day, upload LIMIT $3 OFFSET $4";

constexpr const char* kPhoto =
    "SELECT photo FROM scores WHERE machine = $1 AND name = $2 AND level = $3";

constexpr const char* kCountryCodes =
    "SELECT DISTINCT country_code FROM scores WHERE country_code <> '' ORDER BY country_code";

constexpr const char* kSawMachine =
    "INSERT INTO machines (machine, last_seen) VALUES ($1, $2)"
    " ON CONFLICT (machine) DO UPDATE SET"
    " last_seen = GREATEST(machines.last_seen, excluded.last_seen)";

constexpr const char* kMachinesSince = "SELECT COUNT(*) FROM machines WHERE last_seen >= $1";

std::string Text(const pqxx::field& field) {
  return field.is_null() ? std::string() : std::string(field.c_str(), field.size());
}

// PostgreSQL text cannot hold a NUL byte, and a text parameter would silently end at one.
const std::string& NoNul(const std::string& text) {
  if (text.find('\0') != std::string::npos) {
    throw std::runtime_error("a text field holds a NUL byte");
  }
  return text;
}

}  // namespace

struct PostgresScoreStore::Connection {
  explicit Connection(const std::string& conninfo) : link(conninfo) {
    link.prepare("keep_best", kKeepBest);
    link.prepare("top_list", kTopList);
    link.prepare("top_list_of_country", kTopListOfCountry);
    link.prepare("photo", kPhoto);
    link.prepare("country_codes", kCountryCodes);
    link.prepare("saw_machine", kSawMachine);
    link.prepare("machines_since", kMachinesSince);
  }
  pqxx::connection link;
};

// One connection of the pool for the length of a call. A connection that broke is dropped
// instead of given back, and the next call opens a fresh one.
class PostgresScoreStore::Lease {
 public:
  explicit Lease(PostgresScoreStore& store) : store_(store) {
    std::unique_lock lock(store_.mutex_);
    store_.returned_.wait(lock,
                          [&] { return !store_.idle_.empty() || store_.open_ < store_.maxOpen_; });
    if (!store_.idle_.empty()) {
      connection_ = std::move(store_.idle_.back());
      store_.idle_.pop_back();
      return;
    }
    ++store_.open_;
    lock.unlock();
    try {
      connection_ = std::make_unique<Connection>(store_.conninfo_);
    } catch (const pqxx::failure& error) {
      Release();
      throw std::runtime_error(std::string("cannot use the PostgreSQL database: ") + error.what());
    } catch (...) {
      Release();
      throw;
    }
  }
  ~Lease() { Release(); }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  pqxx::connection& operator*() { return connection_->link; }

 private:
  void Release() {
    std::lock_guard lock(store_.mutex_);
    if (connection_ && connection_->link.is_open()) {
      store_.idle_.push_back(std::move(connection_));
    } else {
      --store_.open_;
    }
    store_.returned_.notify_one();
  }

  PostgresScoreStore& store_;
  std::unique_ptr<Connection> connection_;
};

PostgresScoreStore::PostgresScoreStore(const std::string& conninfo, int connections)
    : conninfo_(conninfo), maxOpen_(connections < 1 ? 1 : connections) {
  Lease lease(*this);
  try {
    pqxx::work work(*lease);
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLock);
    work.exec(kSchema);
    work.commit();
  } catch (const pqxx::failure& error) {
    throw std::runtime_error(std::string("cannot create the score tables: ") + error.what());
  }
}

PostgresScoreStore::~PostgresScoreStore() = default;

bool PostgresScoreStore::KeepBest(const ScoreEntry& e) {
  Lease lease(*this);
  pqxx::nontransaction work(*lease);
  const auto result =
      work.exec_prepared("keep_best", NoNul(e.machine), NoNul(e.name), e.level, e.score,
                         NoNul(e.year), NoNul(e.countryCode), NoNul(e.countryName), NoNul(e.date),
                         pqxx::binarystring(e.photo.data(), e.photo.size()));
  return result.affected_rows() > 0;
}

std::vector<ScoreEntry> PostgresScoreStore::TopList(int level, const std::string& country,
                                                    int limit, int offset, bool withPhotos) {
  // A country with a NUL byte matches nothing; it cannot be sent as text.
  if (country.find('\0') != std::string::npos) return {};
  Lease lease(*this);
  pqxx::nontransaction work(*lease);
  const auto rows =
      country.empty()
          ? work.exec_prepared("top_list", level, limit, offset, withPhotos)
          : work.exec_prepared("top_list_of_country", level, country, limit, offset, withPhotos);
  std::vector<ScoreEntry> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    ScoreEntry e;
    e.machine = Text(row[0]);
    e.name = Text(row[1]);
    e.level = level;
    e.score = row[2].as<int32_t>();
    e.year = Text(row[3]);
    e.countryCode = Text(row[4]);
    e.countryName = Text(row[5]);
    e.date = Text(row[6]);
    if (!row[7].is_null()) e.photo = pqxx::binarystring(row[7]).str();
    e.hasPhoto = row[8].as<bool>();
    list.push_back(std::move(e));
  }
  return list;
}

std::string PostgresScoreStore::Photo(int level, const std::string& machine,
                                      const std::string& name) {
  // A key with a NUL byte cannot be stored, so it has no photo.
  if (machine.find('\0') != std::string::npos || name.find('\0') != std::string::npos) return {};
  Lease lease(*this);
  pqxx::nontransaction work(*lease);
  const auto rows = work.exec_prepared("photo", machine, name, level);
  if (rows.empty() || rows[0][0].is_null()) return {};
  return pqxx::binarystring(rows[0][0]).str();
}

std::vector<std::string> PostgresScoreStore::CountryCodes() {
  Lease lease(*this);
  pqxx::nontransaction work(*lease);
  std::vector<std::string> list;
  for (const auto& row : work.exec_prepared("country_codes")) list.push_back(Text(row[0]));
  return list;
}

void PostgresScoreStore::SawMachine(const std::string& machine, int64_t unixSeconds) {
  Lease lease(*this);
  pqxx::nontransaction work(*lease);
  work.exec_prepared("saw_machine", NoNul(machine), unixSeconds);
}

int PostgresScoreStore::MachinesSeenSince(int64_t unixSeconds) {
  Lease lease(*this);
  pqxx::nontransaction work(*lease);
  return work.exec_prepared("machines_since", unixSeconds)[0][0].as<int>();
}

}  // namespace orbelia::scores
