// The bonus panel's buttons, timers and state in the headless driver.
#pragma once

namespace orbelia {

class BonusPanel;
class ScriptRunner;

// Adds `press` for the bonus buttons, `tick` for their timers, `award N`, and the panel's
// part of `state`.
void AddBonusCommands(ScriptRunner& runner, BonusPanel& panel);

}  // namespace orbelia
