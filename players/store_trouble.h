// A store that will not write (no rights to its file, a full disk, another program holding it
// too long) never ends the game. What the player does goes on in memory, the player is told
// once why it is not kept, and every later save tries the file again: a save that can write,
// writes. The file itself is left as it was: a failed write is undone whole.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "players/user_store.h"

namespace orbelia {

// What kept the store from writing, with the store's own words for it.
struct StoreProblem {
  StoreFailure failure = StoreFailure::kOther;
  std::string detail;
};

// The notice for the player: in Polish, or in English.
std::string StoreProblemNotice(const StoreProblem& problem, bool english);

class StoreTrouble {
 public:
  // Runs `work`, a step that reads or writes the store; a StoreError from it is noted and goes
  // no further. True when the step ran through.
  template <typename Work>
  bool Attempt(Work&& work) {
    try {
      work();
      return true;
    } catch (const StoreError& error) {
      Note(error);
      return false;
    }
  }

  void Note(const StoreError& error);
  void Note(StoreProblem problem);

  // The first problem of the run, handed out once: the player hears of it one time only.
  std::optional<StoreProblem> TakeNotice();
  // Whether any step has failed in this run.
  bool failed() const { return failed_; }

  // Told when a problem waits that the player has not heard of yet.
  std::function<void()> onNotice;

 private:
  std::optional<StoreProblem> pending_;
  bool told_ = false;
  bool failed_ = false;
};

}  // namespace orbelia
