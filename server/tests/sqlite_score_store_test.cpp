// What only the SQLite store does: a file that outlives the store, a file that cannot be opened.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "sqlite_score_store.h"

namespace orbelia::scores {
namespace {

TEST(SqliteScoreStore, ScoresOutliveTheStoreInTheFile) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("orbelia-scores-test-" + std::to_string(getpid()) + ".sqlite");
  {
    SqliteScoreStore store(file.string());
    store.KeepBest({.machine = "M", .name = "A", .score = 7});
  }
  {
    SqliteScoreStore store(file.string());
    EXPECT_EQ(store.TopList(0, "", 10, 0, false).size(), 1u);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::remove(file.string() + suffix);
  }
}

TEST(SqliteScoreStore, AFileThatCannotBeOpenedThrows) {
  EXPECT_THROW(SqliteScoreStore("/nonexistent-folder/x/scores.sqlite"), std::runtime_error);
}

}  // namespace
}  // namespace orbelia::scores
