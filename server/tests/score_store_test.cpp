// Each store on its own, the same cases for every kind: ordering, keep-best, filters, the online
// window.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

#include "server/tests/store_kinds.h"

namespace orbelia::scores::testing {
namespace {

// Reduces a list to its names in the order given, so that one comparison checks both which entries
// came back and how they are sorted.
std::vector<std::string> Names(const std::vector<ScoreEntry>& list) {
  std::vector<std::string> names;
  for (const auto& e : list) names.push_back(e.name);
  return names;
}

// Each test gets a new, empty store of its kind. When the kind cannot run here, the macro skips
// from within SetUp and the test body is not run, so the tests can use store_ without checking it.
class ScoreStoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { ORBELIA_OPEN_STORE_OR_SKIP(GetParam(), store_); }
  std::unique_ptr<ScoreStore> store_;
};

TEST_P(ScoreStoreTest, OrdersByScoreThenEarlierDateThenEarlierUpload) {
  store_->KeepBest({.machine = "M", .name = "late", .score = 50, .date = "2024-02-01"});
  store_->KeepBest({.machine = "M", .name = "early", .score = 50, .date = "2024-01-01"});
  store_->KeepBest({.machine = "M", .name = "early too", .score = 50, .date = "2024-01-01"});
  store_->KeepBest({.machine = "M", .name = "best", .score = 60, .date = "2024-03-01"});
  // The score decides first, so "best" leads in spite of the latest date. Among the three with 50
  // the earlier date wins, and the two that share a date stay in upload order.
  EXPECT_EQ(Names(store_->TopList(0, "", 10, 0, false)),
            (std::vector<std::string>{"best", "early", "early too", "late"}));
  // The third argument is the limit and the fourth the number of entries skipped: skipping "best"
  // leaves the next two.
  EXPECT_EQ(Names(store_->TopList(0, "", 2, 1, false)),
            (std::vector<std::string>{"early", "early too"}));
}

TEST_P(ScoreStoreTest, KeepBestReplacesOnlyWithAHigherScore) {
  EXPECT_TRUE(store_->KeepBest(
      {.machine = "M", .name = "A", .score = 10, .year = "1990", .date = "d1", .photo = "jpeg"}));
  // An equal score is not an improvement, so the first entry keeps its date and photo.
  EXPECT_FALSE(store_->KeepBest({.machine = "M", .name = "A", .score = 10, .date = "d2"}));
  EXPECT_FALSE(store_->KeepBest({.machine = "M", .name = "A", .score = 9, .date = "d3"}));
  auto top = store_->TopList(0, "", 10, 0, true);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].date, "d1");
  EXPECT_EQ(top[0].photo, "jpeg");
  EXPECT_TRUE(store_->KeepBest({.machine = "M", .name = "A", .score = 11, .date = "d4"}));
  top = store_->TopList(0, "", 10, 0, true);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].score, 11);
  EXPECT_EQ(top[0].date, "d4");
  EXPECT_EQ(top[0].year, "");
  EXPECT_EQ(top[0].photo, "");  // the whole entry is the newer upload's
}

TEST_P(ScoreStoreTest, PhotosAreReadOnlyWhenAskedForOrOneByOne) {
  // The length is given because the photo holds a zero byte, at which a plain C string would end.
  const std::string photo("\xFF\0\xD9", 3);
  store_->KeepBest({.machine = "M", .name = "A", .score = 2, .photo = photo});
  store_->KeepBest({.machine = "M", .name = "B", .score = 1});
  // Without the last argument the list leaves photos empty but still tells through hasPhoto
  // whether there is one.
  const auto light = store_->TopList(0, "", 2, 0, false);
  EXPECT_EQ(light[0].photo, "");
  EXPECT_TRUE(light[0].hasPhoto);
  EXPECT_FALSE(light[1].hasPhoto);
  EXPECT_EQ(store_->TopList(0, "", 1, 0, true)[0].photo, photo);
  EXPECT_EQ(store_->Photo(0, "M", "A"), photo);
  // Photo answers with an empty string alike for an entry without a photo, another level and an
  // unknown name.
  EXPECT_EQ(store_->Photo(0, "M", "B"), "");
  EXPECT_EQ(store_->Photo(1, "M", "A"), "");
  EXPECT_EQ(store_->Photo(0, "M", "nobody"), "");
}

TEST_P(ScoreStoreTest, CountryFilterAndCountryList) {
  store_->KeepBest(
      {.machine = "M", .name = "A", .score = 1, .countryCode = "pl", .countryName = "Polska"});
  store_->KeepBest(
      {.machine = "M", .name = "B", .score = 2, .countryCode = "de", .countryName = "Niemcy"});
  // An entry without a country appears only in the unfiltered list and adds no empty code to the
  // country list.
  store_->KeepBest({.machine = "M", .name = "C", .score = 3});
  store_->KeepBest({.machine = "M", .name = "D", .level = 1, .score = 4, .countryCode = "cz"});
  EXPECT_EQ(Names(store_->TopList(0, "pl", 10, 0, false)), (std::vector<std::string>{"A"}));
  EXPECT_EQ(Names(store_->TopList(0, "", 10, 0, false)), (std::vector<std::string>{"C", "B", "A"}));
  // The filter must be compared as a value. Pasted into the SQL text, this one would change the
  // query and match every entry.
  EXPECT_TRUE(store_->TopList(0, "' OR 1=1 --", 10, 0, false).empty());
  // The codes come sorted and from all levels: "cz" occurs only at level 1.
  EXPECT_EQ(store_->CountryCodes(), (std::vector<std::string>{"cz", "de", "pl"}));
}

TEST_P(ScoreStoreTest, OnlineWindowCountsEachMachineOnceByItsLatestVisit) {
  store_->SawMachine("A", 100);
  store_->SawMachine("A", 200);
  store_->SawMachine("B", 150);
  store_->SawMachine("A", 120);  // an older report does not move A back
  // A was last seen at 200 and B at 150. Counting from 100 finds both, from 151 only A and from
  // 201 neither.
  EXPECT_EQ(store_->MachinesSeenSince(100), 2);
  EXPECT_EQ(store_->MachinesSeenSince(151), 1);
  EXPECT_EQ(store_->MachinesSeenSince(201), 0);
}

TEST_P(ScoreStoreTest, TextOfEveryKindComesBackByteForByte) {
  // Letters of two bytes, characters special to SQL, a tab and a character of four bytes in UTF-8.
  // Each text is also the machine and the name, so the entries stay apart.
  const std::string texts[] = {"Zażółć gęślą jaźń", "O'Brien \"x\" \\ ;--", "tab\there", "🙂"};
  for (const auto& text : texts) {
    ASSERT_TRUE(store_->KeepBest({.machine = text,
                                  .name = text,
                                  .score = 1,
                                  .year = text,
                                  .countryName = text,
                                  .date = text}))
        << text;
  }
  auto top = store_->TopList(0, "", 10, 0, false);
  ASSERT_EQ(top.size(), std::size(texts));
  for (const auto& e : top) {
    EXPECT_NE(std::find(std::begin(texts), std::end(texts), e.name), std::end(texts)) << e.name;
    EXPECT_EQ(e.machine, e.name);
    EXPECT_EQ(e.year, e.name);
    EXPECT_EQ(e.countryName, e.name);
    EXPECT_EQ(e.date, e.name);
  }
}

TEST_P(ScoreStoreTest, ScoresAtBothEndsOfTheRangeKeepTheirOrder) {
  store_->KeepBest({.machine = "M", .name = "zero", .score = 0});
  store_->KeepBest({.machine = "M", .name = "max", .score = 9'999'999});
  // Far above the 9999999 that an upload may carry: the store itself has to hold the whole 32-bit
  // range without cutting or wrapping.
  store_->KeepBest({.machine = "M", .name = "big", .score = INT32_MAX});
  EXPECT_EQ(Names(store_->TopList(0, "", 10, 0, false)),
            (std::vector<std::string>{"big", "max", "zero"}));
  EXPECT_EQ(store_->TopList(0, "", 1, 0, false)[0].score, INT32_MAX);
}

// Many threads race to store one player's scores; whatever the order, the best one stays.
TEST_P(ScoreStoreTest, ConcurrentKeepBestNeverLosesTheBestScore) {
  std::vector<int32_t> scores(200);
  // 7 and 1000 share no factor, so the 200 scores all differ. The highest is 994, at index 142;
  // from index 143 on the values start again at 1.
  for (size_t i = 0; i < scores.size(); ++i) scores[i] = static_cast<int32_t>(i * 7 % 1000);
  // A fixed seed keeps the upload order the same on each run, leaving only the timing of the
  // threads to vary.
  std::shuffle(scores.begin(), scores.end(), std::mt19937(3));
  std::atomic<int> stored{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      // Thread t takes the indexes t, t + 8, t + 16 and so on, so each score is offered exactly
      // once, 25 by each thread.
      for (size_t i = t; i < scores.size(); i += 8) {
        if (store_->KeepBest({.machine = "M", .name = "racer", .score = scores[i]})) ++stored;
      }
    });
  }
  // All threads must have finished before the list is read, and they use local variables of this
  // test by reference.
  for (auto& thread : threads) thread.join();
  const auto top = store_->TopList(0, "", 10, 0, false);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].score, *std::max_element(scores.begin(), scores.end()));
  // How many uploads count as a new best depends on the timing. Only the first one into the empty
  // store is certain.
  EXPECT_GE(stored.load(), 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, ScoreStoreTest, ::testing::ValuesIn(StoreKinds()), StoreKindName);

}  // namespace
}  // namespace orbelia::scores::testing
