// The help's tables agree with the rules, in both languages: every count of struck balls, played
// through the session, earns exactly the bonuses whose rows name that count; and the odds the
// help gives for the random bonus are those its draw has.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/testing/recording_effects.h"
#include "engine/testing/strike_board.h"
#include "session/game_session.h"

namespace orbelia {
namespace {

constexpr const char* kAwarded[] = {"Bonus1", "Bonus2", "Bonus3", "Bonus9", "Bonus7",
                                    "Bonus5", "Bonus4", "Bonus6", "Bonus8", "SuperBonus"};

std::string HelpText(const std::string& language) {
  std::ifstream file(std::string(HELP_DIR) + "/help_" + language + ".html", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The row of the help's bonus table that carries the anchor of `button`; empty if none.
std::string RowOf(const std::string& html, const std::string& button) {
  const size_t at = html.find("<a name=\"" + button + "\">");
  if (at == std::string::npos) return {};
  return html.substr(at, html.find("</tr>", at) - at);
}

std::string Trim(std::string s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The counts a row's "counts" cell names: "6, 15–18", "13", "19+" (and more, up to the most one
// move can strike). Throws on anything else.
std::set<int> CountsOf(const std::string& row) {
  const std::string cell = "class=\"counts\">";
  const size_t at = row.find(cell);
  if (at == std::string::npos) throw std::invalid_argument("no counts in " + row);
  const size_t from = at + cell.size();
  std::stringstream items(row.substr(from, row.find('<', from) - from));
  std::set<int> counts;
  for (std::string item; std::getline(items, item, ',');) {
    item = Trim(item);
    int first = 0, last = 0;
    size_t used = 0;
    first = last = std::stoi(item, &used);
    std::string rest = item.substr(used);
    if (rest == "+") {
      last = test::kMostStruck;
    } else if (rest.rfind("\xE2\x80\x93", 0) == 0) {  // an en dash
      last = std::stoi(rest.substr(3));
    } else if (!rest.empty()) {
      throw std::invalid_argument("unreadable count " + item);
    }
    for (int n = first; n <= last; ++n) counts.insert(n);
  }
  return counts;
}

class HelpTableTest : public ::testing::Test {
 protected:
  HelpTableTest() : random(5), session(effects, random) { session.StartUp(); }

  // The panel after the move that strikes `count` balls on a panel that held nothing, or only
  // the random bonus.
  const GameState& Strike(int count, bool randomBonusHeld) {
    session.bonusPanel().ResetBonuses();
    session.game().state.Bonus1.enabled = randomBonusHeld;
    const test::StrikeMove move = test::StrikeOf(count);
    EXPECT_TRUE(SetBoard(session.game(), move.board));
    EXPECT_TRUE(session.ClickCell(move.from.col, move.from.row));
    EXPECT_TRUE(session.ClickCell(move.to.col, move.to.row));
    EXPECT_TRUE(Settle(session.game()));
    return session.state();
  }

  RecordingEffects effects;
  Random random;
  GameSession session;
};

TEST_F(HelpTableTest, EachBonusIsNamedWithTheCountsThatEarnIt) {
  std::map<std::string, std::set<int>> earned;  // by the rules
  std::set<int> playable = {0};
  for (int n = 5; n <= test::kMostStruck; ++n) playable.insert(n);
  for (int n : playable) {
    const GameState& s = Strike(n, false);
    const std::pair<const char*, const ButtonState*> buttons[] = {
        {"Bonus1", &s.Bonus1},        {"Bonus2", &s.Bonus2}, {"Bonus3", &s.Bonus3},
        {"Bonus9", &s.Bonus9},        {"Bonus7", &s.Bonus7}, {"Bonus5", &s.Bonus5},
        {"Bonus4", &s.Bonus4},        {"Bonus6", &s.Bonus6}, {"Bonus8", &s.Bonus8},
        {"SuperBonus", &s.SuperBonus}};
    for (const auto& [name, button] : buttons)
      if (button->enabled) earned[name].insert(n);
    if (Strike(n, true).BonusBomba.Tag > 0) earned["BonusBomba"].insert(n);
  }
  ASSERT_EQ(earned["Bonus2"].count(7), 1u) << "the moves strike what they should";

  for (const char* language : {"en", "pl"}) {
    SCOPED_TRACE(language);
    const std::string html = HelpText(language);
    ASSERT_FALSE(html.empty());
    std::vector<std::string> named(std::begin(kAwarded), std::end(kAwarded));
    named.push_back("BonusBomba");
    for (const std::string& button : named) {
      SCOPED_TRACE(button);
      const std::string row = RowOf(html, button);
      ASSERT_FALSE(row.empty()) << "the table has no row for it";
      std::set<int> told;
      for (int n : CountsOf(row))
        if (playable.count(n)) told.insert(n);
      EXPECT_EQ(told, earned[button]);
    }
  }
}

// One draw of the random bonus at a level of chance, with `deciding` the offset of the draw
// that picks the outcome: the first at "???", the second below. False when the offset lies
// beyond the draw's range.
struct DrawSeen {
  bool costs = false;    // the draw sounded the error sound: a loss
  bool newGame = false;  // the game ended
};
bool Draw(int level, int deciding, DrawSeen& seen) {
  RecordingEffects effects;
  Random random(11);
  GameSession session(effects, random);
  session.StartUp();
  GameState& s = session.game().state;
  s.Bonus1.enabled = true;
  s.ChanceLevel = level;
  session.game().view.PanelCaptions.Bonus1 = std::string(static_cast<size_t>(level), '?');
  random.Script(level == 3 ? std::vector<int>{deciding} : std::vector<int>{0, deciding});
  const uint32_t game = s.GameNumber;
  effects.sounds.clear();
  try {
    session.Press("Bonus1");
  } catch (const std::out_of_range&) {
    return false;
  }
  seen.costs =
      std::find(effects.sounds.begin(), effects.sounds.end(), "Sounderror") != effects.sounds.end();
  seen.newGame = s.GameNumber != game;
  return true;
}

TEST_F(HelpTableTest, TheOddsOfTheRandomBonusAreThoseOfItsDraw) {
  std::map<std::string, std::string> odds;  // "?" -> "4/19 15/19 1/19", by the rules
  for (int level = 1; level <= 3; ++level) {
    int outcomes = 0, costs = 0, newGames = 0;
    DrawSeen seen;
    for (int d = 0; Draw(level, d, seen); ++d) {
      ++outcomes;
      costs += seen.costs;
      newGames += seen.newGame;
    }
    ASSERT_GT(outcomes, 0);
    const std::string of = "/" + std::to_string(outcomes);
    odds[std::string(static_cast<size_t>(level), '?')] = std::to_string(outcomes - costs) + of +
                                                         " " + std::to_string(costs) + of + " " +
                                                         std::to_string(newGames) + of;
  }
  EXPECT_EQ(odds["?"].substr(0, 4), "4/19") << "the draw is enumerated";

  for (const char* language : {"en", "pl"}) {
    SCOPED_TRACE(language);
    const std::string html = HelpText(language);
    std::map<std::string, std::string> told;
    for (size_t at = html.find("<tr class=\"odds\">"); at != std::string::npos;
         at = html.find("<tr class=\"odds\">", at + 1)) {
      const std::string row = html.substr(at, html.find("</tr>", at) - at);
      std::vector<std::string> cells;
      for (size_t c = row.find("<td>"); c != std::string::npos; c = row.find("<td>", c + 1))
        cells.push_back(row.substr(c + 4, row.find("</td>", c) - c - 4));
      ASSERT_EQ(cells.size(), 4u) << row;
      told[cells[0]] = cells[1] + " " + cells[2] + " " + cells[3];
    }
    EXPECT_EQ(told, odds);
  }
}

}  // namespace
}  // namespace orbelia
