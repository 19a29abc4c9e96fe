// UTF-8, the form of every string inside the program: building it and checking what comes from
// outside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbelia {

// Appends the UTF-8 form of code point `c`.
void AppendUtf8(std::string& out, char32_t c);
// The length of the well-formed UTF-8 sequence at `pos`, or 0 when it is not one (overlong forms,
// surrogates and code points past U+10FFFF included).
size_t WellFormedUtf8Length(std::string_view s, size_t pos);
// True when all of `s` is well-formed UTF-8 (RFC 3629): the check for text from outside that is
// kept as it is only when it is UTF-8 and read another way when it is not.
bool IsWellFormedUtf8(std::string_view s);
// UTF-8 as it is, except that every byte that starts no well-formed sequence becomes U+FFFD.
std::string ValidUtf8(std::string_view s);

}  // namespace orbelia
