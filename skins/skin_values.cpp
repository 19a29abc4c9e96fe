// Value forms of skin.all: integers, and the files its names lead to.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "skins/skin_file.h"
#include "skins/skin_grammar.h"

namespace orbelia::skin {

namespace fs = std::filesystem;

namespace {

int DigitValue(char c, int base) {
  int value = 99;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

[[noreturn]] void NotAnInteger(std::string_view text, std::string_view why) {
  constexpr size_t kShown = 40;
  const std::string_view shown = grammar::FirstCharacters(text, kShown);
  throw SkinValueError("\"" + std::string{shown} + (shown.size() < text.size() ? "..." : "") +
                       "\" is not an integer: " + std::string{why});
}

}  // namespace

int32_t ParseSkinInteger(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  int base = 10;
  for (std::string_view prefix : {"$", "0x", "0X", "x", "X"}) {
    if (rest.starts_with(prefix)) {
      base = 16;
      rest.remove_prefix(prefix.size());
      break;
    }
  }
  if (rest.empty()) NotAnInteger(text, "no digits");

  // Decimal spans the 32-bit range. Hexadecimal may fill all 32 bits, so $FF000005 is the
  // negative number that names a system colour; with a minus sign it reaches down to -$80000000.
  const uint64_t limit = base == 16 && !negative ? 0xFFFFFFFFull
                         : negative              ? 0x80000000ull
                                                 : 0x7FFFFFFFull;
  uint64_t magnitude = 0;
  for (const char c : rest) {
    const int digit = DigitValue(c, base);
    if (digit < 0) NotAnInteger(text, "unexpected character");
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    if (magnitude > limit) NotAnInteger(text, "beyond 32 bits");
  }
  const uint32_t bits =
      static_cast<uint32_t>(negative ? 0 - magnitude : magnitude);  // two's complement wrap
  return static_cast<int32_t>(bits);
}

std::optional<fs::path> SkinFilePath(const fs::path& skinFolder, std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  // Older skins were written with backslashes between folders.
  std::string slashed{name};
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  // "C:/..." is absolute where those skins were made; here it would be a strange folder name.
  const bool driveLetter =
      slashed.size() >= 2 && slashed[1] == ':' &&
      ((slashed[0] >= 'A' && slashed[0] <= 'Z') || (slashed[0] >= 'a' && slashed[0] <= 'z'));
  const fs::path relative = fs::path(slashed).lexically_normal();
  if (driveLetter || relative.has_root_path() || relative.empty()) return std::nullopt;
  if (*relative.begin() == "..") return std::nullopt;  // climbs out of the folder

  // A link to nothing cannot be followed to see where it leads; it is unreadable anyway.
  std::error_code error;
  fs::path walked = skinFolder;
  bool throughLink = false;
  for (const fs::path& part : relative) {
    walked /= part;
    const fs::file_status own = fs::symlink_status(walked, error);
    if (error || !fs::exists(own)) break;  // nothing further exists to lead anywhere
    if (!fs::is_symlink(own)) continue;
    if (!fs::exists(fs::status(walked, error))) return std::nullopt;
    throughLink = true;
  }
  // Without a link on the way, a normal relative name that does not climb stays inside (the
  // common case, and resolving every file's whole path is what makes a skin slow to apply).
  if (!throughLink) return relative == "." ? std::nullopt : std::optional(skinFolder / relative);

  // Symbolic links may still lead out: compare where the folder and the file really are.
  const fs::path folder = fs::weakly_canonical(skinFolder, error);
  if (error) return std::nullopt;
  const fs::path target = fs::weakly_canonical(skinFolder / relative, error);
  if (error) return std::nullopt;
  auto [inFolder, inTarget] =
      std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
  // A trailing empty element ("folder/") stands for no further folder.
  const bool folderDone =
      inFolder == folder.end() || (inFolder->empty() && std::next(inFolder) == folder.end());
  if (!folderDone || inTarget == target.end()) return std::nullopt;  // outside, or the folder
  return skinFolder / relative;
}

std::optional<fs::path> SkinFontFile(const fs::path& skinFolder) {
  const std::optional<fs::path> font = SkinFilePath(skinFolder, kSkinFontFile);
  std::error_code error;
  if (!font || !fs::is_regular_file(*font, error)) return std::nullopt;
  return font;
}

}  // namespace orbelia::skin
