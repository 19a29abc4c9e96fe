/*
 * Reads form text into a map of decoded fields, and encodes single texts for the way back.
 * ParseForm cuts the body while it is still encoded and decodes the pieces afterwards, so an
 * encoded "&" or "=" stays part of its value. One bad part refuses the whole body.
 */
#include "server/form_body.h"

#include <cctype>

namespace orbelia::scores {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Both digits must be there: "%41" passes with 2 < 3, "%4" stops with 2 >= 2.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // isalnum is undefined for negative values, and a negative char would also give a negative
    // index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

std::optional<std::map<std::string, std::string>> ParseForm(std::string_view body) {
  std::map<std::string, std::string> fields;
  while (!body.empty()) {
    const size_t end = body.find('&');
    const std::string_view part = body.substr(0, end);
    // Without another "&" the rest becomes empty, which ends the loop.
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    if (part.empty()) continue;  // "a=1&&b=2": an empty part carries nothing
    const size_t equals = part.find('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    auto name = PercentDecode(part.substr(0, equals));
    auto value = PercentDecode(part.substr(equals + 1));
    if (!name || !value || name->empty()) return std::nullopt;
    // emplace keeps the first value and reports the second. Names are compared decoded, so
    // "a=1&%61=2" counts as a repeat.
    if (!fields.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
  }
  return fields;
}

}  // namespace orbelia::scores
