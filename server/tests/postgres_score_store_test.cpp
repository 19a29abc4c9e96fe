// What only the PostgreSQL store does: several stores (as several service processes would) on
// one database, a database that outlives the store, connection failures, NUL bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "server/postgres_score_store.h"
#include "server/tests/store_kinds.h"

namespace orbelia::scores::testing {
namespace {

// Each test opens its own stores on the connection string from SetUp, so it can close one store
// and look at the same database through another.
class PostgresStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    conninfo_ = NewPostgresDatabase(whyNot);
    if (conninfo_.empty()) GTEST_SKIP() << whyNot;
  }
  std::string conninfo_;
};

// Each thread opens its own store on the same fresh database at the same moment (so the schema
// is created under contention), then they race on the same players.
TEST_F(PostgresStoreTest, StoresSharingADatabaseKeepTheBestScoreOfEachPlayer) {
  constexpr int kStores = 4;
  constexpr int kPlayers = 5;
  std::vector<int32_t> scores(400);
  // 997 is prime and larger than any index here, so all 400 scores differ and each player has one
  // clear best.
  for (size_t i = 0; i < scores.size(); ++i) scores[i] = static_cast<int32_t>(i * 13 % 997);
  std::shuffle(scores.begin(), scores.end(), std::mt19937(5));
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int s = 0; s < kStores; ++s) {
    threads.emplace_back([&, s] {
      try {
        PostgresScoreStore store(conninfo_, 2);
        // Thread 0 takes 0, 4, 8, 12, 16, which are P0, P4, P3, P2, P1: 4 and 5 share no factor,
        // so every store writes to every player.
        for (size_t i = s; i < scores.size(); i += kStores) {
          store.KeepBest({.machine = "M",
                          .name = "P" + std::to_string(i % kPlayers),
                          .score = scores[i],
                          .date = "d" + std::to_string(i)});
        }
      } catch (const std::exception& error) {
        // An exception that left the thread function would end the whole process, so it is counted
        // here and checked after the joins.
        ++failures;
        ADD_FAILURE() << error.what();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  ASSERT_EQ(failures.load(), 0);

  PostgresScoreStore reader(conninfo_);
  // The limit of ten is above the five players, so a second row for one of them would show in the
  // size.
  const auto top = reader.TopList(0, "", 10, 0, false);
  ASSERT_EQ(top.size(), static_cast<size_t>(kPlayers));
  for (const auto& e : top) {
    int32_t best = -1;
    for (size_t i = 0; i < scores.size(); ++i) {
      if ("P" + std::to_string(i % kPlayers) == e.name) best = std::max(best, scores[i]);
    }
    EXPECT_EQ(e.score, best) << e.name;
  }
}

TEST_F(PostgresStoreTest, ScoresOutliveTheStoreInTheDatabase) {
  {
    // This store is gone before the next one opens, so what that one reads comes from the
    // database.
    PostgresScoreStore store(conninfo_);
    store.KeepBest({.machine = "M", .name = "A", .score = 7});
    store.SawMachine("M", 100);
  }
  PostgresScoreStore store(conninfo_);
  EXPECT_EQ(store.TopList(0, "", 10, 0, false).size(), 1u);
  EXPECT_EQ(store.MachinesSeenSince(100), 1);
}

TEST_F(PostgresStoreTest, ANulByteIsRefusedAndTheStoreGoesOn) {
  PostgresScoreStore store(conninfo_, 1);
  // The length 3 is needed: built from the literal alone, the string would end at the NUL and be a
  // plain "a".
  EXPECT_THROW(store.KeepBest({.machine = "M", .name = std::string("a\0b", 3), .score = 1}),
               std::runtime_error);
  EXPECT_TRUE(store.TopList(0, std::string("p\0l", 3), 10, 0, false).empty());
  EXPECT_TRUE(store.KeepBest({.machine = "M", .name = "a", .score = 1}));
  EXPECT_EQ(store.TopList(0, "", 10, 0, false).size(), 1u);
}

TEST(PostgresStoreConnection, ADatabaseThatCannotBeReachedThrows) {
  // connect_timeout bounds the wait if the port does not answer. The second string fails without
  // any connection, as it is not made of key=value pairs.
  EXPECT_THROW(PostgresScoreStore("host=127.0.0.1 port=1 dbname=none connect_timeout=2"),
               std::runtime_error);
  EXPECT_THROW(PostgresScoreStore("this is = not a connection string"), std::runtime_error);
}

}  // namespace
}  // namespace orbelia::scores::testing
