/*
 * Checks that reading and writing a skin undo each other: bytes are parsed, written, parsed again
 * and written again. The two readings are compared first, and then the two written texts. The
 * first fault found ends the check and comes back as a sentence for the log.
 */
#include "skins/fuzz/skin_round_trip.h"

#include <string>

namespace orbelia::skin {

namespace {

// Cuts at 60 bytes, not characters, so a long text may end in the middle of a UTF-8 letter.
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
  // The counts are known to be equal here, so one index is valid in both readings; the same holds
  // for the entries below.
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

std::optional<std::string> SkinRoundTripFault(std::string_view bytes) {
  const SkinFile first = ParseSkin(DecodeSkinText(bytes));
  std::string written;
  try {
    written = WriteSkin(first);
  } catch (const SkinWriteError& e) {
    return std::string{"the writer refused what the reader made: "} + e.what();
  }
  const SkinFile second = ParseSkin(DecodeSkinText(written));
  if (second != first) return "read back differently: " + FirstDifference(first, second);
  // This write stands outside the try block because second equals first, which the writer has
  // already accepted.
  if (WriteSkin(second) != written) return "written twice, the bytes differ";
  return std::nullopt;
}

}  // namespace orbelia::skin
