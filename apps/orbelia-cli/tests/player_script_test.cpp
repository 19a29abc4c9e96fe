// Players, scores and saved games driven through the headless driver, on a store file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "apps/orbelia-cli/bonus_commands.h"
#include "apps/orbelia-cli/player_commands.h"
#include "apps/orbelia-cli/script_runner.h"
#include "players/tests/store_temp_dir.h"

namespace orbelia {
namespace {

class PlayerScriptTest : public ::testing::Test {
 protected:
  // Each run is a new program on the same store file.
  std::vector<nlohmann::json> Run(const std::string& script) {
    ScriptRunner runner;
    AddBonusCommands(runner);
    AddPlayerCommands(runner);
    std::istringstream in("store " + (dir.path() / "orbelia.sqlite").string() + "\n" + script);
    std::ostringstream out, err;
    status = runner.Run(in, out, err);
    error = err.str();
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> printed;
    for (std::string line; std::getline(lines, line);)
      printed.push_back(nlohmann::json::parse(line));
    return printed;
  }

  testing::StoreTempDir dir;
  int status = 0;
  std::string error;
};

TEST_F(PlayerScriptTest, ScoresNamesAndTheGameSurviveTheProgram) {
  auto out =
      Run("today 05-06-2012\nplayer 2\nname Żaneta Ćwik\nyear 1999\nlastscore 900\nrecord\n"
          "board 123" +
          std::string(78, '0') + "\nnext 1 2 3\nscore 77\nclose\nstate\n");
  ASSERT_EQ(status, 0) << error;
  const nlohmann::json& s = out.back();
  EXPECT_EQ(s["slot"], 2);
  EXPECT_EQ(s["table"][0], nlohmann::json::parse(R"([" 05-06-2012", 900, "7"])"));
  EXPECT_EQ(s["scoreRows"][0], nlohmann::json::parse(R"([" 1.", " 05-06-2012", "    900", "7"])"));
  EXPECT_EQ(s["captions"]["BtnListOne"], "Player2");  // a new name shows there after play

  out = Run("state\ngetvalue \\Software\\Orbelia\\ User2Name\nlist all\nstate\n");
  ASSERT_EQ(status, 0) << error;
  EXPECT_EQ(out[0]["slot"], 2);
  EXPECT_EQ(out[0]["players"][1], "Żaneta Ćwik");
  EXPECT_EQ(out[0]["years"][1], "1999");
  EXPECT_EQ(out[0]["captions"]["BtnListOne"], "Żaneta Ćwik");
  EXPECT_EQ(out[0]["score"], 77);
  EXPECT_EQ(out[0]["level"], 0);  // Normal as played, though its balls are of colours 1..3
  EXPECT_EQ(out[1], nlohmann::json::parse(
                        R"({"key":"\\Software\\Orbelia\\","name":"User2Name","type":"string",
                            "value":"Żaneta Ćwik"})"));
  EXPECT_EQ(out[2]["listMode"], "ALL");
  EXPECT_EQ(out[2]["scoreRows"][0][1], "Żaneta Ćwik");
}

TEST_F(PlayerScriptTest, AnEditedScoreFailsTheCheckAndClearingCanBeRefused) {
  Run("score 500\nsave\n");
  ASSERT_EQ(status, 0) << error;
  auto out =
      Run("setvalue \\Software\\Orbelia\\1 Punkty integer 5000\nload 1\nstate\n"
          "lastscore 800\nrecord\nanswer no\nclear all\nstate\nclear 7\nstate\n"
          "delvalue \\Software\\Orbelia\\1 Vantor\ngetvalue \\Software\\Orbelia\\1 Vantor\n");
  ASSERT_EQ(status, 0) << error;
  EXPECT_EQ(out[0]["saveDamaged"], true);
  EXPECT_EQ(out[0]["score"], 0);
  EXPECT_EQ(out[1]["table"][0][1], 800);  // "no" kept it
  EXPECT_EQ(out[2]["table"][0][1], 450);  // the next question was answered OK
  EXPECT_EQ(out[3]["type"], nullptr);
  EXPECT_EQ(out[3]["value"], nullptr);
}

TEST_F(PlayerScriptTest, UploadTellsWhatHappened) {
  // Nothing recorded yet; then a service that is not there (nothing listens on port 1).
  auto out =
      Run("upload\nstate\nonline http://127.0.0.1:1\nlastscore 900\nrecord\nupload\nstate\n");
  ASSERT_EQ(status, 0) << error;
  EXPECT_EQ(out[0]["box"]["title"], "Info");
  EXPECT_EQ(out[0]["box"]["buttons"], "ok");
  EXPECT_EQ(out[1]["box"]["text"], "Błąd podczas wysyłania wyniku - spróbuj ponownie później");
  EXPECT_EQ(out[1]["opened"], "");
}

TEST_F(PlayerScriptTest, TheLevelAndTheChosenLookAreStoredWithTheGame) {
  auto out =
      Run("skinlist Domyślna English Morska\nballlist WBUDOWANE Kontrast.png\nulevel 2\n"
          "skin 2\nballset 1\nsave\nstate\n");
  ASSERT_EQ(status, 0) << error;
  EXPECT_EQ(out[0]["stored"], nlohmann::json::parse(R"({"colorCount":5,"clock":600,"skin":2,
      "skinName":"Morska","balls":1,"ballsName":"Kontrast.png"})"));

  // The next program lists one more skin before it.
  out =
      Run("skinlist Aaa Domyślna English Morska\nballlist WBUDOWANE Kontrast.png\nload 1\nstate\n");
  ASSERT_EQ(status, 0) << error;
  EXPECT_EQ(out[0]["look"], nlohmann::json::parse(R"({"skin":3,"skinName":"Morska","balls":1,
      "ballsName":"Kontrast.png"})"));
  EXPECT_EQ(out[0]["level"], 1);
  EXPECT_EQ(out[0]["clock"], 600);
}

TEST_F(PlayerScriptTest, BadArgumentsAreRefused) {
  for (const char* line : {"player 6", "ulevel 0", "load 5", "list best", "clear 4",
                           "today 1-1-2011", "setvalue \\ X string a", "setvalue \\A X number 1",
                           "lastscore -1", "skin 0", "ballset -1", "preferskin 0"}) {
    Run(std::string(line) + "\n");
    EXPECT_EQ(status, 2) << line;
  }
}

// A full board ends the game: the card in `state` tells the final score, the level, the row the
// result took in the player's table (900 and 500 recorded before), the best result and whether
// it can go to the world list; the next click only takes the card away.
TEST_F(PlayerScriptTest, AFullBoardShowsTheGameOverCardWithTheRank) {
  std::string fullBoard;
  for (int row = 1; row <= 9; ++row)
    for (int col = 1; col <= 9; ++col) fullBoard += char('1' + (col + 2 * row) % 7);
  struct Case {
    int score;
    const char* card;
  };
  const Case cases[] = {
      {700, R"({"shown":true,"score":700,"level":0,"row":2,"best":900,"topResult":false})"},
      {1200, R"({"shown":true,"score":1200,"level":0,"row":1,"best":1200,"topResult":true})"},
      {50, R"({"shown":true,"score":50,"level":0,"row":0,"best":900,"topResult":false})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    const auto out = Run(
        "player 2\nclear all\nlastscore 900\nrecord\nlastscore 500\nrecord\nboard " + fullBoard +
        "\nscore " + std::to_string(c.score) + "\nlist one\nnastepne\nstate\nboard 1" +
        std::string(80, '0') + "\nclick 1 1\nstate\nclick 1 1\nstate\n");
    ASSERT_EQ(status, 0) << error;
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0]["gameOver"], nlohmann::json::parse(c.card));
    EXPECT_EQ(out[0]["score"], 0);  // the new game is dealt beneath the card
    EXPECT_EQ(out[1]["gameOver"]["shown"], false);
    EXPECT_EQ(out[1]["selected"], 0);  // the click only took the card away
    EXPECT_EQ(out[2]["selected"], 1);
  }
}

}  // namespace
}  // namespace orbelia
