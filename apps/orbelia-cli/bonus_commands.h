// The bonus panel's buttons, timers and state in the headless driver.
#pragma once

namespace orbelia {

class ScriptRunner;

// Adds `award N` and the panel's part of `state`.
void AddBonusCommands(ScriptRunner& runner);

}  // namespace orbelia
