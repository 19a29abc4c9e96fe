// skin.all from a SkinFile: Windows-1250 when it holds every character, else UTF-8 behind its
// byte-order mark; CR LF after every line. Whatever would read back as other lines than were given
// is refused, so a text can never smuggle in a key or a section.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "skins/skin_file.h"
#include "skins/skin_grammar.h"
#include "text/utf8.h"
#include "text/windows1250.h"

namespace orbelia::skin {

namespace fs = std::filesystem;

namespace {

bool HasBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

// Names a place in messages, cut short so a huge text does not become a huge message.
std::string Quoted(std::string_view s) {
  constexpr size_t kShown = 40;
  return "\"" + std::string{grammar::FirstCharacters(s, kShown)} +
         (grammar::FirstCharacters(s, kShown).size() < s.size() ? "...\"" : "\"");
}

class LineWriter {
 public:
  void Line(std::string_view line) {
    text_ += line;
    text_ += grammar::kBreak;
  }
  // Windows-1250 keeps the files of skins that fit it as they have always been; anything else
  // goes as UTF-8 rather than losing characters. Windows-1250 bytes that would read back as a
  // byte-order mark go as UTF-8 too, as the mark in front makes them unambiguous.
  std::string Bytes() const {
    std::optional<std::string> bytes = Utf8ToWindows1250Exactly(text_);
    if (bytes && !grammar::StartsWithAMark(*bytes)) return std::move(*bytes);
    return std::string{grammar::kUtf8Mark} + ValidUtf8(text_);
  }

 private:
  std::string text_;
};

void WriteHeaderLines(const SkinFile& skin, LineWriter& out) {
  for (const std::string& line : skin.header) {
    if (HasBreak(line)) throw SkinWriteError("a header line holds a line break: " + Quoted(line));
    if (grammar::IsSectionHeader(line)) {
      throw SkinWriteError("a header line would open a section: " + Quoted(line));
    }
    out.Line(line);
  }
}

// A Caption or Hint: its first line after the key, the others as lines of their own. A text's
// empty lines are left out, as the reader passes over them anyway.
void WriteContinuedValue(const std::string& where, std::string_view key, std::string_view value,
                         LineWriter& out) {
  const std::vector<std::string_view> lines = grammar::SplitLineViews(value);
  std::string first{key};
  first += '=';
  if (!lines.empty()) first += lines.front();
  out.Line(first);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    if (!grammar::ContinuesValue(lines[i])) {
      throw SkinWriteError(where + ", key " + Quoted(key) + ": the line " + Quoted(lines[i]) +
                           " would read back as a key line or a section, not as text");
    }
    out.Line(lines[i]);
  }
}

void WriteSection(const SkinSection& section, LineWriter& out) {
  const std::string where = "section " + Quoted(section.header);
  if (!grammar::IsSectionHeader(section.header) || HasBreak(section.header)) {
    throw SkinWriteError(where + ": a section header is one line beginning with \"[\"");
  }
  if (grammar::SectionName(section.header) != section.name) {
    throw SkinWriteError(where + ": the name " + Quoted(section.name) +
                         " is not the one its header gives");
  }
  out.Line(section.header);
  for (const auto& [key, value] : section.entries) {
    if (key.find('=') != std::string::npos || HasBreak(key) || grammar::IsSectionHeader(key)) {
      throw SkinWriteError(where + ": the key " + Quoted(key) +
                           " cannot hold \"=\" or a line break, nor begin with \"[\"");
    }
    if (grammar::ValueContinues(section.header, key)) {
      WriteContinuedValue(where, key, value, out);
      continue;
    }
    if (HasBreak(value)) {
      throw SkinWriteError(where + ", key " + Quoted(key) + ": only Caption and Hint may hold " +
                           "line breaks");
    }
    out.Line(key + "=" + value);
  }
}

std::string ErrnoText() {
  return std::strerror(errno);
}

// Creates a new file beside `file` with a name nobody else uses; its descriptor and path.
std::pair<int, fs::path> CreateTemporaryBeside(const fs::path& file) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    fs::path candidate = folder / ("." + file.filename().string() + suffix);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {fd, std::move(candidate)};
    if (errno != EEXIST) {
      throw SkinWriteError("cannot create a file beside \"" + file.string() + "\": " + ErrnoText());
    }
  }
  throw SkinWriteError("cannot find a free temporary name beside \"" + file.string() + "\"");
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw SkinWriteError(ErrnoText());
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace

std::string WriteSkin(const SkinFile& skin) {
  LineWriter out;
  WriteHeaderLines(skin, out);
  for (const SkinSection& section : skin.sections) WriteSection(section, out);
  return out.Bytes();
}

void WriteSkinFile(const SkinFile& skin, const fs::path& file) {
  const std::string bytes = WriteSkin(skin);  // refuses before anything touches the disk
  auto [fd, temporary] = CreateTemporaryBeside(file);
  try {
    WriteAll(fd, bytes);
    // On disk before the rename, so a crash leaves the old file or the new one, never half.
    if (::fsync(fd) != 0) throw SkinWriteError(ErrnoText());
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) throw SkinWriteError(ErrnoText());
    if (::rename(temporary.c_str(), file.c_str()) != 0) throw SkinWriteError(ErrnoText());
  } catch (const SkinWriteError& e) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    throw SkinWriteError("cannot write the skin file \"" + file.string() + "\": " + e.what());
  }
}

}  // namespace orbelia::skin
