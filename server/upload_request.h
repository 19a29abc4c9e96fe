// The score upload: a form with up to three upload records and the machine id, checked whole
// before anything is stored.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "server/score_store.h"

namespace orbelia::scores {

inline constexpr int32_t kMaxScore = 9'999'999;
inline constexpr size_t kMaxNameCharacters = 30;

struct Upload {
  std::string machine;
  std::vector<ScoreEntry> entries;  // one per record sent
};

struct UploadError {
  std::string reason;  // for the answer's body; never echoes the request
};

// Reads one upload record ("score|level|version|country|cc|name|year|check1|check2||photo").
// `expectedLevel` comes from the form field's name. A photo that is not a usable JPEG is dropped;
// any other fault rejects the record.
std::variant<ScoreEntry, UploadError> ReadUploadRecord(std::string_view record, int expectedLevel);

// The whole upload form; `today` (yyyy-mm-dd) dates every entry. One bad record rejects all.
std::variant<Upload, UploadError> ReadUpload(std::string_view body, const std::string& today);

// A machine id as the game sends it: at most 32 letters and digits, possibly none.
bool IsMachineId(std::string_view id);

}  // namespace orbelia::scores
