// Where the score service keeps its scores and the machines it has seen. One interface so the
// service does not care which database sits behind it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbelia::scores {

// One player's result on one level, as the service keeps it.
struct ScoreEntry {
  std::string machine;  // may be empty: a machine that reports no id
  std::string name;
  int level = 0;  // 0 Normal, 1 Training, 2 Kids
  int32_t score = 0;
  std::string year;
  std::string countryCode;  // two lower-case letters, or empty when unknown
  std::string countryName;
  std::string date;       // yyyy-mm-dd of the upload that set this score
  std::string photo;      // JPEG bytes, or empty
  bool hasPhoto = false;  // set by TopList whether or not it read the photo
};

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;

  // Keeps the best score per (machine, name, level): an entry replaces the stored one only when
  // its score is higher. Returns whether it was stored.
  virtual bool KeepBest(const ScoreEntry& entry) = 0;

  // Best first; ties go to the earlier date, then to the earlier upload. An empty country means
  // every country. Photos are read only when asked for (the text list never shows them).
  virtual std::vector<ScoreEntry> TopList(int level, const std::string& country, int limit,
                                          int offset, bool withPhotos) = 0;

  // The JPEG bytes of one entry's photo; empty when the entry or its photo does not exist.
  virtual std::string Photo(int level, const std::string& machine, const std::string& name) = 0;

  // The codes of the countries that have at least one score, in order. Only codes: players
  // upload the country's name too, but what a code is called is not theirs to say.
  virtual std::vector<std::string> CountryCodes() = 0;

  // A number that changes whenever the scores change, whichever process changed them; nullopt
  // when the store cannot tell, and then nothing read from it may be kept for later.
  virtual std::optional<uint64_t> ScoresVersion() { return std::nullopt; }

  virtual void SawMachine(const std::string& machine, int64_t unixSeconds) = 0;
  // Distinct machines seen at or after the given time.
  virtual int MachinesSeenSince(int64_t unixSeconds) = 0;
};

}  // namespace orbelia::scores
