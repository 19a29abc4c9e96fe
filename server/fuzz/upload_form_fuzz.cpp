// libFuzzer entry for what the score service reads from a client: the upload form and its
// records. Any bytes must be refused or read without a fault, and what is read must keep the
// promises the service stores on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "players/upload_check.h"
#include "server/form_body.h"
#include "server/photo.h"
#include "server/upload_request.h"
#include "text/utf8.h"

namespace {

using namespace orbelia::scores;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "upload form: %s\n", what);
  std::abort();
}

void CheckEntry(const ScoreEntry& entry, int level) {
  if (entry.score < 0 || entry.score > kMaxScore) Fail("score out of range accepted");
  if (entry.level != level) Fail("record stored under another level");
  if (entry.photo.size() > kMaxPhotoBytes) Fail("photo over its limit accepted");
  // The texts are stored as they are; PostgreSQL refuses text that is not UTF-8.
  for (const std::string* text : {&entry.name, &entry.year, &entry.countryName, &entry.countryCode})
    if (orbelia::ValidUtf8(*text) != *text) Fail("text that is not UTF-8 accepted");
}

// The body as a form: read, encoded again field by field, and read back the same.
void CheckForm(std::string_view body) {
  const auto form = ParseForm(body);
  if (!form) return;
  std::string again;
  for (const auto& [name, value] : *form) {
    if (!again.empty()) again += '&';
    again += PercentEncode(name) + "=" + PercentEncode(value);
  }
  if (ParseForm(again) != form) Fail("a form encoded again reads back different");
}

// A record whose check numbers are made to fit its score, so the fuzzer reaches the text
// fields and the photo behind them; `level` is the one the record names when it names one.
std::string WithFittingChecks(std::string_view record, int& level) {
  std::vector<std::string> fields(1);
  for (const char c : record) {
    if (c == '|')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  if (fields.size() != 11) return std::string(record);
  uint32_t score = 0;  // wraps as the check numbers do
  for (const char c : fields[0]) score = score * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
  fields[7] = std::to_string(orbelia::FirstCheckNumber(static_cast<int32_t>(score)));
  fields[8] = std::to_string(orbelia::SecondCheckNumber(static_cast<int32_t>(score)));
  if (fields[1] == "1" || fields[1] == "2") level = fields[1][0] - '0';
  std::string out = fields[0];
  for (size_t i = 1; i < fields.size(); ++i) out += "|" + fields[i];
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (const auto decoded = PercentDecode(PercentEncode(bytes)); decoded != bytes)
    Fail("bytes percent-encoded do not decode back");
  CheckForm(bytes);

  const auto upload = ReadUpload(bytes, "2026-01-01");
  if (const auto* read = std::get_if<Upload>(&upload)) {
    if (read->entries.empty() || read->entries.size() > 3) Fail("an upload of no or many records");
    if (!IsMachineId(read->machine)) Fail("bad machine id accepted");
  }

  int level = 0;
  const std::string fitted = WithFittingChecks(bytes, level);
  const auto record = ReadUploadRecord(fitted, level);
  if (const auto* entry = std::get_if<ScoreEntry>(&record)) CheckEntry(*entry, level);
  return 0;
}
