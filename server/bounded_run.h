// Runs a helper program (a database tool, a headless browser) bounded by timeout(1), so a test
// or a load run that needs one can never hang on it, and waits for it.
#pragma once

#include <string>
#include <vector>

namespace orbelia {

struct BoundedCommand {
  std::vector<std::string> command;  // the program, found on PATH, and its arguments
  int seconds = 60;                  // then SIGTERM, and SIGKILL 5 s later
  std::string output = "/dev/null";  // the file standard output goes to
  bool appendOutput = false;         // append instead of starting the file anew
  bool errorsToOutput = false;       // standard error joins the output; else it is discarded
  std::string folder;                // working folder; empty: the caller's
};

// Whether the command ran and exited with 0 within its time.
bool RunBounded(const BoundedCommand& run);

}  // namespace orbelia
