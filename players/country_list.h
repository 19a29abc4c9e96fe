// The player window's country list: name and two-letter code of each of its 246 rows. Row i of
// the list, item i of the country box and flag i belong together.
#pragma once

#include <span>
#include <string_view>

namespace orbelia {

struct Country {
  std::string_view name;  // as the country box shows it, e.g. "Poland"
  std::string_view code;  // two upper-case letters, e.g. "PL"
};

std::span<const Country> CountryList();

// The row whose code equals the first two letters of the system language's abbreviation ("PLK"
// gives Poland); the last row (Zimbabwe) when none does. The last match wins, as the list is
// walked to its end.
int CountryForLanguage(std::string_view abbreviation);
// The first row of that name, or -1 (two names occur twice: "Congo" and "Korea").
int FindCountryByName(std::string_view name);
// The row of that two-letter code, ignoring letter case, or -1.
int FindCountryByCode(std::string_view code);

}  // namespace orbelia
