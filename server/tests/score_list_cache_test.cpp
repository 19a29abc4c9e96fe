// The kept score list under many requests at once, right after a score changed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "server/score_list_cache.h"
#include "server/sqlite_score_store.h"

namespace orbelia::scores {
namespace {

// Counts the lists read and makes each read slow, so that requests arrive while one runs.
class SlowListStore : public SqliteScoreStore {
 public:
  SlowListStore() : SqliteScoreStore(":memory:") {}
  std::vector<ScoreEntry> TopList(int level, const std::string& country, int limit, int offset,
                                  bool withPhotos) override {
    ++reads;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return SqliteScoreStore::TopList(level, country, limit, offset, withPhotos);
  }
  std::atomic<int> reads{0};
};

TEST(ScoreListCache, RequestsThatMissTogetherReadTheListOnce) {
  SlowListStore store;
  ScoreListCache lists(store);
  store.KeepBest({.machine = "M", .name = "A", .score = 5, .date = "2026-01-01"});
  std::vector<std::thread> requests;
  std::vector<std::string> answers(8);
  for (size_t i = 0; i < answers.size(); ++i) {
    requests.emplace_back([&, i] { answers[i] = lists.Lines(0); });
  }
  for (auto& request : requests) request.join();
  EXPECT_EQ(store.reads, 1);
  for (const std::string& answer : answers) EXPECT_EQ(answer, "1,5,A,,,2026-01-01\r\n");

  // A new score is read again, once.
  store.KeepBest({.machine = "M", .name = "B", .score = 7, .date = "2026-01-02"});
  EXPECT_EQ(lists.Lines(0), "1,7,B,,,2026-01-02\r\n2,5,A,,,2026-01-01\r\n");
  EXPECT_EQ(store.reads, 2);
}

}  // namespace
}  // namespace orbelia::scores
