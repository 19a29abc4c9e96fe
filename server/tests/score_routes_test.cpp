// The score routes without HTTP, over each kind of store: the upload limit (on its own, a sliding
// minute per key, and on the upload, per client address and per machine id), and the world list
// page with its photos.
#include "server/upload_limit.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "server/machine_sightings.h"
#include "server/photo.h"
#include "server/score_routes.h"
#include "server/sqlite_score_store.h"
#include "server/tests/store_kinds.h"
#include "server/tests/upload_text.h"

namespace orbelia::scores {
namespace {

// The time is an argument of Allow, so the test walks through a minute without sleeping. The loop
// counts ten by hand and has to change together with kUploadsPerMinute.
TEST(UploadLimitTest, TenUploadsInAnySixtySecondsThenRefusedUntilTheOldestIsAMinuteOld) {
  UploadLimit limit(kUploadsPerMinute);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(limit.Allow("1.2.3.4", 1000 + i)) << i;
  EXPECT_FALSE(limit.Allow("1.2.3.4", 1010));
  EXPECT_FALSE(limit.Allow("1.2.3.4", 1059));
  EXPECT_TRUE(limit.Allow("5.6.7.8", 1059)) << "another sender is not held back";
  // The upload of 1000 leaves the window at 1060; one place frees, and refused uploads never
  // took one.
  EXPECT_TRUE(limit.Allow("1.2.3.4", 1060));
  // The window now holds the uploads of 1001 to 1009 and the one just taken at 1060, ten again.
  // The next place frees at 1061, when the upload of 1001 is sixty seconds old.
  EXPECT_FALSE(limit.Allow("1.2.3.4", 1060));
  EXPECT_TRUE(limit.Allow("1.2.3.4", 1061));
}

TEST(UploadLimitTest, ZeroMeansNoLimit) {
  UploadLimit limit(0);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(limit.Allow("1.2.3.4", 1000));
}

TEST(UploadLimitTest, SendersOfMoreThanAMinuteAgoAreForgotten) {
  UploadLimit limit(kUploadsPerMinute);
  for (int i = 0; i < 1000; ++i) limit.Allow("sender " + std::to_string(i), 1000);
  EXPECT_EQ(limit.KeysKept(), 1000u);
  // One call for a new key drops the thousand keys last seen 61 seconds before, so memory does not
  // depend on old senders coming back.
  EXPECT_TRUE(limit.Allow("late", 1061));
  EXPECT_EQ(limit.KeysKept(), 1u);
}

class UploadRoutesTest : public ::testing::Test {
 protected:
  int Upload(const std::string& peer, const std::string& machine, int32_t score = 100,
             const std::string& name = "Ala") {
    RouteRequest request{.method = "POST",
                         .path = "/Score/setScore.php",
                         .contentType = "application/x-www-form-urlencoded",
                         .body = testing::FormOf({.score = score, .name = name}, machine),
                         .peer = peer};
    return routes.Handle(request).status;
  }

  SqliteScoreStore store{":memory:"};
  int64_t now = 1'700'000'000;
  // Members are built in the order they are declared, so store and now must stay above routes. The
  // lambda reads now at each call, which lets a test move the clock by changing the field.
  ScoreRoutes routes{store, [this] { return now; }};
};

TEST_F(UploadRoutesTest, TheEleventhUploadOfAMinuteIsRefusedAndNotStored) {
  // The functions get the number of the upload, 0 to 10, and give either a fixed value or a new
  // one each time, so each case shares only the address, only the machine id, or neither.
  const struct {
    const char* what;
    std::function<std::string(int)> peer, machine;
    int eleventh;
  } cases[] = {
      {"one address, many machines", [](int) { return "10.0.0.1"; },
       [](int i) { return "M" + std::to_string(i); }, 429},
      {"many addresses, one machine", [](int i) { return "10.0.1." + std::to_string(i); },
       [](int) { return "AB12"; }, 429},
      {"many addresses, no machine id", [](int i) { return "10.0.2." + std::to_string(i); },
       [](int) { return ""; }, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 10; ++i) {
      ASSERT_EQ(Upload(c.peer(i), c.machine(i), 100, c.what), 200) << i;
    }
    EXPECT_EQ(Upload(c.peer(10), c.machine(10), 999, c.what), c.eleventh);
    // The store is shared by the cases and the best score of all is read, so the case whose 999 is
    // accepted has to come last. Placed earlier, its 999 would still be on top when a later case
    // checks that its own was refused.
    const bool stored = store.TopList(0, "", 1, 0, false)[0].score == 999;
    EXPECT_EQ(stored, c.eleventh == 200);
    // An hour empties the window, so uploads of one case cannot count in the next.
    now += 3600;
  }
}

TEST_F(UploadRoutesTest, RefusedFormsAreNotCountedAndTheLimitPassesWithTheMinute) {
  RouteRequest bad{.method = "POST", .path = "/Score/setScore.php", .body = "junk", .peer = "p"};
  // Twice the limit of bad forms comes from the same peer as the good ones below. If they took
  // places, the first good upload would already get 429.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(routes.Handle(bad).status, 400);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Upload("p", "M"), 200) << i;
  EXPECT_EQ(Upload("p", "M"), 429);
  // The ten good uploads share one second, so at 59 seconds all still count and at 60 all leave
  // together.
  now += 59;
  EXPECT_EQ(Upload("p", "M"), 429);
  now += 1;
  EXPECT_EQ(Upload("p", "M"), 200);
}

TEST(UploadRoutesSettingTest, ZeroUploadsPerMinuteIsNoLimit) {
  SqliteScoreStore store(":memory:");
  ScoreRoutes routes(
      store, [] { return int64_t{1'700'000'000}; }, 0);
  RouteRequest request{.method = "POST",
                       .path = "/Score/setScore.php",
                       .body = testing::FormOf({}, "M"),
                       .peer = "p"};
  // The clock stands still and the peer and machine stay the same, so under any limit below thirty
  // one of these would be refused.
  for (int i = 0; i < 30; ++i) ASSERT_EQ(routes.Handle(request).status, 200) << i;
}

TEST(MachineSightingsTest, WritesTheFirstSightingThenOnlyOncePerRefresh) {
  MachineSightings sightings(30);
  // The steps share one object and depend on their order. M1 is due at 1030 although it was seen
  // at 1029, because the thirty seconds run from the last write, not the last sighting. A time
  // before the last write is due as well; otherwise a clock set back would leave the machine
  // unwritten until time caught up.
  const struct {
    const char* machine;
    int64_t at;
    bool written;
  } steps[] = {
      {"M1", 1000, true}, {"M1", 1000, false}, {"M1", 1029, false}, {"M2", 1029, true},
      {"M1", 1030, true}, {"M1", 1059, false}, {"M1", 1000, true},  // the clock went back
      {"M2", 5000, true},                                           // long after: due again
  };
  for (const auto& step : steps)
    EXPECT_EQ(sightings.ShouldWrite(step.machine, step.at), step.written)
        << step.machine << " at " << step.at;
}

// A game polling its list keeps its machine online without a store write per request, and drops
// out once it stops, no later than ten minutes after its last request.
TEST(MachineSightingsTest, APollingMachineStaysOnlineAndLeavesAfterItStops) {
  SqliteScoreStore store(":memory:");
  int64_t now = 1'700'000'000;
  ScoreRoutes routes(store, [&now] { return now; });
  const auto online = [&] {
    const RouteResponse list = routes.Handle({.method = "GET",
                                              .path = "/Score/getScore.php",
                                              .query = {{"level", "0"}, {"m", "AAAA0001"}},
                                              .peer = "p"});
    const std::string& body = list.body;
    // The search starts three bytes before the end to step over the final line break, and finds
    // the one before it. For a body of just "1\r\n" there is none, and the whole body is the last
    // line.
    const size_t last = body.rfind("\r\n", body.size() - 3);
    return body.substr(last == std::string::npos ? 0 : last + 2);
  };
  // The polls span almost twenty minutes, so a single write at the start would not keep the
  // machine online to the end. The loop also moves the clock after its last poll, hence the step
  // back of ten below.
  for (int i = 0; i < 120; ++i, now += 10) ASSERT_EQ(online(), "1\r\n") << i;
  const int64_t lastPoll = now - 10;
  // The stored time may lag behind the last poll by up to one refresh, but is never later than it.
  EXPECT_GE(store.MachinesSeenSince(lastPoll - kSightingRefreshSeconds), 1);
  EXPECT_EQ(store.MachinesSeenSince(lastPoll + 1), 0);
  EXPECT_EQ(store.MachinesSeenSince(lastPoll - kOnlineSeconds + 1), 1);
}

class PageRoutesTest : public ::testing::TestWithParam<testing::StoreKind> {
 protected:
  void SetUp() override {
    ORBELIA_OPEN_STORE_OR_SKIP(GetParam(), store_);
    routes_ = std::make_unique<ScoreRoutes>(*store_, [] { return int64_t{1'700'000'000}; });
  }
  // A GET of an address as the page writes it, with its query.
  RouteResponse Get(const std::string& address) {
    RouteRequest request{.method = "GET"};
    const size_t question = address.find('?');
    request.path = address.substr(0, question);
    if (question != std::string::npos) {
      const auto form = ParseForm(address.substr(question + 1));
      request.query.insert(form->begin(), form->end());
    }
    return routes_->Handle(request);
  }
  // A header that is not there gives an empty string; the tag check in the photo test relies on
  // this.
  static std::string Header(const RouteResponse& response, const std::string& name) {
    for (const auto& [key, value] : response.headers) {
      if (key == name) return value;
    }
    return {};
  }

  std::unique_ptr<ScoreStore> store_;
  std::unique_ptr<ScoreRoutes> routes_;
};

// One uploader's hundred entries with the largest photos and the longest names that escaping
// makes longest: the page links each photo, and each is served on its own. (Inline, the photos
// made such a page megabytes long.)
TEST_P(PageRoutesTest, PageStaysSmallAndEachPhotoHasACacheableAddress) {
  const std::string machine(32, 'F');
  for (int i = 0; i < kPageEntries; ++i) {
    // Two bytes at each end and the filler make exactly kMaxPhotoBytes. The filler byte differs
    // per entry, so no two photos are equal and their tags can be told apart.
    std::string photo =
        "\xFF\xD8" + std::string(kMaxPhotoBytes - 4, static_cast<char>(i)) + "\xFF\xD9";
    std::string name = std::to_string(i) + std::string(28, '"');
    // Scores fall as i grows, so the list has a known order and none of the entries tie.
    ASSERT_TRUE(store_->KeepBest({.machine = machine,
                                  .name = name,
                                  .score = 1000 - i,
                                  .countryCode = "pl",
                                  .photo = std::move(photo)}));
  }
  const auto page = Get("/Score/toplist.php?level=0");
  EXPECT_LT(page.body.size(), 200u * 1024);

  std::vector<std::string> addresses;
  for (size_t at = page.body.find("src=\""); at != std::string::npos;
       at = page.body.find("src=\"", at + 1)) {
    const size_t start = at + 5;
    std::string address = page.body.substr(start, page.body.find('"', start) - start);
    // The address is escaped for HTML, so &amp; is turned back into & as a browser would before
    // asking for it.
    for (size_t amp; (amp = address.find("&amp;")) != std::string::npos;) {
      address.replace(amp, 5, "&");
    }
    addresses.push_back("/Score/" + address);
  }
  // The loop below indexes addresses up to kPageEntries, so the test must stop here if any are
  // missing.
  ASSERT_EQ(addresses.size(), static_cast<size_t>(kPageEntries));
  // The same level, order and count as the page, so entry i here belongs to address i.
  const auto stored = store_->TopList(0, "", kPageEntries, 0, true);
  std::set<std::string> tags;
  for (int i = 0; i < kPageEntries; ++i) {
    SCOPED_TRACE(addresses[i]);
    const auto photo = Get(addresses[i]);
    ASSERT_EQ(photo.status, 200);
    EXPECT_EQ(photo.contentType, "image/jpeg");
    EXPECT_EQ(photo.body, stored[i].photo);
    EXPECT_NE(Header(photo, "Cache-Control").find("max-age="), std::string::npos);
    tags.insert(Header(photo, "ETag"));
  }
  EXPECT_EQ(tags.size(), static_cast<size_t>(kPageEntries)) << "each photo has a tag of its own";
  // One photo without a tag would add "" to the set and still leave the size right, so that is
  // checked apart.
  EXPECT_EQ(tags.count(""), 0u);
}

TEST_P(PageRoutesTest, PhotoAddressesOfNoPhotoAnswer404AndBadOnes400) {
  store_->KeepBest({.machine = "M", .name = "With", .score = 1, .photo = "\xFF\xD8\xFF\xD9"});
  store_->KeepBest({.machine = "M", .name = "Without", .score = 1});
  // The photo is stored at level 0 only. Level 1 is valid but has no such entry, so it gives 404,
  // while level 3, no level or a machine id with markup gives 400. Leaving out v is no error: the
  // address with m=X gets 404, not 400.
  const struct {
    const char* address;
    int status;
  } cases[] = {
      {"/Score/photo.php?level=0&m=M&name=With&v=1", 200},
      {"/Score/photo.php?level=0&m=M&name=Without&v=1", 404},
      {"/Score/photo.php?level=0&m=M&name=Nobody&v=1", 404},
      {"/Score/photo.php?level=1&m=M&name=With&v=1", 404},
      {"/Score/photo.php?level=0&m=X&name=With", 404},
      {"/Score/photo.php?level=3&m=M&name=With", 400},
      {"/Score/photo.php?m=M&name=With", 400},
      {"/Score/photo.php?level=0&m=%3Cb%3E&name=With", 400},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Get(c.address).status, c.status) << c.address;
  }
}

// Each TEST_P above runs once per store kind; a kind that cannot be opened is skipped in SetUp
// without holding up the others.
INSTANTIATE_TEST_SUITE_P(Stores, PageRoutesTest, ::testing::ValuesIn(testing::StoreKinds()),
                         testing::StoreKindName);

}  // namespace
}  // namespace orbelia::scores
