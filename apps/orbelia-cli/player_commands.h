// orbelia-cli commands of the players subsystem: the store, the player window, saved games and
// the score list.
#pragma once

namespace orbelia {

class ScriptRunner;

void AddPlayerCommands(ScriptRunner& runner);

}  // namespace orbelia
