// The text of a skin: skin.all read into header lines and sections of (key, value) entries, and
// written back. Shared by the game and the skin editor; plain C++, no Qt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbelia::skin {

struct SkinSection {
  std::string header;  // the whole header line, e.g. "[Bonus1]"
  std::string name;    // between "[" and the first "]"; empty without "]"
  std::vector<std::pair<std::string, std::string>> entries;  // key, value in file order
  bool operator==(const SkinSection&) const = default;
};

struct SkinFile {
  std::vector<std::string> header;  // the lines before the first section
  std::vector<SkinSection> sections;
  bool operator==(const SkinFile&) const = default;
};

// A skin.all that cannot be read (missing, unreadable, larger than kMaxSkinFileBytes).
class SkinReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A SkinFile that the format cannot carry (a line break in a key or in a value other than Caption
// and Hint, a continued line that would read back as a key line or a section), or a file that
// cannot be written.
class SkinWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value that does not convert (an integer that does not parse).
class SkinValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr size_t kMaxValueLength = 255;
inline constexpr std::uintmax_t kMaxSkinFileBytes = 4 * 1024 * 1024;

// Text to UTF-8: by its byte-order mark (UTF-8, UTF-16 LE or BE), else Windows-1250.
std::string DecodeSkinText(std::string_view bytes);
// Lines split at CR LF, CR or LF; a break at the very end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

// The grammar of skin.all over decoded text.
SkinFile ParseSkin(std::string_view utf8Text);
// Reads and parses a file; throws SkinReadError.
SkinFile ReadSkinFile(const std::filesystem::path& file);

// The file's bytes: Windows-1250 when it holds every character (and its bytes do not begin like a
// byte-order mark), else UTF-8 after its byte-order mark; CR LF after every line, the header
// lines, then each section's header and "key=value" lines. Broken UTF-8 is written as U+FFFD. A
// value holding line breaks (Caption, Hint) is written as continuation lines; its empty lines
// cannot be read back and are left out. Throws SkinWriteError for what would read back as other
// lines than were given.
std::string WriteSkin(const SkinFile& skin);
// Writes into `file` through a temporary file beside it, so a failed write leaves the old one;
// throws SkinWriteError.
void WriteSkinFile(const SkinFile& skin, const std::filesystem::path& file);

// Value forms.
// Optional leading blanks, an optional sign, decimal digits or hexadecimal after "$", "x" or
// "0x"; anything else (trailing blanks included, or a number beyond 32 bits) throws
// SkinValueError.
int32_t ParseSkinInteger(std::string_view text);
inline bool ParseFlag(std::string_view text) {
  return text != "0";
}
inline bool ParseFlat(std::string_view text) {
  return text == "1";
}
inline bool ParseHorizontal(std::string_view text) {
  return text == "1";
}

// A file named in skin.all, inside the skin's folder: nothing for a name that is absolute, climbs
// out of the folder ("..") or leads out of it through a symbolic link.
std::optional<std::filesystem::path> SkinFilePath(const std::filesystem::path& skinFolder,
                                                  std::string_view name);

// The font a skin brings for its windows, by this name in its folder.
inline constexpr const char* kSkinFontFile = "MyFont.TTF";
// The skin's font file; nothing when it has none or when the name leads out of the folder (a
// symbolic link), as for any file a skin names.
std::optional<std::filesystem::path> SkinFontFile(const std::filesystem::path& skinFolder);

}  // namespace orbelia::skin
