// orbelia-cli: plays the rules headless from a script on standard input.
#include <iostream>

#include "script_runner.h"

int main() {
  orbelia::ScriptRunner runner;
  return runner.Run(std::cin, std::cout, std::cerr);
}
