// The game's side of the score service against a scripted transport: the window of ten rows
// around the score, unreadable answers and a service that is down, the upload and its boxes.
#include "online/online_scores.h"

#include <gtest/gtest.h>

#include "engine/testing/recording_effects.h"
#include "online/http_transport.h"
#include "players/players.h"
#include "players/user_store.h"
#include "session/game_session.h"

namespace orbelia {
namespace {

// These tests drive OnlineScores without a network: a scripted transport records each address and
// form body and hands back whatever reply was set beforehand. The fixture puts a real session,
// roster and score list around it, so a fetch is judged by the rows, label and mode the score list
// then shows, and an upload by the captured bodies, boxes and opened addresses. A test sets the
// reply and the score first, then acts, then looks. The tests at the end need no fixture and check
// the text helpers directly.
class ScriptedTransport : public HttpTransport {
 public:
  HttpReply Get(const std::string& url) override {
    urls.push_back(url);
    return reply;
  }
  HttpReply PostForm(const std::string& url, const std::string& body) override {
    urls.push_back(url);
    bodies.push_back(body);
    return reply;
  }
  // Success with an empty body is enough for an upload but is an unreadable answer to a list
  // fetch, so a test that expects rows must set a body first.
  HttpReply reply{true, 200, "", ""};
  // Filled on the thread that runs the request; the tests read it after the call has returned, so
  // it needs no lock.
  std::vector<std::string> urls;
  std::vector<std::string> bodies;
};

struct Box {
  std::string text, title;
  BoxButtons buttons;
};

class OnlineScoresTest : public ::testing::Test {
 protected:
  OnlineScoresTest() : random(1), session(effects, random), players(session, store) {
    players.roster().FormCreate("PLK");
    online = std::make_unique<OnlineScores>(session, players.scores(), players.roster(), store,
                                            transport);
    // The base ends in a slash, yet the addresses expected below have a single one before "Score":
    // joining must not double it.
    online->SetServiceBase("http://127.0.0.1:9/");
    online->SetMachineId("1A2B3C4D");
    online->box = [this](const std::string& text, const std::string& title, BoxButtons b) {
      boxes.push_back({text, title, b});
      return answerYes;
    };
    online->browse = [this](const std::string& url) { opened.push_back(url); };
    players.scores().PlugOnline(online.get());
  }
  // The ten shown rows as rank:name:score, parted by single blanks, so one comparison checks
  // content, order and unused rows together. A row without a result gives ":------:".
  std::string Rows() {
    std::string out;
    for (int r = 1; r <= 10; ++r) {
      const ScoreListRow& row = players.scores().shownRow(r);
      out += row.rank + ":" + row.name + ":" + row.score + (r < 10 ? " " : "");
    }
    return out;
  }
  // Entry i, counted from 0, has rank i + 1 and score first - i * step: Entries(3000, 30, 100)
  // runs from P1 with 3000 down to P30 with 100. The count line is not included, so the caller
  // appends it.
  static std::string Entries(int first, int count, int step) {
    std::string body;
    for (int i = 0; i < count; ++i)
      body += std::to_string(i + 1) + "," + std::to_string(first - i * step) + ",P" +
              std::to_string(i + 1) + ",1990,pl,2026-01-01\r\n";
    return body;
  }

  // The order matters: members are built from top to bottom, so the session and store exist before
  // the players that refer to them, and the online object goes first of these at the end, before
  // everything it holds by reference.
  QuietEffects effects;
  Random random;
  GameSession session;
  UserStore store;
  Players players;
  ScriptedTransport transport;
  std::unique_ptr<OnlineScores> online;
  std::vector<Box> boxes;
  std::vector<std::string> opened;
  // Read when a box is shown, not when the fixture is built, so changing it affects the next
  // answer.
  bool answerYes = true;
};

TEST_F(OnlineScoresTest, TheTenRowsAroundTheScore) {
  struct Case {
    const char* what;
    std::string body;
    int score;
    std::string rows;
  };
  // Each row brings its own leading blank, so the result can follow a filled row directly.
  auto emptyRows = [&](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " " + std::string(":------:");
    return s;
  };
  // With scores 3000, 2900 and so on, 1550 has fifteen entries above it, down to P15 with 1600,
  // and the window is the last ten of them, P6 to P15. At 2950 only P1 is above, so the top ten
  // are shown instead.
  const Case cases[] = {
      {"a short list above the score", "1,5000,Ala,1990,pl,x\r\n2,4000,Ola,1991,de,y\r\n17\r\n",
       4500, "1:Ala:5000 2:Ola:4000" + emptyRows(8)},
      {"no entries at all", "3\r\n", 10, ":------:" + emptyRows(9)},
      {"the ten just above", Entries(3000, 30, 100) + "5\r\n", 1550,
       "6:P6:2500 7:P7:2400 8:P8:2300 9:P9:2200 10:P10:2100 11:P11:2000 12:P12:1900 13:P13:1800 "
       "14:P14:1700 15:P15:1600"},
      {"the top ten", Entries(3000, 30, 100) + "5\r\n", 2950,
       "1:P1:3000 2:P2:2900 3:P3:2800 4:P4:2700 5:P5:2600 6:P6:2500 7:P7:2400 8:P8:2300 "
       "9:P9:2200 10:P10:2100"},
      {"below every entry: the last ten", Entries(3000, 30, 100) + "5\r\n", 0,
       "21:P21:1000 22:P22:900 23:P23:800 24:P24:700 25:P25:600 26:P26:500 27:P27:400 "
       "28:P28:300 29:P29:200 30:P30:100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    transport.reply.body = c.body;
    session.game().SetScore(c.score);
    ASSERT_TRUE(online->ScoreFromNet()) << players.scores().onlineLabel();
    // The cases share one score list, so rows left from the case before would show up here, as
    // when no entries follow a list of two.
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_FALSE(online->busy());
  }
  EXPECT_EQ(transport.urls.back(), "http://127.0.0.1:9/Score/getScore.php?level=0&m=1A2B3C4D");
}

TEST_F(OnlineScoresTest, AFailedFetchShowsQuestionMarksInsteadOfTheLastCount) {
  const std::string unknown = "Liczba osób Online:  ???";
  const std::string lastCount = "Liczba osób Online:  7";
  struct Case {
    const char* what;
    HttpReply reply;
    bool fetched;
    std::string label;
  };
  // In the second case the count line is readable, but one bad score rejects the whole answer, so
  // the label must not become 4.
  const Case cases[] = {
      {"empty body", {true, 200, "", ""}, false, unknown},
      {"a score that is no number", {true, 200, "1,abc,Ala,,pl,\r\n4\r\n", ""}, false, unknown},
      {"the service is down", {false, 0, "", "refused"}, false, unknown},
      {"an error status", {false, 500, "", "status 500"}, false, unknown},
      {"a good answer", {true, 200, "1,90,Ala,,pl,\r\n9\r\n", ""}, true, "Liczba osób Online:  9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case follows a fetch that showed a count.
    transport.reply = {true, 200, "1,90,Ala,,pl,\r\n7\r\n", ""};
    // This first fetch puts 7 in the label; otherwise question marks could simply be left from an
    // earlier failure.
    ASSERT_TRUE(online->ScoreFromNet());
    ASSERT_EQ(players.scores().onlineLabel(), lastCount);
    transport.reply = c.reply;
    session.game().SetScore(50);
    EXPECT_EQ(online->ScoreFromNet(), c.fetched);
    EXPECT_EQ(players.scores().onlineLabel(), c.label);
    EXPECT_FALSE(online->busy());
  }
}

TEST_F(OnlineScoresTest, TheOnlineModeFallsBackToAllWhenTheFetchFails) {
  transport.reply = {false, 0, "", "refused"};
  players.scores().BtnListClick(static_cast<int>(ListMode::Online));
  EXPECT_EQ(players.scores().mode(), ListMode::ALL);
  EXPECT_EQ(players.scores().onlineLabel(), "Liczba osób Online:  ???");
  // A failure must not stick: the next click on Online asks the service again.
  transport.reply = {true, 200, "1,900,Ala,,pl,\r\n2\r\n", ""};
  players.scores().BtnListClick(static_cast<int>(ListMode::Online));
  EXPECT_EQ(players.scores().mode(), ListMode::Online);
  EXPECT_EQ(players.scores().CellText(1, 1), "Ala");
}

TEST_F(OnlineScoresTest, UploadSendsEveryRecordEncodedAndAsksToOpenTheList) {
  online->BtnSendScoreClick();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze");
  EXPECT_EQ(boxes[0].title, "Info");
  // With no result of the player's own there is a message but no request.
  EXPECT_TRUE(transport.bodies.empty());

  players.roster().EUserNameChange("A&B=C%");
  session.game().state.LastScore = 900;
  players.scores().Zapisz_Wynik();
  online->BtnSendScoreClick();
  ASSERT_EQ(transport.bodies.size(), 1u);
  const std::string& body = transport.bodies[0];
  // A search from position 0 that returns 0 means the body starts with this text. The separators
  // are encoded too (%7C is "|"), so the "&", "=" and "%" in the name cannot split the form.
  EXPECT_EQ(body.rfind("WWWScore7=900%7C0%7C5.0%7CPoland%7Cpl%7CA%26B%3DC%25%7C1980%7C", 0), 0u)
      << body;
  // Thirteen characters: five for "&mac=" and eight for the id.
  EXPECT_EQ(body.substr(body.size() - 13), "&mac=1A2B3C4D");
  EXPECT_EQ(transport.urls.back(), "http://127.0.0.1:9/Score/setScore.php");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].buttons, BoxButtons::YesNo);
  EXPECT_EQ(boxes[1].text, "Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
  // The Yes answer opens the page, once; its country comes from the "PLK" given to the roster.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "http://127.0.0.1:9/Score/toplist.php?country=pl&level=0");

  transport.reply = {false, 0, "", "refused"};
  online->BtnSendScoreClick();
  EXPECT_EQ(boxes.back().text, "Błąd podczas wysyłania wyniku - spróbuj ponownie później");
  EXPECT_EQ(boxes.back().title, "Błąd");
}

// An answer that is not UTF-8 through and through is read in Windows-1250, byte by byte; a
// form that only looks like UTF-8 (overlong, a surrogate, past U+10FFFF) must not pass as it.
TEST(OnlineTextTest, AWorldListThatIsNotStrictUtf8IsReadInTheOldCodePage) {
  struct Case {
    const char* what;
    std::string name, shown;
  };
  // Read leniently, C0 AF and E0 80 AF would both give a slash and ED A0 80 would give the
  // surrogate U+D800. Each expected text instead has one character per byte, as in C0 to U+0154
  // and AF to U+017B.
  const Case cases[] = {
      {"UTF-8 stays", "\u0141ukasz \U0001F600", "\u0141ukasz \U0001F600"},
      {"a Windows-1250 letter", "\xB3", "\u0142"},
      {"a cut-off sequence", "Ala\xC3", "Ala\u0102"},
      {"an overlong slash", "\xC0\xAF", "\u0154\u017B"},
      {"an overlong three-byte slash", "\xE0\x80\xAF", "\u0155\u20AC\u017B"},
      {"a surrogate", "\xED\xA0\x80", "\u00ED\u00A0\u20AC"},
      {"past U+10FFFF", "\xF5\x80\x80\x80", "\u0151\u20AC\u20AC\u20AC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The name sits inside a full answer, so a cut-off sequence is followed by a comma, which must
    // still end the field.
    const auto answer = ParseWorldList("1,90," + c.name + ",1990,pl,x\r\n9\r\n");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->entries.size(), 1u);
    EXPECT_EQ(EntryField(answer->entries[0], 3), c.shown);
    EXPECT_EQ(answer->online, "9");
  }
}

TEST(OnlineTextTest, FieldsAndFormEncoding) {
  EXPECT_EQ(EntryField("1,2,3", 2), "2");
  EXPECT_EQ(EntryField("1,2,3", 5), "");
  EXPECT_EQ(EntryField("1,2,3,4,5,six,more", 6), "six,more");
  // Encoding works on bytes, so the two UTF-8 bytes of the last letter become two escapes, %C5%82.
  EXPECT_EQ(FormEncode("a b&c=d%e|ł"), "a+b%26c%3Dd%25e%7C%C5%82");
  // The id depends on the machine running the test, so only its length can be checked.
  EXPECT_TRUE(MachineId().empty() || MachineId().size() == 8);
}

}  // namespace
}  // namespace orbelia
