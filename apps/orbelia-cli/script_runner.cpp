/*
 * Runs a script line by line against a game session without a window. Run splits a line into
 * words, handles `state` itself and looks other first words up in the command map, which the
 * constructor and callers of AddCommand fill. A command rejects its line by throwing; Run then
 * puts back the session state, the random source and the sound list, prints the line number and
 * returns 2. State builds the base JSON and passes it to the state writers in the order they were
 * added. Sounds gather between two `state` lines and are cleared once printed.
 */
#include "apps/orbelia-cli/script_runner.h"

#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "engine/headless.h"
#include "session/game_session.h"

namespace orbelia {

namespace {

// The driver has no window and no loudspeaker: the sounds asked for are its output.
class DriverEffects : public Effects {
 public:
  void KPlaySound(std::string_view name) override { sounds.emplace_back(name); }
  void PresentFrame() override {}
  void ProcessMessages() override {}
  void MainWindowEnabledChanged(bool) override {}
  std::vector<std::string> sounds;
};

}  // namespace

// Members are initialised in declaration order: the session is built from the effects and the
// random source, and `game` is bound to the session's game, so these four must keep their order.
struct ScriptRunner::Impl {
  Impl() : random(Random::FromClock()), session(effects, random), game(session.game()) {}

  DriverEffects effects;
  Random random;
  GameSession session;
  Game& game;
  // Declared after the session, so the commands and writers, with whatever objects their lambdas
  // own, are destroyed before the session they refer to.
  std::map<std::string, Command> commands;
  std::vector<StateWriter> stateWriters;
  std::ostream* out = nullptr;
};

namespace {

// The announced balls as the rules can leave them: slot 1 always holds a ball; slots 2 and 3
// empty, in that order, as the free cells run out; slot 2 is never black; the black-ball bonus
// turns slots 1 and 3 black together, even when slot 3 was empty, and at its end gives both
// colour 1.
void CheckAnnounced(int first, int second, int third) {
  // Checks the ranges first, then the pairs. 8 3 8 passes; 8 3 1 fails because only one of slots 1
  // and 3 is black; 2 0 5 fails because slot 3 is filled after an empty slot 2; 1 0 1 passes as
  // the bonus's leftover.
  if (first < 1 || first > kBlack) throw CommandError("slot 1 always holds a ball: 1..8");
  if (second < 0 || second >= kBlack) throw CommandError("slot 2 holds 0..7");
  if (third < 0 || third > kBlack) throw CommandError("slot 3 holds 0..8");
  if ((first == kBlack) != (third == kBlack)) {
    throw CommandError("slots 1 and 3 are black together or not at all");
  }
  if (second == 0 && third > 0 && !(first == third && (third == kBlack || third == 1))) {
    throw CommandError(
        "slot 3 holds a ball with slot 2 empty only as the black-ball bonus leaves it: 8 0 8 or "
        "1 0 1");
  }
}

// Splits on white space with no quoting, so an argument cannot hold a space. A blank line gives no
// words at all.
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
  // The whole word must be a number that fits an int: `12x` stops early at the x, and 99999999999
  // sets the error code. from_chars takes no leading plus sign either.
  if (ec != std::errc() || end != s.data() + s.size()) {
    throw CommandError(std::string("bad ") + what + " '" + s + "'");
  }
  return value;
}

void ScriptRunner::ExpectArgs(const Args& args, size_t min, size_t max) {
  // Word 0 is the command name and must be present; with an empty list the unsigned subtraction
  // would wrap. Run skips blank lines before any command is called.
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
  GameSession& session = impl_->session;
  // The lambdas below capture references into Impl. They stay valid because Impl is on the heap,
  // owned by the same runner that keeps the lambdas.
  Impl& im = *impl_;

  AddCommand("seed", [&im](const Args& a) {
    ExpectArgs(a, 1, 1);
    const std::string& s = a[1];
    uint64_t seed = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seed);
    // The seed is unsigned, so a minus sign is rejected along with trailing text and values beyond
    // 64 bits.
    if (ec != std::errc() || end != s.data() + s.size()) throw CommandError("bad seed '" + s + "'");
    im.random.Seed(seed);
  });
  AddCommand("rand", [&im](const Args& a) {
    ExpectArgs(a, 1, 10000);
    std::vector<int> values;
    for (size_t i = 1; i < a.size(); ++i) values.push_back(IntArg(a, i, "value"));
    im.random.Script(values);
  });
  AddCommand("level", [&session](const Args& a) {
    ExpectArgs(a, 1, 1);
    const int level = IntArg(a, 1, "level");
    if (level < 0 || level > 2) throw CommandError("level must be 0, 1 or 2");
    session.SelectLevel(level, /*restart=*/false);
  });
  AddCommand("board", [&g](const Args& a) {
    ExpectArgs(a, 1, 1);
    if (!SetBoard(g, a[1])) throw CommandError("board needs 81 digits 0-8");
  });
  AddCommand("next", [&g](const Args& a) {
    ExpectArgs(a, 3, 3);
    const int next[] = {IntArg(a, 1, "colour"), IntArg(a, 2, "colour"), IntArg(a, 3, "colour")};
    // The three slots are judged together, since the rules link them, before the first one is set.
    CheckAnnounced(next[0], next[1], next[2]);
    for (int slot = 1; slot <= 3; ++slot) g.SetAnnounced(slot, next[slot - 1]);
  });
  AddCommand("score", [&g](const Args& a) {
    ExpectArgs(a, 1, 1);
    const int score = IntArg(a, 1, "score");
    if (score < 0) throw CommandError("score must not be negative");
    if (score > kMaxScore) throw CommandError("score must be at most " + std::to_string(kMaxScore));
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
  AddCommand("click", [&session](const Args& a) {
    ExpectArgs(a, 2, 2);
    const int col = IntArg(a, 1, "column"), row = IntArg(a, 2, "row");
    if (!OnBoard(col, row)) throw CommandError("cell must be within 1..9");
    session.ClickCell(col, row);
  });
  AddCommand("settle", [&g](const Args& a) {
    ExpectArgs(a, 0, 0);
    // A false result fails the line, so Run also undoes the steps Settle had already made.
    if (!Settle(g)) throw CommandError("the board did not come to rest");
  });
  // Ticks only a timer the game has on, as the window does; a timer that is stopped, or stops
  // before the count is done, makes the line bad.
  AddCommand("tick", [&session](const Args& a) {
    ExpectArgs(a, 1, 2);
    // Asked first so that a misspelt name gets its own message and not the one for a stopped
    // timer.
    if (!GameSession::FindTimer(a[1])) throw CommandError("unknown timer '" + a[1] + "'");
    const int times = a.size() > 2 ? IntArg(a, 2, "count") : 1;
    if (times < 0) throw CommandError("count must not be negative");
    for (int i = 0; i < times; ++i) {
      // With a count of 5 and a timer that refuses the third tick, i is 2 and the message ends
      // "(after 2 of 5 ticks)". A refusal at the first tick leaves that part out, and a count of 0
      // ticks nothing.
      if (session.Tick(a[1])) continue;
      throw CommandError(
          a[1] + " is stopped" +
          (i > 0 ? " (after " + std::to_string(i) + " of " + std::to_string(times) + " ticks)"
                 : ""));
    }
  });
  // The mouse goes down on the button, then it clicks; a disabled button takes neither.
  AddCommand("key", [&session](const Args& a) {
    ExpectArgs(a, 1, 1);
    if (a[1].size() != 1) throw CommandError("key takes one character");
    // The cast keeps bytes above 127 from turning negative where char is signed. A character that
    // takes several bytes in UTF-8 has already failed the length test.
    session.Key(static_cast<unsigned char>(a[1][0]));
  });
  AddCommand("press", [&session](const Args& a) {
    ExpectArgs(a, 1, 1);
    if (!GameSession::FindButton(a[1])) throw CommandError("unknown button '" + a[1] + "'");
    session.ButtonDown(a[1]);
    session.Press(a[1]);
  });

  session.StartUp();
}

ScriptRunner::~ScriptRunner() = default;

GameSession& ScriptRunner::session() {
  return impl_->session;
}
Game& ScriptRunner::game() {
  return impl_->game;
}
void ScriptRunner::AddCommand(const std::string& name, Command command) {
  // A second command of the same name replaces the first. One named `state` would never run,
  // because Run handles that word before it searches the map.
  impl_->commands[name] = std::move(command);
}
void ScriptRunner::AddStateWriter(StateWriter writer) {
  impl_->stateWriters.push_back(std::move(writer));
}

// Leaves the sound list as it is; Run clears it after printing.
nlohmann::json ScriptRunner::State() {
  const GameState& s = impl_->game.state;
  nlohmann::json j;
  j["board"] = BoardString(impl_->game);
  j["next"] = {s.KNew1.Tag, s.KNew2.Tag, s.KNew3.Tag};
  j["score"] = s.score();
  j["level"] = s.Level;
  j["colorCount"] = s.ColorCount;
  // The Tag counts only while KulkaAnim is visible; otherwise 0 stands for no selection.
  j["selected"] = s.KulkaAnim.visible ? s.KulkaAnim.Tag : 0;
  j["moveFailed"] = s.MoveFailed;
  j["boardReady"] = s.BoardReady;
  nlohmann::json route = nlohmann::json::array();
  const RouteTable& r = impl_->game.lastCleanedRoute();
  for (int i = 1; i <= impl_->game.lastCleanedRouteLength(); ++i)
    route.push_back({r[i].col, r[i].row});
  j["route"] = route;
  j["sounds"] = impl_->effects.sounds;
  const FloatingTextState& text = impl_->game.view.FloatingText;
  j["floatingText"] = {{"text", text.text}, {"frames", text.framesLeft}, {"size", text.size}};
  j["clock"] = s.TimerTrening.Tag;
  j["captions"] = {{"Bonus1", impl_->game.view.PanelCaptions.Bonus1}};
  const GameOverCard& card = impl_->game.view.GameOver;
  j["gameOver"] = {{"shown", card.visible}, {"score", card.score}, {"level", card.level},
                   {"row", card.row},       {"best", card.best},   {"topResult", card.topResult()}};
  // The writers come last so they can extend objects made above, such as `captions`; a writer that
  // assigns an existing key overwrites it.
  for (const StateWriter& w : impl_->stateWriters) w(j);
  return j;
}

std::ostream& ScriptRunner::Output() {
  // No stream is known until Run sets one, so a command may print here but code that sets up the
  // runner may not.
  if (!impl_->out) throw std::logic_error("no script is running");
  return *impl_->out;
}

int ScriptRunner::Run(std::istream& script, std::ostream& out, std::ostream& err) {
  Impl& im = *impl_;
  im.out = &out;
  std::string line;
  // Blank and comment lines are counted too, so the number in a message matches the script's own
  // lines.
  for (int number = 1; std::getline(script, line); ++number) {
    const Args args = Split(line);
    // The empty test must come first, as it guards args[0]. A `#` opens a comment only at the
    // start of the first word, not after a command.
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
    const GameState before = im.session.state();
    const Random randomBefore = im.random;
    // The length is enough to undo the sounds, since commands only append to the list: if 3 were
    // there and a failing command added 2, resizing to 3 drops just those.
    const size_t soundsBefore = im.effects.sounds.size();
    try {
      command->second(args);
    } catch (const std::exception& e) {
      im.session.RestoreState(before);
      im.random = randomBefore;
      im.effects.sounds.resize(soundsBefore);
      err << "line " << number << ": " << args[0] << ": " << e.what() << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace orbelia
