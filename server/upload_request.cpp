/*
 * Turns an upload form into score entries, or into a reason for refusing it. ReadUpload parses the
 * form, checks the machine id and hands each level's field to ReadUploadRecord, which splits the
 * record, checks its numbers and raw text, and only then converts the text and measures it. The
 * first error ends the whole reading, so a caller gets either a complete Upload or none. Nothing
 * is stored here.
 */
#include "server/upload_request.h"

#include <cctype>
#include <charconv>

#include "players/upload_check.h"
#include "server/form_body.h"
#include "server/photo.h"
#include "server/text_fields.h"

namespace orbelia::scores {

namespace {

// Fields 2 and 9 count towards the eleven but their content is not read.
constexpr size_t kFieldCount = 11;
constexpr size_t kMaxYearCharacters = 16;
constexpr size_t kMaxCountryNameCharacters = 64;

std::vector<std::string_view> SplitFields(std::string_view record) {
  std::vector<std::string_view> fields;
  while (true) {
    const size_t bar = record.find('|');
    // At the last field bar is npos, and substr then takes all that is left. Empty fields are
    // kept: "a||" gives three, and an empty record gives one.
    fields.push_back(record.substr(0, bar));
    if (bar == std::string_view::npos) return fields;
    record.remove_prefix(bar + 1);
  }
}

// A whole field as a decimal number: optional "-", digits, nothing else.
bool ReadInteger(std::string_view text, int64_t& value) {
  // Twelve characters at most stay far inside int64_t. from_chars takes neither a leading "+" nor
  // blanks, and comparing stop with end refuses trailing text such as "12x".
  if (text.empty() || text.size() > 12) return false;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

bool IsCountryCode(std::string_view code) {
  // The size is tested first so that both indexes exist. The casts matter because isalpha is
  // undefined for negative values, which bytes from 0x80 up may be.
  return code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
         std::isalpha(static_cast<unsigned char>(code[1]));
}

// Names, years and countries come from one-line edit boxes; a control character (a NUL above all,
// which PostgreSQL text cannot hold) means the record was not written by the game.
bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool IsMachineId(std::string_view id) {
  // An empty id gets through both this test and the loop and is accepted.
  if (id.size() > 32) return false;
  for (const char c : id) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::variant<ScoreEntry, UploadError> ReadUploadRecord(std::string_view record, int expectedLevel) {
  const auto fields = SplitFields(record);
  if (fields.size() != kFieldCount) return UploadError{"a record needs eleven fields"};

  int64_t score = 0;
  // The minus is refused by its character, since "-0" would read as 0 and pass a test on the
  // value. The empty test must come first, as it guards the index.
  if (fields[0].empty() || fields[0][0] == '-' || !ReadInteger(fields[0], score) ||
      score > kMaxScore) {
    return UploadError{"score out of range"};
  }
  int64_t level = 0;
  if (!ReadInteger(fields[1], level) || level != expectedLevel) {
    return UploadError{"level does not match its record"};
  }
  int64_t first = 0;
  int64_t second = 0;
  // The narrowing loses nothing because the range check above has already held the score to
  // 0..kMaxScore.
  const auto score32 = static_cast<int32_t>(score);
  if (!ReadInteger(fields[7], first) || !ReadInteger(fields[8], second) ||
      first != FirstCheckNumber(score32) || second != SecondCheckNumber(score32)) {
    return UploadError{"check numbers do not match the score"};
  }

  // These are the raw bytes, tested before any conversion. The country code needs no such test:
  // anything but two letters is replaced by an empty code below.
  if (HasControlCharacter(fields[3]) || HasControlCharacter(fields[5]) ||
      HasControlCharacter(fields[6])) {
    return UploadError{"control character in a text field"};
  }

  ScoreEntry entry;
  entry.score = score32;
  entry.level = static_cast<int>(level);
  entry.countryName = AsUtf8(fields[3]);
  entry.countryCode = IsCountryCode(fields[4]) ? Lower(fields[4]) : std::string();
  entry.name = AsUtf8(fields[5]);
  entry.year = AsUtf8(fields[6]);
  // Lengths are counted after conversion and in characters, so the limit is the same for both
  // encodings: "Łódź" counts 4, though it takes 7 bytes in UTF-8.
  if (CharacterCount(entry.name) > kMaxNameCharacters) return UploadError{"name too long"};
  if (CharacterCount(entry.year) > kMaxYearCharacters ||
      CharacterCount(entry.countryName) > kMaxCountryNameCharacters) {
    return UploadError{"field too long"};
  }
  entry.photo = PhotoFromHex(fields[10]);
  return entry;
}

std::variant<Upload, UploadError> ReadUpload(std::string_view body, const std::string& today) {
  const auto form = ParseForm(body);
  if (!form) return UploadError{"not a form"};
  Upload upload;
  // A form without this field is accepted and leaves the machine empty. It is read before the
  // records because each entry gets a copy.
  if (const auto mac = form->find("mac"); mac != form->end()) {
    if (!IsMachineId(mac->second)) return UploadError{"bad machine id"};
    upload.machine = mac->second;
  }
  // The key names the level by its colour count.
  static constexpr std::pair<const char*, int> kKeys[] = {
      {"WWWScore7", 0}, {"WWWScore5", 1}, {"WWWScore3", 2}};
  // Going through the table rather than the form puts the entries in level order, whatever order
  // the fields came in. Other form keys are ignored.
  for (const auto& [key, level] : kKeys) {
    const auto field = form->find(key);
    if (field == form->end()) continue;
    auto read = ReadUploadRecord(field->second, level);
    if (auto* error = std::get_if<UploadError>(&read)) return *error;
    // A reference into the variant, so the machine and date are filled in before the entry is
    // moved out.
    auto& entry = std::get<ScoreEntry>(read);
    entry.machine = upload.machine;
    entry.date = today;
    upload.entries.push_back(std::move(entry));
  }
  if (upload.entries.empty()) return UploadError{"no record"};
  return upload;
}

}  // namespace orbelia::scores
