// orbelia-cli: plays the rules headless from a script on standard input.
#include <iostream>

#include "bonus_commands.h"
#include "bonus_panel.h"
#include "script_runner.h"

int main() {
  orbelia::ScriptRunner runner;
  orbelia::BonusPanel panel(runner.game());
  orbelia::AddBonusCommands(runner, panel);
  return runner.Run(std::cin, std::cout, std::cerr);
}
