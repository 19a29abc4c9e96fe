// The grammar of skin.all: header lines, then sections of key lines, where a Caption or Hint may
// go on over the lines that follow it.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "skins/skin_file.h"
#include "skins/skin_grammar.h"

namespace orbelia::skin {

namespace fs = std::filesystem;

SkinFile ParseSkin(std::string_view utf8Text) {
  const std::vector<std::string_view> lines = grammar::SplitLineViews(utf8Text);
  const size_t count = lines.size();
  SkinFile skin;
  size_t i = 0;
  for (; i < count && !grammar::IsSectionHeader(lines[i]); ++i) skin.header.emplace_back(lines[i]);

  while (i < count) {
    SkinSection section;
    section.header = lines[i];
    section.name = grammar::SectionName(lines[i]);
    ++i;
    while (i < count && !grammar::IsSectionHeader(lines[i])) {
      const std::string_view line = lines[i++];
      const size_t equals = line.find('=');
      if (equals == std::string_view::npos) continue;  // no key: nothing to apply
      const std::string_view key = line.substr(0, equals);
      std::string value{grammar::FirstCharacters(line.substr(equals + 1), kMaxValueLength)};
      if (grammar::ValueContinues(section.header, key)) {
        for (; i < count && grammar::ContinuesValue(lines[i]); ++i) {
          // An empty line adds nothing, so a text never holds one; a long line is kept whole.
          if (lines[i].empty()) continue;
          value += grammar::kBreak;
          value += lines[i];
        }
      }
      section.entries.emplace_back(std::string{key}, std::move(value));
    }
    skin.sections.push_back(std::move(section));
  }
  return skin;
}

SkinFile ReadSkinFile(const fs::path& file) {
  const std::string shown = "skin file \"" + file.string() + "\"";
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (error) throw SkinReadError("cannot read the " + shown + ": " + error.message());
  if (!fs::is_regular_file(status)) throw SkinReadError("the " + shown + " is not a file");
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) throw SkinReadError("cannot read the " + shown + ": " + error.message());
  const auto tooLarge = [&] {
    return SkinReadError("the " + shown + " is larger than " +
                         std::to_string(kMaxSkinFileBytes / 1024) + " KiB");
  };
  if (size > kMaxSkinFileBytes) throw tooLarge();

  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw SkinReadError("cannot open the " + shown + ": " + std::strerror(errno));
  }
  // Read in pieces up to one byte past the limit, in case the file grew since its size was taken.
  std::string bytes;
  bytes.reserve(static_cast<size_t>(size));
  char piece[64 * 1024];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    bytes.append(piece, static_cast<size_t>(in.gcount()));
    if (bytes.size() > kMaxSkinFileBytes) throw tooLarge();
  }
  if (in.bad()) throw SkinReadError("cannot read the " + shown);
  return ParseSkin(DecodeSkinText(bytes));
}

}  // namespace orbelia::skin
