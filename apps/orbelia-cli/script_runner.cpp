#include "script_runner.h"

#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "game.h"
#include "headless.h"

namespace orbelia {

struct ScriptRunner::Impl {
  Impl() : random(Random::FromClock()), game(effects, random) {}

  RecordingEffects effects;
  Random random;
  Game game;
  std::map<std::string, Command> commands;
  std::map<std::string, Button> buttons;
  std::map<std::string, Button> timers;
  std::vector<StateWriter> stateWriters;
};

namespace {

ScriptRunner::Args Split(const std::string& line) {
  std::istringstream in(line);
  ScriptRunner::Args words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

int ScriptRunner::IntArg(const Args& args, size_t i, const char* what) {
  if (i >= args.size()) throw CommandError(std::string("missing ") + what);
  const std::string& s = args[i];
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) {
    throw CommandError(std::string("bad ") + what + " '" + s + "'");
  }
  return value;
}

void ScriptRunner::ExpectArgs(const Args& args, size_t min, size_t max) {
  const size_t n = args.size() - 1;
  if (n < min || n > max) {
    throw CommandError(
        "'" + args[0] + "' takes " +
        (min == max ? std::to_string(min) : std::to_string(min) + ".." + std::to_string(max)) +
        " arguments");
  }
}

ScriptRunner::ScriptRunner() : impl_(std::make_unique<Impl>()) {
  Game& g = impl_->game;
  Impl& im = *impl_;

  AddCommand("seed", [&im](const Args& a) {
    ExpectArgs(a, 1, 1);
    const std::string& s = a[1];
    uint64_t seed = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seed);
    if (ec != std::errc() || end != s.data() + s.size()) throw CommandError("bad seed '" + s + "'");
    im.random.Seed(seed);
  });
  AddCommand("rand", [&im](const Args& a) {
    ExpectArgs(a, 1, 10000);
    std::vector<int> values;
    for (size_t i = 1; i < a.size(); ++i) values.push_back(IntArg(a, i, "value"));
    im.random.Script(values);
  });
  AddCommand("level", [&g](const Args& a) {
    ExpectArgs(a, 1, 1);
    const int level = IntArg(a, 1, "level");
    if (level < 0 || level > 2) throw CommandError("level must be 0, 1 or 2");
    if (level == 0) g.BtnLevel1Click(false);
    if (level == 1) g.BtnLevel2Click(false);
    if (level == 2) g.BtnLevel3Click(false);
  });
  AddCommand("board", [&g](const Args& a) {
    ExpectArgs(a, 1, 1);
    if (!SetBoard(g, a[1])) throw CommandError("board needs 81 digits 0-8");
  });
  AddCommand("next", [&g](const Args& a) {
    ExpectArgs(a, 3, 3);
    for (int slot = 1; slot <= 3; ++slot) {
      const int color = IntArg(a, slot, "colour");
      if (color < 0 || color > 8) throw CommandError("colour must be 0..8");
    }
    for (int slot = 1; slot <= 3; ++slot) g.SetAnnounced(slot, IntArg(a, slot, "colour"));
  });
  AddCommand("score", [&g](const Args& a) {
    ExpectArgs(a, 1, 1);
    const int score = IntArg(a, 1, "score");
    if (score < 0) throw CommandError("score must not be negative");
    g.SetScore(score);
  });
  AddCommand("restart", [&g](const Args& a) {
    ExpectArgs(a, 0, 0);
    g.Restart();
  });
  AddCommand("nastepne", [&g](const Args& a) {
    ExpectArgs(a, 0, 0);
    g.Nastepne();
  });
  AddCommand("nowe", [&g](const Args& a) {
    ExpectArgs(a, 0, 0);
    g.Nowe();
  });
  AddCommand("click", [&g](const Args& a) {
    ExpectArgs(a, 2, 2);
    const int col = IntArg(a, 1, "column"), row = IntArg(a, 2, "row");
    if (!OnBoard(col, row)) throw CommandError("cell must be within 1..9");
    g.state.ClickedCell = {static_cast<uint8_t>(col), static_cast<uint8_t>(row)};
    g.SpeedButtonClick();
  });
  AddCommand("settle", [&g](const Args& a) {
    ExpectArgs(a, 0, 0);
    if (!Settle(g)) throw CommandError("the board did not come to rest");
  });
  AddCommand("tick", [&im](const Args& a) {
    ExpectArgs(a, 1, 2);
    const auto timer = im.timers.find(a[1]);
    if (timer == im.timers.end()) throw CommandError("unknown timer '" + a[1] + "'");
    const int times = a.size() > 2 ? IntArg(a, 2, "count") : 1;
    if (times < 0) throw CommandError("count must not be negative");
    for (int i = 0; i < times; ++i) timer->second();
  });
  AddCommand("press", [&im](const Args& a) {
    ExpectArgs(a, 1, 1);
    const auto button = im.buttons.find(a[1]);
    if (button == im.buttons.end()) throw CommandError("unknown button '" + a[1] + "'");
    button->second();
  });

  AddTimer("TimerTrening", [&g] { g.TimerTreningTimer(); });
  AddTimer("TimerRuch", [&g] { g.TimerRuchTimer(); });
  AddTimer("TimerZnik", [&g] { g.TimerZnikTimer(); });
  AddButton("BtnRestart", [&g] { g.Restart(); });
  AddButton("BtnLevel1", [&g] { g.BtnLevel1Click(true); });
  AddButton("BtnLevel2", [&g] { g.BtnLevel2Click(true); });
  AddButton("BtnLevel3", [&g] { g.BtnLevel3Click(true); });

  g.StartUp();
}

ScriptRunner::~ScriptRunner() = default;

Game& ScriptRunner::game() {
  return impl_->game;
}
void ScriptRunner::SetHooks(GameHooks* hooks) {
  impl_->game.SetHooks(hooks);
}
void ScriptRunner::AddCommand(const std::string& name, Command command) {
  impl_->commands[name] = std::move(command);
}
void ScriptRunner::AddButton(const std::string& name, Button press) {
  impl_->buttons[name] = std::move(press);
}
void ScriptRunner::AddTimer(const std::string& name, Button tick) {
  impl_->timers[name] = std::move(tick);
}
void ScriptRunner::AddStateWriter(StateWriter writer) {
  impl_->stateWriters.push_back(std::move(writer));
}

nlohmann::json ScriptRunner::State() {
  const GameState& s = impl_->game.state;
  nlohmann::json j;
  j["board"] = BoardString(impl_->game);
  j["next"] = {s.KNew1.Tag, s.KNew2.Tag, s.KNew3.Tag};
  j["score"] = s.score();
  j["level"] = s.Level;
  j["colorCount"] = s.ColorCount;
  j["selected"] = s.KulkaAnim.visible ? s.KulkaAnim.Tag : 0;
  j["moveFailed"] = s.MoveFailed;
  j["boardReady"] = s.BoardReady;
  nlohmann::json route = nlohmann::json::array();
  const RouteTable& r = impl_->game.lastCleanedRoute();
  for (int i = 1; i <= impl_->game.lastCleanedRouteLength(); ++i)
    route.push_back({r[i].col, r[i].row});
  j["route"] = route;
  j["sounds"] = impl_->effects.sounds;
  j["floatingText"] = {{"text", s.FloatingText.text},
                       {"frames", s.FloatingText.framesLeft},
                       {"size", s.FloatingText.size}};
  j["clock"] = s.TimerTrening.Tag;
  j["captions"] = {{"Bonus1", s.Bonus1.caption}};
  for (const StateWriter& w : impl_->stateWriters) w(j);
  return j;
}

int ScriptRunner::Run(std::istream& script, std::ostream& out, std::ostream& err) {
  Impl& im = *impl_;
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const Args args = Split(line);
    if (args.empty() || args[0][0] == '#') continue;
    if (args[0] == "state") {
      if (args.size() != 1) {
        err << "line " << number << ": 'state' takes no arguments\n";
        return 2;
      }
      out << State().dump() << '\n';
      im.effects.sounds.clear();
      continue;
    }
    const auto command = im.commands.find(args[0]);
    if (command == im.commands.end()) {
      err << "line " << number << ": unknown command '" << args[0] << "'\n";
      return 2;
    }
    // A failing line leaves everything as it was before it.
    const GameState before = im.game.state;
    const Random randomBefore = im.random;
    const size_t soundsBefore = im.effects.sounds.size();
    try {
      command->second(args);
    } catch (const std::exception& e) {
      im.game.state = before;
      im.random = randomBefore;
      im.effects.sounds.resize(soundsBefore);
      err << "line " << number << ": " << args[0] << ": " << e.what() << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace orbelia
