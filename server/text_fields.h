// Making the texts players upload safe to keep and to show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbelia::scores {

// Valid UTF-8 stays as it is; anything else is read as Windows-1250, the code page older game
// builds send, so a page never shows broken characters.
std::string AsUtf8(std::string_view bytes);

// Characters (code points) of a UTF-8 text.
size_t CharacterCount(std::string_view utf8);

// A field of the comma-separated score list: a comma would shift the fields after it and a line
// break would start a new entry, so "," becomes "‚" (U+201A, a low single quotation mark that
// looks alike) and control characters become blanks.
std::string ListField(std::string_view utf8);

// Text for HTML content and attribute values.
std::string HtmlEscape(std::string_view text);

}  // namespace orbelia::scores
