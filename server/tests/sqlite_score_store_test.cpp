// What only the SQLite store does: a file that outlives the store, a file that cannot be opened,
// a kept score list that notices changes made through another connection.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "server/score_list_cache.h"
#include "server/sqlite_score_store.h"

namespace orbelia::scores {
namespace {

std::filesystem::path TestFile() {
  return std::filesystem::temp_directory_path() /
         ("orbelia-scores-test-" + std::to_string(getpid()) + ".sqlite");
}

void RemoveTestFile() {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::remove(TestFile().string() + suffix);
  }
}

TEST(SqliteScoreStore, ScoresOutliveTheStoreInTheFile) {
  const auto file = TestFile();
  {
    SqliteScoreStore store(file.string());
    store.KeepBest({.machine = "M", .name = "A", .score = 7});
  }
  {
    SqliteScoreStore store(file.string());
    EXPECT_EQ(store.TopList(0, "", 10, 0, false).size(), 1u);
  }
  RemoveTestFile();
}

TEST(ScoreListCache, ScoresStoredThroughEitherConnectionShowInTheNextList) {
  {
    SqliteScoreStore served(TestFile().string());
    SqliteScoreStore other(TestFile().string());
    ScoreListCache lists(served);
    EXPECT_EQ(lists.Lines(0), "");

    served.KeepBest({.machine = "M", .name = "A", .score = 5, .date = "2026-01-01"});
    EXPECT_EQ(lists.Lines(0), "1,5,A,,,2026-01-01\r\n");

    other.KeepBest({.machine = "N", .name = "B", .score = 9, .date = "2026-01-02"});
    EXPECT_EQ(lists.Lines(0), "1,9,B,,,2026-01-02\r\n2,5,A,,,2026-01-01\r\n");

    // A lower score changes nothing; another level is its own list.
    served.KeepBest({.machine = "M", .name = "A", .score = 1, .date = "2026-01-03"});
    other.KeepBest({.machine = "N", .name = "B", .level = 1, .score = 3, .date = "2026-01-03"});
    EXPECT_EQ(lists.Lines(0), "1,9,B,,,2026-01-02\r\n2,5,A,,,2026-01-01\r\n");
    EXPECT_EQ(lists.Lines(1), "1,3,B,,,2026-01-03\r\n");
  }
  RemoveTestFile();
}

TEST(SqliteScoreStore, AFileThatCannotBeOpenedThrows) {
  EXPECT_THROW(SqliteScoreStore("/nonexistent-folder/x/scores.sqlite"), std::runtime_error);
}

}  // namespace
}  // namespace orbelia::scores
