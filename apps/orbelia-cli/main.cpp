// orbelia-cli: plays the rules headless from a script on standard input.
//   orbelia-cli < SCRIPT
// Exit status: 0 the script ran, 2 a bad line or wrong usage.
#include <iostream>
#include <string_view>

#include "apps/orbelia-cli/bonus_commands.h"
#include "apps/orbelia-cli/player_commands.h"
#include "apps/orbelia-cli/script_runner.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string_view arg = argv[1];
    if (argc == 2 && (arg == "--help" || arg == "-h")) {
      std::cout << "Usage: orbelia-cli < SCRIPT\n"
                   "Plays the game's rules without a window, one command a line from standard\n"
                   "input; each `state` prints the game as one line of JSON.\n";
      return 0;
    }
    std::cerr << "orbelia-cli: unexpected argument '" << arg
              << "'\nTry 'orbelia-cli --help' for more information.\n";
    return 2;
  }
  orbelia::ScriptRunner runner;
  orbelia::AddBonusCommands(runner);
  orbelia::AddPlayerCommands(runner);
  return runner.Run(std::cin, std::cout, std::cerr);
}
