#include "upload_record.h"

#include <bit>
#include <cctype>

#include "score_table.h"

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

int32_t FirstCheckNumber(int32_t score) {
  const uint32_t s = static_cast<uint32_t>(score);
  return static_cast<int32_t>((s * 7919u + 104729u) ^ 0x5A17C3E9u);
}

int32_t SecondCheckNumber(int32_t score) {
  const uint32_t s = static_cast<uint32_t>(score);
  return static_cast<int32_t>(std::rotl(s ^ 0x0B5E55EDu, 13) + 31u * s);
}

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
  record += "|";
  record += f.photo;
  return record;
}

int32_t RecordedBest(std::string_view record) {
  return ParseScore(record.substr(0, record.find('|')));
}

}  // namespace orbelia
