/*
 * Supplies the stores that the parameterized tests run on. A test calls a kind's open function,
 * which builds an SQLite store in memory or asks the shared test environment for a new PostgreSQL
 * database. That environment starts its cluster at the first such request and stops it after the
 * last test.
 */
#include "server/tests/store_kinds.h"

#include "server/postgres_score_store.h"
#include "server/sqlite_score_store.h"
#include "server/temporary_postgres.h"

namespace orbelia::scores::testing {

namespace {

// Owns the shared cluster and removes it when the test program ends.
class PostgresEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { cluster_.Stop(); }

  std::string NewDatabase(std::string& whyNot) {
    if (TemporaryPostgres::FindBinaries().empty()) {
      whyNot = "PostgreSQL is not installed (no initdb/pg_ctl); skipping its store";
      return {};
    }
    // The start is attempted once. After a failure the kept error fails each later request at once
    // instead of trying again.
    if (!tried_) {
      tried_ = true;
      startError_ = cluster_.Start();
    }
    if (!startError_.empty()) {
      ADD_FAILURE() << "cannot start a PostgreSQL cluster: " << startError_;
      whyNot = "no PostgreSQL cluster";
      return {};
    }
    return cluster_.CreateDatabase();
  }

 private:
  TemporaryPostgres cluster_;
  bool tried_ = false;
  std::string startError_;
};

// Registered during static initialization, before the tests run. GoogleTest owns the object and
// deletes it, so it must not be deleted here.
PostgresEnvironment* const environment =
    static_cast<PostgresEnvironment*>(::testing::AddGlobalTestEnvironment(new PostgresEnvironment));

}  // namespace

std::string NewPostgresDatabase(std::string& whyNot) {
  return environment->NewDatabase(whyNot);
}

std::vector<StoreKind> StoreKinds() {
  return {
      {"sqlite",
       [](std::string&) -> std::unique_ptr<ScoreStore> {
         return std::make_unique<SqliteScoreStore>(":memory:");
       }},
      {"postgres",
       [](std::string& whyNot) -> std::unique_ptr<ScoreStore> {
         const std::string conninfo = NewPostgresDatabase(whyNot);
         if (conninfo.empty()) return nullptr;
         return std::make_unique<PostgresScoreStore>(conninfo);
       }},
  };
}

}  // namespace orbelia::scores::testing
