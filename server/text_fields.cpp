/*
 * Converts, measures and escapes text byte by byte, keeping nothing between calls. CharacterCount
 * and ListField expect UTF-8, so AsUtf8 has to come first. The bytes that ListField and HtmlEscape
 * replace are all ASCII, which never occurs inside a multi-byte UTF-8 character, so no letter is
 * cut apart.
 */
#include "server/text_fields.h"

#include "text/utf8.h"
#include "text/windows1250.h"

namespace orbelia::scores {

std::string AsUtf8(std::string_view bytes) {
  return IsWellFormedUtf8(bytes) ? std::string(bytes) : Windows1250ToUtf8(bytes);
}

size_t CharacterCount(std::string_view utf8) {
  size_t count = 0;
  for (const char c : utf8) {
    // Continuation bytes have the form 10xxxxxx and are not counted: "Ż" is C5 BB, and only C5
    // adds to the count.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string ListField(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // Where char is signed, bytes from 0x80 up are negative; without the cast below they would count
  // as control characters and accented letters would turn into blanks.
  for (const char c : utf8) {
    if (c == ',') {
      out += "\u201A";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace orbelia::scores
