// The three requests end to end over HTTP.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "server/tests/service_fixture.h"
#include "server/tests/upload_text.h"

namespace orbelia::scores::testing {
namespace {

// Splits a reply into its CR LF lines. A last piece without CR LF gets a marker, so a test
// comparing lines fails when the ending is missing: "4\r\n" gives {"4"}, while "4" gives {"4<no CR
// LF>"}. An empty body gives no lines.
std::vector<std::string> Lines(const std::string& body) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < body.size()) {
    const size_t end = body.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(body.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(body.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

using ScoreServiceTest = ServiceFixture;

TEST_P(ScoreServiceTest, UploadsComeBackRankedBestFirstWithTheOnlineCount) {
  ASSERT_EQ(Post(FormOf({.score = 500, .name = "Bolek"}, "AAAA0001"))->status, 200);
  ASSERT_EQ(
      Post(FormOf({.score = 900, .countryCode = "DE", .name = "Lolek", .year = "1985"}, "AAAA0002"))
          ->status,
      200);
  ASSERT_EQ(Post(FormOf({.score = 700, .level = 1, .name = "Tola"}, "AAAA0003"))->status, 200);

  const auto res = Get("/Score/getScore.php?level=0&m=AAAA0004");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  // Tola is left out because her record is of level 1, and the uploaded "DE" comes back in lower
  // case. The count of 4 is the three uploading machines plus AAAA0004, which this very request
  // reports, so a visit is recorded before the count is taken.
  EXPECT_EQ(Lines(res->body), (std::vector<std::string>{"1,900,Lolek,1985,de,2023-11-14",
                                                        "2,500,Bolek,1990,pl,2023-11-14", "4"}));
}

TEST_P(ScoreServiceTest, AllThreeRecordsOfOneFormAreStoredByTheirLevel) {
  // Each record key belongs to one level: WWWScore7 to 0, WWWScore5 to 1, WWWScore3 to 2. The
  // level inside the record has to agree with its key, or the upload is refused as in
  // BadUploadsAreRejectedWhole.
  const std::string body = "WWWScore7=" + PercentEncode(RecordText({.score = 70, .level = 0})) +
                           "&WWWScore5=" + PercentEncode(RecordText({.score = 50, .level = 1})) +
                           "&WWWScore3=" + PercentEncode(RecordText({.score = 30, .level = 2})) +
                           "&mac=";
  ASSERT_EQ(Post(body)->status, 200);
  for (const auto& [level, line] :
       {std::pair{0, "1,70,Ala,1990,pl,2023-11-14"}, std::pair{1, "1,50,Ala,1990,pl,2023-11-14"},
        std::pair{2, "1,30,Ala,1990,pl,2023-11-14"}}) {
    const auto res = Get("/Score/getScore.php?level=" + std::to_string(level) + "&m=");
    ASSERT_TRUE(res);
    // A machine without an id is not counted online.
    EXPECT_EQ(Lines(res->body), (std::vector<std::string>{line, "0"})) << level;
  }
}

// An entry is identified by machine, name and level together. Only an upload that matches all
// three competes with the stored score; a difference in any one of them makes a separate entry.
TEST_P(ScoreServiceTest, KeepsTheBestScorePerMachineNameAndLevel) {
  ASSERT_EQ(Post(FormOf({.score = 800}, "M1"))->status, 200);
  ASSERT_EQ(Post(FormOf({.score = 300}, "M1"))->status, 200);                 // lower: ignored
  ASSERT_EQ(Post(FormOf({.score = 300}, "M2"))->status, 200);                 // other machine
  ASSERT_EQ(Post(FormOf({.score = 200, .name = "Ola"}, "M1"))->status, 200);  // other name
  ASSERT_EQ(Post(FormOf({.score = 100, .level = 2}, "M1"))->status, 200);     // other level
  // The step moves the date to 2023-11-15 and puts the first day's visits of M1 and M2 far outside
  // the ten-minute window. M1's next upload brings it back, and the list request below names no
  // machine, so the count ends at 1.
  now_ += 86400;  // a day later, when only M1 is online
  ASSERT_EQ(Post(FormOf({.score = 850}, "M1"))->status, 200);  // higher: replaces, new date

  const auto res = Get("/Score/getScore.php?level=0");
  ASSERT_TRUE(res);
  // Machine M1's 800 has become 850 with the new date, its 300 left no trace, and the 300 of M2
  // stands as its own entry. The level 2 score does not appear here.
  EXPECT_EQ(Lines(res->body), (std::vector<std::string>{"1,850,Ala,1990,pl,2023-11-15",
                                                        "2,300,Ala,1990,pl,2023-11-14",
                                                        "3,200,Ola,1990,pl,2023-11-14", "1"}));
}

TEST_P(ScoreServiceTest, ListStopsAt999EntriesAndTheCountLineFollows) {
  for (int i = 0; i < 1005; ++i) {
    // Writing straight to the store avoids 1005 requests and also records no machine visit, which
    // is why the count line at the end is 0.
    store_->KeepBest({.machine = "M", .name = "P" + std::to_string(i), .score = i, .date = "d"});
  }
  const auto res = Get("/Score/getScore.php?level=0");
  ASSERT_TRUE(res);
  const auto lines = Lines(res->body);
  // 999 entries and the count line make 1000. The scores run from 1004 down, so rank 999 holds
  // 1004 - 998 = 6, and scores 5 to 0 are cut off.
  ASSERT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines.front(), "1,1004,P1004,,,d");
  EXPECT_EQ(lines[998], "999,6,P6,,,d");
  EXPECT_EQ(lines.back(), "0");
}

TEST_P(ScoreServiceTest, OnlineCountsDistinctMachinesOfTheLastTenMinutes) {
  ASSERT_TRUE(Get("/Score/getScore.php?level=0&m=OLD"));
  // One second more than ten minutes, so the visit of OLD has just left the window.
  now_ += 601;
  ASSERT_TRUE(Get("/Score/getScore.php?level=0&m=A1"));
  ASSERT_TRUE(Get("/Score/getScore.php?level=1&m=A1"));
  const auto res = Get("/Score/getScore.php?level=0&m=B2");
  ASSERT_TRUE(res);
  // A1 asked twice, for two levels, but counts once. Together with B2, the machine making this
  // request, that gives 2.
  EXPECT_EQ(Lines(res->body).back(), "2");
  // An upload's machine counts as well.
  ASSERT_EQ(Post(FormOf({}, "C3"))->status, 200);
  // This request has no m parameter and adds nobody, so the third machine can only be C3 from the
  // upload.
  EXPECT_EQ(Lines(Get("/Score/getScore.php?level=2")->body).back(), "3");
}

TEST_P(ScoreServiceTest, ANameWithFormCharactersArrivesWhole) {
  // These characters all have a meaning in a form body. They also expose decoding twice: a second
  // pass would meet "%D+", which is no valid escape, and would turn the plus into a space.
  const std::string name = "A&B=C%D+E 50%";
  ASSERT_EQ(Post(FormOf({.score = 10, .name = name}, "M1"))->status, 200);
  const auto top = store_->TopList(0, "", 10, 0, false);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].name, name);
}

TEST_P(ScoreServiceTest, CommasAndLineBreaksInANameCannotShiftFieldsOrLines) {
  // The entry goes directly into the store, so the cleaning seen below happens when the list is
  // written, whatever the stored text holds.
  store_->KeepBest(
      {.machine = "M", .name = "a,b\r\nc", .score = 5, .year = "19,90", .date = "2023-01-01"});
  const auto lines = Lines(Get("/Score/getScore.php?level=0")->body);
  ASSERT_EQ(lines.size(), 2u);
  // Each comma inside a field becomes U+201A, a character that looks alike but does not separate
  // fields. CR and LF become one space each, hence the two spaces. The empty field before the date
  // is the missing country code.
  EXPECT_EQ(lines[0], "1,5,a\u201Ab  c,19\u201A90,,2023-01-01");
}

// Rejected uploads answer 400 and store nothing; the next request is served.
TEST_P(ScoreServiceTest, BadUploadsAreRejectedWhole) {
  const std::string tampered = [&] {
    RecordFields f{.score = 1000};
    std::string text = RecordText(f);
    // The record text starts with the score, so dropping four characters removes "1000" and the
    // rest, with check numbers computed for 1000, follows the new score.
    return "1001" + text.substr(4);  // score edited, check numbers left
  }();
  // A valid level 0 record that several cases extend with one faulty part. The last line of the
  // test posts it alone and expects 200, which shows that the added part is what caused the
  // refusal.
  const std::string good = "WWWScore7=" + PercentEncode(RecordText({.score = 5}));
  const std::string longName(31, 'x');
  // "Ż" takes two bytes in UTF-8, so this is 31 characters in 32 bytes. Its counterpart in
  // NamesOfThirtyCharactersAreKept has 30 characters in 31 bytes and is accepted: the limit counts
  // characters, not bytes.
  const std::string longPolishName = "Ż" + std::string(30, 'z');

  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"edited score", "WWWScore7=" + PercentEncode(tampered) + "&mac=M"},
      {"level of another key", "WWWScore5=" + PercentEncode(RecordText({.level = 0}))},
      {"level out of range", "WWWScore3=" + PercentEncode(RecordText({.level = 3}))},
      {"score above 9999999", "WWWScore7=" + PercentEncode(RecordText({.score = 10'000'000}))},
      {"negative score", "WWWScore7=" + PercentEncode(RecordText({.score = -1}))},
      {"name of 31 characters", "WWWScore7=" + PercentEncode(RecordText({.name = longName}))},
      {"31 characters, some of two bytes",
       "WWWScore7=" + PercentEncode(RecordText({.name = longPolishName}))},
      {"a bar shifts the fields", "WWWScore7=" + PercentEncode(RecordText({.name = "a|b"}))},
      {"one good and one bad record",
       good + "&WWWScore3=" + PercentEncode(RecordText({.score = 1, .level = 1}))},
      {"no record", "mac=ABCD"},
      {"empty body", ""},
      {"broken escape", good + "&mac=%G1"},
      {"cut escape", good + "%2"},
      {"key given twice", good + "&" + good},
      {"part without =", good + "&junk"},
      {"machine id with markup", good + "&mac=%3Cb%3E"},
      {"random bytes",
       [] {
         // The fixed seed gives the same 3000 bytes on every run, so a failure can be repeated.
         std::mt19937 random(7);
         std::string bytes;
         for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(random());
         return bytes;
       }()},
  };
  for (const auto& c : cases) {
    const auto res = Post(c.body);
    ASSERT_TRUE(res) << c.what;
    EXPECT_EQ(res->status, 400) << c.what;
  }
  // The case with one good and one bad record matters most here: its good part is a level 0
  // record, which would show up if records were stored one at a time before the whole form had
  // been checked.
  EXPECT_TRUE(store_->TopList(0, "", 10, 0, false).empty());
  EXPECT_TRUE(store_->TopList(2, "", 10, 0, false).empty());
  EXPECT_EQ(Post(good)->status, 200);
}

TEST_P(ScoreServiceTest, NamesOfThirtyCharactersAreKept) {
  EXPECT_EQ(Post(FormOf({.name = std::string(30, 'x')}, "M"))->status, 200);
  // Thirty characters but 31 bytes, so a limit counted in bytes would wrongly refuse this name.
  EXPECT_EQ(Post(FormOf({.name = "Ż" + std::string(29, 'z')}, "M"))->status, 200);
}

TEST_P(ScoreServiceTest, ABodyOverTheLimitIsRefusedAndTheServiceGoesOn) {
  // The form is valid apart from its size: 300 * 1024 characters of padding in a field of their
  // own. A refusal therefore comes from the length and not from the record.
  const std::string body = FormOf({}, "M") + "&pad=" + std::string(300 * 1024, 'a');
  const auto res = Post(body);
  // The server may close the connection before the client has sent everything.
  if (res) {
    // Either status counts as a refusal, and so does a connection closed without an answer, which
    // skips this check. What has to hold in every case is that nothing is stored and the next
    // upload works.
    EXPECT_TRUE(res->status == 413 || res->status == 400) << res->status;
  }
  EXPECT_TRUE(store_->TopList(0, "", 10, 0, false).empty());
  EXPECT_EQ(Post(FormOf({}, "M"))->status, 200);
}

TEST_P(ScoreServiceTest, PhotoIsKeptOnlyWhenItIsAJpegOfAtMost64KB) {
  // The case name doubles as the player name. The names all differ, so under the one machine M
  // each upload becomes its own entry and none replaces another.
  const struct {
    const char* name;
    std::string hex;
    bool kept;
  } cases[] = {
      {"jpeg", JpegHex(), true},
      {"lower-case hex", "ffd8abcdffd9", true},
      {"largest", JpegHex(64 * 1024), true},
      {"too large", JpegHex(64 * 1024 + 1), false},
      {"png", "89504E470D0A1A0A0000", false},
      {"no end marker", "FFD8ABCDEF00", false},
      {"not hex", "FFD8ZZZZFFD9", false},
      {"odd length", "FFD8ABCFFD9", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    const auto res =
        Client().Post("/Score/setScore.php", FormOf({.name = c.name, .photoHex = c.hex}, "M"),
                      "application/x-www-form-urlencoded");
    ASSERT_TRUE(res) << c.name;
    EXPECT_EQ(res->status, 200) << c.name;  // the record stays either way
  }
  // Photos are requested with the last argument, since without it the photo field stays empty for
  // every entry. The limit of 20 leaves room for all nine cases.
  for (const auto& e : store_->TopList(0, "", 20, 0, true)) {
    // Leads from the stored entry back to its case by the shared name.
    const auto c = std::find_if(std::begin(cases), std::end(cases),
                                [&](const auto& k) { return e.name == k.name; });
    ASSERT_NE(c, std::end(cases));
    EXPECT_EQ(!e.photo.empty(), c->kept) << e.name;
  }
}

TEST_P(ScoreServiceTest, ListAndPageRefuseALevelOutside0To2) {
  // The level must be exactly one digit from 0 to 2: "01" is refused although its value is in
  // range, and so are an empty and an absent level. Page numbers start at 0 with a hundred entries
  // each, so page=10 would begin at rank 1001.
  for (const char* path :
       {"/Score/getScore.php?level=3", "/Score/getScore.php?level=-1", "/Score/getScore.php?level=",
        "/Score/getScore.php", "/Score/getScore.php?level=01", "/Score/getScore.php?level=1x",
        "/Score/getScore.php?level=0&m=%3Cscript%3E", "/Score/toplist.php?level=9",
        "/Score/toplist.php?level=1&page=x", "/Score/toplist.php?level=1&page=10"}) {
    const auto res = Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 400) << path;
  }
  EXPECT_EQ(Get("/Score/getScore.php?level=2")->status, 200);
}

TEST_P(ScoreServiceTest, GarbageOnTheWireGets400AndTheServiceKeepsServing) {
  // Not HTTP at all: sent through a plain socket.
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port is whatever the system gave the fixture when it bound to port 0. Port and address
  // both go into the structure in network byte order.
  address.sin_port = htons(static_cast<uint16_t>(port_));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The blank line at the end marks the end of a request header, so the server need not wait for
  // more input before it answers.
  const std::string junk = "\x01\x02 GARBAGE \xff\xfe\r\n\r\n";
  ASSERT_EQ(send(sock, junk.data(), junk.size(), 0), static_cast<ssize_t>(junk.size()));
  timeval timeout{5, 0};
  // Without a time limit a server that never answers would hang the test. With it recv returns -1
  // after five seconds and the check on got fails.
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  // The buffer starts as zeros and recv may fill all but its last byte, so the text is terminated
  // however much arrives.
  char answer[64] = {};
  const ssize_t got = recv(sock, answer, sizeof answer - 1, 0);
  // Closed before the checks, because a failing ASSERT_GT returns from the test at once.
  close(sock);
  ASSERT_GT(got, 0);
  EXPECT_EQ(std::string(answer).substr(0, 12), "HTTP/1.1 400");

  EXPECT_EQ(Get("/Score/getScore.php?level=0")->status, 200);
}

TEST_P(ScoreServiceTest, PageShowsEntriesWithPhotosAndEscapesEveryUserText) {
  store_->KeepBest({.machine = "M",
                    .name = "<script>alert(1)</script>",
                    .score = 42,
                    .countryCode = "pl",
                    .countryName = "Pol\"ska<i>",
                    .date = "d",
                    .photo = "\xFF\xD8\x01\xFF\xD9"});
  // An empty country means no filter, the same as leaving the parameter out.
  const auto res = Get("/Score/toplist.php?country=&level=0");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
  const std::string& page = res->body;
  // This searches the whole page, so it also requires that the page itself has no plain script tag
  // of its own.
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  EXPECT_EQ(page.find("<i>"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  // Two encodings are layered here. The name is percent-encoded as part of the address, and the
  // address is then escaped for the attribute, turning each & into &amp;. The v value equals the
  // entry's score.
  EXPECT_NE(
      page.find("src=\"photo.php?level=0&amp;m=M&amp;name=%3Cscript%3Ealert%281%29%3C%2Fscript%3E"
                "&amp;v=42\""),
      std::string::npos);
  EXPECT_NE(page.find("name=\"viewport\""), std::string::npos);
  EXPECT_NE(page.find(">42<"), std::string::npos);

  // The address from the page as a browser would send it, with &amp; read back as &. It has to
  // find the entry by level, machine and decoded name.
  const auto photo =
      Get("/Score/photo.php?level=0&m=M&name=%3Cscript%3Ealert%281%29%3C%2Fscript%3E&v=42");
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->status, 200);
  EXPECT_EQ(photo->get_header_value("Content-Type"), "image/jpeg");
  EXPECT_EQ(photo->body, "\xFF\xD8\x01\xFF\xD9");
  EXPECT_FALSE(photo->get_header_value("ETag").empty());
}

TEST_P(ScoreServiceTest, PageFiltersByCountryAndAnUnknownCountryShowsNoEntries) {
  store_->KeepBest(
      {.machine = "M", .name = "Jan", .score = 10, .countryCode = "pl", .countryName = "Polska"});
  store_->KeepBest({.machine = "M",
                    .name = "Hans",
                    .score = 20,
                    .countryCode = "de",
                    .countryName = "Deutschland"});
  const auto all = Get("/Score/toplist.php?level=0");
  const auto polish = Get("/Score/toplist.php?country=PL&level=0");
  // The country decodes to a quote and a bracket followed by <b>zz, which would close an attribute
  // if it were written back unescaped. It counts as an unknown country: status 200, no entries and
  // no <b> in the page.
  const auto unknown = Get("/Score/toplist.php?country=%22%3E%3Cb%3Ezz&level=0");
  ASSERT_TRUE(all && polish && unknown);
  EXPECT_NE(all->body.find("Jan"), std::string::npos);
  EXPECT_NE(all->body.find("Hans"), std::string::npos);
  EXPECT_NE(polish->body.find("Jan"), std::string::npos);
  EXPECT_EQ(polish->body.find(">Hans<"), std::string::npos);
  EXPECT_NE(polish->body.find("<option value=\"pl\" selected>"), std::string::npos);
  EXPECT_EQ(unknown->status, 200);
  EXPECT_EQ(unknown->body.find("Jan"), std::string::npos);
  EXPECT_EQ(unknown->body.find("<b>"), std::string::npos);
  // The country list offers both countries and "all countries".
  EXPECT_NE(all->body.find("Germany (de)"), std::string::npos);
  EXPECT_NE(all->body.find("all countries"), std::string::npos);
}

TEST_P(ScoreServiceTest, PageSplitsTheListIntoPagesOfAHundred) {
  for (int i = 0; i < 150; ++i) {
    // Scores fall as i grows, so Pn has rank n + 1: P99 is rank 100, the last of the first page,
    // and P100 opens the second.
    store_->KeepBest({.machine = "M", .name = "P" + std::to_string(i), .score = 1000 - i});
  }
  const auto first = Get("/Score/toplist.php?level=0");
  const auto second = Get("/Score/toplist.php?level=0&page=1");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->body.find(">P99<"), std::string::npos);
  EXPECT_EQ(first->body.find(">P100<"), std::string::npos);
  // The page parameter counts from 0, so page=1 is the second page.
  EXPECT_NE(first->body.find("page=1\">Next"), std::string::npos);
  EXPECT_NE(second->body.find("<td class=\"rank\">101</td>"), std::string::npos);
  EXPECT_EQ(second->body.find("<td class=\"rank\">100</td>"), std::string::npos);
  EXPECT_EQ(second->body.find(">Next<"), std::string::npos);
}

// What a code is called is the game's to say: the uploaded names of a country are kept but never
// shown, whichever sorts last, and a code the game does not know is shown as the bare code.
TEST_P(ScoreServiceTest, PageNamesCountriesAsTheGameDoesNotAsUploaded) {
  ASSERT_EQ(Post(FormOf({.countryName = "Polska", .name = "Jan"}, "M1"))->status, 200);
  // The tilde sorts after the letters in ASCII, so this name would win if the page took the last
  // uploaded name of a country.
  ASSERT_EQ(Post(FormOf({.countryName = "~Renamed by me", .name = "Eve"}, "M2"))->status, 200);
  ASSERT_EQ(
      Post(FormOf({.countryName = "Atlantis", .countryCode = "QQ", .name = "Bob"}, "M3"))->status,
      200);
  for (const char* address :
       {"/Score/toplist.php?level=0", "/Score/toplist.php?country=pl&level=0"}) {
    // Adds the address to any failure message from inside the loop.
    SCOPED_TRACE(address);
    const auto page = Get(address);
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find(">Poland (pl)</option>"), std::string::npos);
    EXPECT_NE(page->body.find("title=\"Poland\""), std::string::npos);
    for (const char* uploaded : {"Polska", "Renamed", "Atlantis"}) {
      EXPECT_EQ(page->body.find(uploaded), std::string::npos) << uploaded;
    }
  }
  EXPECT_NE(Get("/Score/toplist.php?level=0")->body.find("<option value=\"qq\">qq</option>"),
            std::string::npos);
}

// Runs each test above once per store kind, with the kind's name as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Stores, ScoreServiceTest, ::testing::ValuesIn(StoreKinds()),
                         StoreKindName);

}  // namespace
}  // namespace orbelia::scores::testing
