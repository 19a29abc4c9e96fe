#include "skin_round_trip.h"

#include <string>

#include "windows1250.h"

namespace orbelia::skin {

namespace {

std::string Through1250(const std::string& s) {
  return Windows1250ToUtf8(Utf8ToWindows1250(s));
}

std::string Shown(const std::string& s) {
  return "\"" + (s.size() > 60 ? s.substr(0, 60) + "..." : s) + "\"";
}

// Where two readings first differ, in words.
std::string FirstDifference(const SkinFile& want, const SkinFile& got) {
  if (want.header != got.header) {
    return "header lines: " + std::to_string(want.header.size()) + " became " +
           std::to_string(got.header.size());
  }
  if (want.sections.size() != got.sections.size()) {
    return "sections: " + std::to_string(want.sections.size()) + " became " +
           std::to_string(got.sections.size());
  }
  for (size_t s = 0; s < want.sections.size(); ++s) {
    const SkinSection& a = want.sections[s];
    const SkinSection& b = got.sections[s];
    const std::string where = "section " + std::to_string(s) + " " + Shown(a.header) + ": ";
    if (a.header != b.header || a.name != b.name) return where + "became " + Shown(b.header);
    if (a.entries.size() != b.entries.size()) {
      return where + std::to_string(a.entries.size()) + " entries became " +
             std::to_string(b.entries.size());
    }
    for (size_t e = 0; e < a.entries.size(); ++e) {
      if (a.entries[e] != b.entries[e]) {
        return where + Shown(a.entries[e].first) + "=" + Shown(a.entries[e].second) + " became " +
               Shown(b.entries[e].first) + "=" + Shown(b.entries[e].second);
      }
    }
  }
  return "no difference";
}

}  // namespace

SkinFile AsWindows1250Allows(const SkinFile& skin) {
  SkinFile out;
  for (const std::string& line : skin.header) out.header.push_back(Through1250(line));
  for (const SkinSection& section : skin.sections) {
    SkinSection& copy = out.sections.emplace_back();
    copy.header = Through1250(section.header);
    copy.name = Through1250(section.name);
    for (const auto& [key, value] : section.entries) {
      copy.entries.emplace_back(Through1250(key), Through1250(value));
    }
  }
  return out;
}

std::optional<std::string> SkinRoundTripFault(std::string_view bytes) {
  const SkinFile first = ParseSkin(DecodeSkinText(bytes));
  std::string written;
  try {
    written = WriteSkin(first);
  } catch (const SkinWriteError& e) {
    const std::string start = first.header.empty() ? "" : Utf8ToWindows1250(first.header.front());
    const bool looksLikeAMark = start.starts_with("\xEF\xBB\xBF") ||
                                start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF");
    if (looksLikeAMark) return std::nullopt;
    return std::string{"the writer refused what the reader made: "} + e.what();
  }
  const SkinFile expected = AsWindows1250Allows(first);
  const SkinFile second = ParseSkin(DecodeSkinText(written));
  if (second != expected) return "read back differently: " + FirstDifference(expected, second);
  if (WriteSkin(second) != written) return "written twice, the bytes differ";
  return std::nullopt;
}

}  // namespace orbelia::skin
