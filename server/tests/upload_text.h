// Builds upload records and form bodies the way the game writes them.
#pragma once

#include <string>

#include "players/upload_check.h"
#include "server/form_body.h"

namespace orbelia::scores::testing {

struct RecordFields {
  int32_t score = 1000;
  int level = 0;
  std::string countryName = "Polska";
  std::string countryCode = "pl";
  std::string name = "Ala";
  std::string year = "1990";
  std::string photoHex;
};

inline std::string RecordText(const RecordFields& f) {
  return std::to_string(f.score) + "|" + std::to_string(f.level) + "|5.0|" + f.countryName + "|" +
         f.countryCode + "|" + f.name + "|" + f.year + "|" +
         std::to_string(FirstCheckNumber(f.score)) + "|" +
         std::to_string(SecondCheckNumber(f.score)) + "||" + f.photoHex;
}

// The form key of a level: its colour count.
inline std::string KeyOf(int level) {
  return "WWWScore" + std::to_string(7 - 2 * level);
}

inline std::string FormOf(const RecordFields& f, const std::string& mac) {
  return KeyOf(f.level) + "=" + PercentEncode(RecordText(f)) + "&mac=" + PercentEncode(mac);
}

// A tiny byte string that passes for a JPEG: start and end markers around some data.
inline std::string JpegHex(size_t bytes = 64) {
  std::string hex = "FFD8";
  for (size_t i = 4; i < bytes; ++i) hex += "AB";
  return hex + "FFD9";
}

}  // namespace orbelia::scores::testing
