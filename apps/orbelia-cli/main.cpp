// orbelia-cli: plays the rules headless from a script on standard input.
#include <iostream>

#include "bonus_commands.h"
#include "player_commands.h"
#include "script_runner.h"

int main() {
  orbelia::ScriptRunner runner;
  orbelia::AddBonusCommands(runner);
  orbelia::AddPlayerCommands(runner);
  return runner.Run(std::cin, std::cout, std::cerr);
}
