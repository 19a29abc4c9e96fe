/*
 * Joins a result, the player's details and the two check numbers of the score into one text, and
 * reads the score back from the front of such a text.
 */
#include "players/upload_record.h"

#include <cctype>

#include "players/score_table.h"

namespace orbelia {

namespace {

// A typed "|" would start a new field of the record.
std::string Field(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '|') {
      out += "¦";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string UploadRecord(const UploadFields& f) {
  std::string record;
  record += std::to_string(f.score) + "|";
  record += std::to_string(f.level) + "|";
  record += std::string(kGameVersion) + "|";
  record += Field(f.countryName) + "|";
  record += Field(Lower(f.countryCode)) + "|";
  record += Field(f.name) + "|";
  record += Field(f.year) + "|";
  record += std::to_string(FirstCheckNumber(f.score)) + "|";
  record += std::to_string(SecondCheckNumber(f.score)) + "|";
  // The tenth field stays empty; the photo text follows it as the eleventh.
  record += "|";
  record += f.photo;
  return record;
}

// Without a "|" the find gives npos and substr takes the whole text, so a bare number is read too.
int32_t RecordedBest(std::string_view record) {
  return ParseScore(record.substr(0, record.find('|')));
}

}  // namespace orbelia
