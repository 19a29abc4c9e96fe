// The game's numbered message texts. A skin supplies its own list; without one the rules use
// the built-in texts of the two messages they show on the board.
#pragma once

#include <string>

namespace orbelia {

class MessageTexts {
 public:
  virtual ~MessageTexts() = default;
  // Text number `number`; empty when the list has none.
  virtual std::string Text(int number) const {
    return number == 1 ? "Gratulacje!" : number == 2 ? "Czas" : std::string();
  }
};

}  // namespace orbelia
