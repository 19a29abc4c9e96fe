// The game's message texts as a skin sets them: twenty slots, the first fifteen with the built-in
// texts until a skin's [Messages] section replaces them. Read at the moment a message shows.
#pragma once

#include <array>
#include <string>

#include "engine/message_texts.h"

namespace orbelia {

class SkinMessages : public MessageTexts {
 public:
  static constexpr int kSlots = 20;

  SkinMessages() { Reset(); }
  // Back to the built-in texts, before a skin sets its own.
  void Reset() {
    for (int n = 1; n <= kSlots; ++n) slots_[n] = BuiltinText(n);
  }
  std::string Text(int number) const override {
    return number >= 1 && number <= kSlots ? slots_[number] : std::string();
  }
  // A slot outside 1..20 sets nothing.
  void Set(int number, std::string text) {
    if (number >= 1 && number <= kSlots) slots_[number] = std::move(text);
  }

 private:
  std::array<std::string, kSlots + 1> slots_;
};

}  // namespace orbelia
