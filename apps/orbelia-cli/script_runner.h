// Plays the rules from a script: one command a line, one JSON line for each `state`.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace orbelia {

class Game;
class GameSession;

// A bad command or argument: reported with the line number, and the line changes nothing.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptRunner {
 public:
  using Args = std::vector<std::string>;
  using Command = std::function<void(const Args&)>;
  using StateWriter = std::function<void(nlohmann::json&)>;

  ScriptRunner();
  ~ScriptRunner();

  // Runs the script; returns the exit status: 0, or 2 at the first bad line.
  int Run(std::istream& script, std::ostream& out, std::ostream& err);

  // Extension points for the subsystems built on the rules. Buttons and timers are the
  // session's own: `press` and `tick` take every name the session knows.
  void AddCommand(const std::string& name, Command command);
  void AddStateWriter(StateWriter writer);

  // Where a command prints its answer while a script runs.
  std::ostream& Output();

  GameSession& session();
  Game& game();
  nlohmann::json State();

  // Argument helpers: throw CommandError on a bad value.
  static int IntArg(const Args& args, size_t i, const char* what);
  static void ExpectArgs(const Args& args, size_t min, size_t max);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelia
