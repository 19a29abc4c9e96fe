// The SQLite store on its own: ordering, keep-best, filters, the online window, a file that
// outlives the store.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "sqlite_score_store.h"

namespace orbelia::scores {
namespace {

std::vector<std::string> Names(const std::vector<ScoreEntry>& list) {
  std::vector<std::string> names;
  for (const auto& e : list) names.push_back(e.name);
  return names;
}

TEST(SqliteScoreStore, OrdersByScoreThenEarlierDateThenEarlierUpload) {
  SqliteScoreStore store(":memory:");
  store.KeepBest({.machine = "M", .name = "late", .score = 50, .date = "2024-02-01"});
  store.KeepBest({.machine = "M", .name = "early", .score = 50, .date = "2024-01-01"});
  store.KeepBest({.machine = "M", .name = "early too", .score = 50, .date = "2024-01-01"});
  store.KeepBest({.machine = "M", .name = "best", .score = 60, .date = "2024-03-01"});
  EXPECT_EQ(Names(store.TopList(0, "", 10, 0, false)),
            (std::vector<std::string>{"best", "early", "early too", "late"}));
  EXPECT_EQ(Names(store.TopList(0, "", 2, 1, false)),
            (std::vector<std::string>{"early", "early too"}));
}

TEST(SqliteScoreStore, KeepBestReplacesOnlyWithAHigherScore) {
  SqliteScoreStore store(":memory:");
  EXPECT_TRUE(store.KeepBest(
      {.machine = "M", .name = "A", .score = 10, .year = "1990", .date = "d1", .photo = "jpeg"}));
  EXPECT_FALSE(store.KeepBest({.machine = "M", .name = "A", .score = 10, .date = "d2"}));
  EXPECT_FALSE(store.KeepBest({.machine = "M", .name = "A", .score = 9, .date = "d3"}));
  auto top = store.TopList(0, "", 10, 0, true);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].date, "d1");
  EXPECT_EQ(top[0].photo, "jpeg");
  EXPECT_TRUE(store.KeepBest({.machine = "M", .name = "A", .score = 11, .date = "d4"}));
  top = store.TopList(0, "", 10, 0, true);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].score, 11);
  EXPECT_EQ(top[0].date, "d4");
  EXPECT_EQ(top[0].year, "");
  EXPECT_EQ(top[0].photo, "");  // the whole entry is the newer upload's
}

TEST(SqliteScoreStore, PhotosAreReadOnlyWhenAskedFor) {
  SqliteScoreStore store(":memory:");
  store.KeepBest({.machine = "M", .name = "A", .score = 1, .photo = std::string("\xFF\0\xD9", 3)});
  EXPECT_EQ(store.TopList(0, "", 1, 0, false)[0].photo, "");
  EXPECT_EQ(store.TopList(0, "", 1, 0, true)[0].photo, std::string("\xFF\0\xD9", 3));
}

TEST(SqliteScoreStore, CountryFilterAndCountryList) {
  SqliteScoreStore store(":memory:");
  store.KeepBest(
      {.machine = "M", .name = "A", .score = 1, .countryCode = "pl", .countryName = "Polska"});
  store.KeepBest(
      {.machine = "M", .name = "B", .score = 2, .countryCode = "de", .countryName = "Niemcy"});
  store.KeepBest({.machine = "M", .name = "C", .score = 3});
  store.KeepBest({.machine = "M", .name = "D", .level = 1, .score = 4, .countryCode = "cz"});
  EXPECT_EQ(Names(store.TopList(0, "pl", 10, 0, false)), (std::vector<std::string>{"A"}));
  EXPECT_EQ(Names(store.TopList(0, "", 10, 0, false)), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_TRUE(store.TopList(0, "' OR 1=1 --", 10, 0, false).empty());
  const auto countries = store.Countries();
  ASSERT_EQ(countries.size(), 3u);
  EXPECT_EQ(countries[0].code, "cz");
  EXPECT_EQ(countries[1].code, "de");
  EXPECT_EQ(countries[1].name, "Niemcy");
}

TEST(SqliteScoreStore, OnlineWindowCountsEachMachineOnceByItsLatestVisit) {
  SqliteScoreStore store(":memory:");
  store.SawMachine("A", 100);
  store.SawMachine("A", 200);
  store.SawMachine("B", 150);
  store.SawMachine("A", 120);  // an older report does not move A back
  EXPECT_EQ(store.MachinesSeenSince(100), 2);
  EXPECT_EQ(store.MachinesSeenSince(151), 1);
  EXPECT_EQ(store.MachinesSeenSince(201), 0);
}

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
