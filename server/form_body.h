// Reading an application/x-www-form-urlencoded body or query.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orbelia::scores {

// "%XX" and "+" decoded. Empty when an escape is broken ("%", "%4", "%ZZ").
std::optional<std::string> PercentDecode(std::string_view text);

// Letters, digits and "-_.~" stay; every other byte becomes "%XX".
std::string PercentEncode(std::string_view text);

// The fields of a form body, by name. Empty when a part has no "=", a name is empty or given
// twice, or an escape is broken: such a body was not written by a form encoder.
std::optional<std::map<std::string, std::string>> ParseForm(std::string_view body);

}  // namespace orbelia::scores
