// The record of a player's best result on one level (WWWScore7/5/3), which the score upload
// sends: eleven fields separated by "|".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "players/upload_check.h"

namespace orbelia {

struct UploadFields {
  int32_t score = 0;
  int32_t level = 0;  // 0 Normal, 1 Training, 2 Kids
  std::string countryName;
  std::string countryCode;  // two letters; written in lower case
  std::string name;
  std::string year;
  std::string photo;  // UserImagetoStr
};

inline constexpr const char* kGameVersion = "5.0";

// The record's text. A "|" typed into a name, year or country would shift the fields after it;
// it is written as the broken bar "¦" instead.
std::string UploadRecord(const UploadFields& fields);
// The score of a stored record: the text before its first "|" as a number; 0 when absent or not
// a number.
int32_t RecordedBest(std::string_view record);

}  // namespace orbelia
