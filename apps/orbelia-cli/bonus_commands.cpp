/*
 * Adds the `award` command to a script runner, and a writer that puts the bonus panel's state into
 * the JSON of `state`. `award` hands its checked count to the session's BonusPanel; the writer
 * reads the rules' GameState and the game's view and changes neither. Both are lambdas kept by the
 * runner, holding references to the game and panel reached through its session.
 */
#include "apps/orbelia-cli/bonus_commands.h"

#include <nlohmann/json.hpp>

#include "apps/orbelia-cli/script_runner.h"
#include "session/game_session.h"

namespace orbelia {

namespace {

nlohmann::json ButtonJson(const ButtonState& b, const std::string& caption, Cursor cursor,
                          ButtonStyle style) {
  return {{"enabled", b.enabled},
          {"tag", b.Tag},
          {"caption", caption},
          {"cursor", CursorName(cursor)},
          {"style", ButtonStyleName(style)},
          {"down", b.down}};
}

nlohmann::json LabelJson(const ShownState& l, const std::string& caption) {
  return {{"visible", l.visible}, {"caption", caption}};
}

nlohmann::json TimerJson(const TimerState& t) {
  return {{"enabled", t.enabled}, {"tag", t.Tag}};
}

}  // namespace

void AddBonusCommands(ScriptRunner& runner) {
  Game& game = runner.game();
  BonusPanel& panel = runner.session().bonusPanel();
  runner.AddCommand("award", [&panel](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    const int n = ScriptRunner::IntArg(a, 1, "ball count");
    // The range is tested before the cast: 256 cast to uint8_t would silently become 0.
    if (n < 0 || n > 255) throw CommandError("ball count must be 0..255");
    panel.AwardBonus(static_cast<uint8_t>(n));
  });

  runner.AddStateWriter([&game, &panel](nlohmann::json& j) {
    const GameState& s = game.state;
    nlohmann::json bonuses;
    // Entries without a `state` pointer are left out. An entry that has one needs a cursor pointer
    // too, since both are dereferenced here.
    for (const SessionButton& b : GameSession::Buttons())
      if (b.state) {
        bonuses[std::string(b.name)] =
            ButtonJson(s.*b.state, panel.Caption(b.name), game.view.PanelCursors.*b.cursor,
                       BonusButtonStyle(s, b.name));
      }
    const BonusPanelCaptions& shown = game.view.PanelCaptions;
    bonuses["LBonus4"] = LabelJson(s.LBonus4, shown.LBonus4);
    bonuses["LBonus5"] = LabelJson(s.LBonus5, shown.LBonus5);
    bonuses["LBonus6"] = LabelJson(s.LBonus6, shown.LBonus6);
    bonuses["LBonus8"] = LabelJson(s.LBonus8, shown.LBonus8);
    bonuses["ImageBonus7"] = {{"visible", s.ImageBonus7.visible}};
    bonuses["ImageBonusBomba"] = {{"visible", s.ImageBonusBomba.visible}};
    bonuses["TimerBonusX3"] = TimerJson(s.TimerBonusX3);
    bonuses["TimerBonusOOOO"] = TimerJson(s.TimerBonusOOOO);
    bonuses["TimerBonusBlack"] = TimerJson(s.TimerBonusBlack);
    bonuses["TimerTrening"] = TimerJson(s.TimerTrening);
    j["bonuses"] = bonuses;
    j["bombColor"] = s.BBWybKolor.Tag;
    j["boardCursor"] = CursorName(game.view.BoardCursor);
    // Element 0 of the bytes is skipped, so index 0 of the JSON array holds byte 1.
    j["undo"] = std::vector<int>(s.Cofnij.bytes.begin() + 1, s.Cofnij.bytes.end());
    j["undoScore"] = s.Cofnij.score;
    // Cells count from 1 and the string from 0: a mark on cell 10 sets character 9.
    std::string marked(kCellCount, '0');
    for (int i = 1; i <= kCellCount; ++i)
      if (s.BoardGrid[i].marked) marked[i - 1] = '1';
    j["marked"] = marked;
  });
}

}  // namespace orbelia
