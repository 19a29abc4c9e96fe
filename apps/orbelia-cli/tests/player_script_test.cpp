// Players, scores and saved games driven through the headless driver, on a store file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "bonus_commands.h"
#include "player_commands.h"
#include "script_runner.h"
#include "store_temp_dir.h"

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

}  // namespace
}  // namespace orbelia
