/*
 * Runs whole scripts as text and checks the exit status, the JSON printed by each `state` and the
 * error message. RunScript starts a new runner for every call, so nothing carries over from one
 * script to the next; the last test holds its own runner to look at the game after a failure.
 * Boards are 81 digits, row by row, and `click` takes the column and then the row: `click 5 1` is
 * cell 5, `click 9 9` is cell 81.
 */
#include "apps/orbelia-cli/script_runner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/game.h"

namespace orbelia {
namespace {

struct Result {
  int status;
  std::vector<nlohmann::json> states;
  std::string err;
};

Result RunScript(const std::string& script) {
  ScriptRunner runner;
  std::istringstream in(script);
  std::ostringstream out, err;
  // The order of the members matters: a braced list is evaluated from left to right, so Run has
  // filled `err` before its text is read.
  Result r{runner.Run(in, out, err), {}, err.str()};
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    r.states.push_back(nlohmann::json::parse(line));
  return r;
}

// Cells 1 to 4 hold four balls of colour 1 and cell 81 a fifth. The text ends its own line, so a
// caller appends the next command directly.
const char* kRowOfFour =
    "board 111100000"
    "000000000000000000000000000000000000000000000000000000000000000000000001\n";

TEST(ScriptRunnerTest, PlaysAMoveThatStrikesALine) {
  const Result r = RunScript(std::string("seed 1\n") + kRowOfFour +
                             "next 2 3 4\n"
                             "# select the lone ball and send it to complete the row\n"
                             "click 9 9\nstate\nclick 5 1\nsettle\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.states.size(), 2u);
  EXPECT_EQ(r.states[0]["selected"], 81);
  const nlohmann::json& s = r.states[1];
  EXPECT_EQ(s["score"], 10);
  EXPECT_EQ(s["board"], std::string(81, '0'));
  // The route lists the start, the turn and the end: up column 9 to row 1, then left to column 5.
  EXPECT_EQ(s["route"], nlohmann::json::parse("[[9,9],[9,1],[5,1]]"));
  EXPECT_EQ(s["sounds"], nlohmann::json::parse("[\"SoundZnik\"]"));
  EXPECT_EQ(s["floatingText"]["text"], "10");
  EXPECT_EQ(s["next"], nlohmann::json::parse("[2,3,4]")) << "a strike brings no new balls";
  EXPECT_EQ(s["selected"], 0);
  EXPECT_EQ(s["boardReady"], 1);
}

TEST(ScriptRunnerTest, ScriptedDrawsPlaceBalls) {
  // The first three draws choose among the free cells: 0 is the first free one each time, so 5, 6
  // and 7 go to cells 2, 3 and 4. The last three draws, 0, 1 and 2, become the next colours 1, 2
  // and 3.
  const Result r =
      RunScript("board 1" + std::string(80, '0') + "\nnext 5 6 7\nrand 0 0 0 0 1 2\nnowe\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.states[0]["board"], "1567" + std::string(77, '0'));
  EXPECT_EQ(r.states[0]["next"], nlohmann::json::parse("[1,2,3]"));
}

TEST(ScriptRunnerTest, TrainingClockAndButtons) {
  const Result r = RunScript("press BtnLevel2\ntick TimerTrening 591\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.states[0]["level"], 1);
  EXPECT_EQ(r.states[0]["colorCount"], 5);
  // The training clock starts at 600 and loses one a tick: 600 - 591 = 9, which the Bonus1 caption
  // shows as 0:09.
  EXPECT_EQ(r.states[0]["clock"], 9);
  EXPECT_EQ(r.states[0]["captions"]["Bonus1"], "0:09");
  EXPECT_EQ(r.states[0]["sounds"], nlohmann::json::parse(R"(["SoundBeep","SoundBeep"])"));
}

TEST(ScriptRunnerTest, BadLinesStopWithStatusTwoAndChangeNothing) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"jump 1 1", "unknown command"},
      {"click 0 1", "1..9"},
      {"click 1", "arguments"},
      {"board 12", "81 digits"},
      {"next 1 2 x", "bad colour"},
      {"level 3", "0, 1 or 2"},
      {"tick TimerFoo", "unknown timer"},
      {"press Bonus99", "unknown button"},
      {"score -5", "negative"},
      {"state 1", "no arguments"},
      {"score 10000000", "at most 9999999"},
      {"next 0 0 0", "slot 1 always holds a ball"},
      {"next 9 1 1", "slot 1 always holds a ball"},
      {"next 1 8 1", "slot 2 holds 0..7"},
      {"next 1 0 3", "slot 3 holds a ball with slot 2 empty only"},
      {"next 8 2 3", "slots 1 and 3 are black together"},
      {"next 1 2 8", "slots 1 and 3 are black together"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Result r = RunScript(std::string("state\n\n") + c.line + "\nstate\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.states.size(), 1u);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// What `next` takes: what the rules can announce. Slot 1 always holds a ball; slots 2 and 3 empty
// as the free cells run out; the black-ball bonus turns slots 1 and 3 black together (even when
// slot 3 was empty) and at its end gives both colour 1.
TEST(ScriptRunnerTest, NextTakesWhatTheRulesCanAnnounce) {
  for (const char* next : {"3 4 5", "3 4 0", "3 0 0", "8 2 8", "8 0 8", "1 0 1", "7 7 7"}) {
    SCOPED_TRACE(next);
    // 9999999 is the highest score the command takes; one more is among the refused lines above.
    const Result r = RunScript(std::string("next ") + next + "\nscore 9999999\nstate\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The colours are single digits parted by spaces, so they sit at positions 0, 2 and 4 of the
    // text.
    EXPECT_EQ(r.states[0]["next"], nlohmann::json::parse(std::string("[") + next[0] + "," +
                                                         next[2] + "," + next[4] + "]"));
    EXPECT_EQ(r.states[0]["score"], 9999999);
  }
}

// `tick` runs only a timer the game has on; a stopped one is a bad line and changes nothing.
TEST(ScriptRunnerTest, TickNeedsARunningTimer) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  };
  const Case cases[] = {
      // After a move the travel timer is off: a tick would place the announced balls again.
      {"click 1 1\nclick 2 1\nsettle\nstate\ntick TimerRuch\n", 2,
       "line 7: tick: TimerRuch is stopped"},
      {"state\ntick TimerTrening\n", 2, "line 4: tick: TimerTrening is stopped"},
      {"state\ntick TimerZnik 0\n", 0, ""},
      {"press BtnLevel2\nstate\ntick TimerTrening 700\n", 0, ""},  // restarts itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Result r = RunScript(std::string("seed 3\nboard 1") + std::string(80, '0') + "\n" +
                               c.script + "state\n");
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Each case prints one state itself and a second is appended after it, which is reached only
    // when no line fails.
    EXPECT_EQ(r.states.size(), c.status == 2 ? 1u : 2u);
  }
}

TEST(ScriptRunnerTest, ScriptedValueOutOfRangeFailsTheDrawingCommand) {
  ScriptRunner runner;
  std::istringstream in("board " + std::string(81, '0') + "\nnext 1 1 1\nrand 81\nnowe\n");
  std::ostringstream out, err;
  EXPECT_EQ(runner.Run(in, out, err), 2);
  EXPECT_NE(err.str().find("line 4"), std::string::npos) << err.str();
  // The script has stopped, so the board is read from the runner directly.
  EXPECT_EQ(runner.State()["board"], std::string(81, '0')) << "the failed line changed nothing";
}

}  // namespace
}  // namespace orbelia
