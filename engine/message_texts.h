// The game's numbered message texts (slots 1..20). A skin supplies its own list; without one
// the built-in texts of slots 1..15 are used.
#pragma once

#include <iterator>
#include <string>

namespace orbelia {

class MessageTexts {
 public:
  virtual ~MessageTexts() = default;
  // Text number `number`; empty when the list has none.
  virtual std::string Text(int number) const { return BuiltinText(number); }

  static std::string BuiltinText(int number) {
    static constexpr const char* kTexts[] = {
        "",
        "Gratulacje!",
        "Czas",
        "Liczba osób Online: ",
        "",
        "",
        "",
        "",
        "",
        "Błąd podczas wysyłania wyniku - spróbuj ponownie później",
        "Błąd",
        "Wyniki Wysłane - Chcesz zobaczyć Top Liste?",
        "Info",
        "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze",
        "Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!",
        "Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ",
    };
    return number >= 1 && number < static_cast<int>(std::size(kTexts)) ? kTexts[number] : "";
  }
};

}  // namespace orbelia
