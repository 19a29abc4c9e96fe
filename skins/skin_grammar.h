// The rules of skin.all that the reader and the writer must apply alike, kept in one place so a
// file the writer makes always reads back as it was meant.
#pragma once

#include <string_view>
#include <vector>

namespace orbelia::skin::grammar {

inline constexpr std::string_view kMessagesHeader = "[Messages]";
inline constexpr std::string_view kBreak = "\r\n";

// The byte-order marks that tell the reader a file's encoding; without one it is Windows-1250.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

inline bool StartsWithAMark(std::string_view bytes) {
  return bytes.starts_with(kUtf8Mark) || bytes.starts_with(kUtf16LeMark) ||
         bytes.starts_with(kUtf16BeMark);
}

inline bool IsSectionHeader(std::string_view line) {
  return !line.empty() && line.front() == '[';
}

// Between "[" and the first "]"; empty when the line has no "]".
inline std::string_view SectionName(std::string_view header) {
  const size_t close = header.find(']');
  if (close == std::string_view::npos) return {};
  return header.substr(1, close - 1);
}

// Only a Caption or a Hint goes on over the following lines, and never among the messages, whose
// values are one line each. The header is compared whole, so "[Messages] " is not that section.
inline bool ValueContinues(std::string_view sectionHeader, std::string_view key) {
  return (key == "Caption" || key == "Hint") && sectionHeader != kMessagesHeader;
}

// A line that goes on a Caption or Hint: one holding "=" is the next key line instead, and one
// that begins with "[" opens the next section (a header is a header wherever it stands).
inline bool ContinuesValue(std::string_view line) {
  return line.find('=') == std::string_view::npos && !IsSectionHeader(line);
}

// Lines of `text` as views into it: breaks at CR LF, lone CR or lone LF, and a break at the very
// end adds no empty line.
std::vector<std::string_view> SplitLineViews(std::string_view text);

// The first `count` characters of UTF-8 text (whole sequences, never half of one).
std::string_view FirstCharacters(std::string_view utf8, size_t count);

}  // namespace orbelia::skin::grammar
