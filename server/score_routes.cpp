/*
 * Maps a method and path to a handler that checks its parameters, calls the store and returns a
 * plain response. Handle is the way in and turns exceptions into a 500, so handlers let store
 * errors pass through. The score list goes through the shared per-level cache, while the page and
 * photos read the store directly. Requests that carry a machine id to the list or the upload also
 * feed the online count.
 */
#include "server/score_routes.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <variant>

#include "server/photo.h"
#include "server/score_list_cache.h"
#include "server/score_list_text.h"
#include "server/toplist_page.h"
#include "server/upload_request.h"

namespace orbelia::scores {

namespace {

constexpr const char* kListPath = "/Score/getScore.php";
constexpr const char* kUploadPath = "/Score/setScore.php";
constexpr const char* kToplistPath = "/Score/toplist.php";

// "0", "1" or "2"; -1 for anything else.
int ParseLevel(const std::string& text) {
  return text.size() == 1 && text[0] >= '0' && text[0] <= '2' ? text[0] - '0' : -1;
}

std::string Day(int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  // gmtime_r fills a caller-owned struct, so requests on several threads do not share a buffer as
  // they would with gmtime.
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

RouteResponse Answer(int status, std::string contentType = {}, std::string body = {}) {
  RouteResponse response;
  response.status = status;
  response.contentType = std::move(contentType);
  response.body = std::move(body);
  return response;
}

RouteResponse Text(int status, std::string body) {
  return Answer(status, "text/plain; charset=utf-8", std::move(body));
}

RouteResponse BadRequest(const std::string& reason) {
  return Text(400, reason + "\n");
}

}  // namespace

std::string RouteRequest::Param(const std::string& name) const {
  const auto found = query.find(name);
  return found == query.end() ? std::string() : found->second;
}

ScoreRoutes::ScoreRoutes(ScoreStore& store, Clock clock, int uploadsPerMinute)
    : store_(store),
      lists_(std::make_unique<ScoreListCache>(store)),
      clock_(std::move(clock)),
      uploadsByAddress_(uploadsPerMinute),
      uploadsByMachine_(uploadsPerMinute) {
  // This tests the member, since the parameter has already been moved from.
  if (!clock_) {
    clock_ = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(
                 std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
}

// Defined here because the header only declares ScoreListCache, and unique_ptr needs the complete
// type to delete it.
ScoreRoutes::~ScoreRoutes() = default;

// Must list the same pairs as Handle: the transport asks here first, and a route missing here
// never reaches a worker.
bool ScoreRoutes::Serves(const std::string& method, const std::string& path) {
  if (method == "GET") return path == kListPath || path == kToplistPath || path == kPhotoPath;
  if (method == "POST") return path == kUploadPath;
  return false;
}

RouteResponse ScoreRoutes::Handle(const RouteRequest& request) {
  try {
    if (request.method == "GET" && request.path == kListPath) return ScoreList(request);
    if (request.method == "POST" && request.path == kUploadPath) return Upload(request);
    if (request.method == "GET" && request.path == kToplistPath) return Toplist(request);
    if (request.method == "GET" && request.path == kPhotoPath) return Photo(request);
    return Answer(404);
  } catch (const std::exception&) {
    // A store failure (disk full, locked too long) answers 500 and the service keeps serving.
    return Text(500, "internal error\n");
  }
}

int64_t ScoreRoutes::Now() const {
  return clock_();
}

void ScoreRoutes::SawMachine(const std::string& machine) {
  // A machine without an id cannot be told from another one, so it is not counted.
  if (machine.empty()) return;
  const int64_t now = Now();
  if (sightings_.ShouldWrite(machine, now)) store_.SawMachine(machine, now);
}

RouteResponse ScoreRoutes::ScoreList(const RouteRequest& request) {
  const int level = ParseLevel(request.Param("level"));
  if (level < 0) return BadRequest("level must be 0, 1 or 2");
  const std::string machine = request.Param("m");
  if (!IsMachineId(machine)) return BadRequest("bad machine id");
  SawMachine(machine);
  // The cached text leaves out the online number, which changes with time even when no score does,
  // so it is counted afresh and appended. SawMachine runs first so that a sighting written by this
  // request is in that count.
  std::string text = lists_->Lines(level);
  text += std::to_string(store_.MachinesSeenSince(Now() - kOnlineSeconds)) + "\r\n";
  return Text(200, std::move(text));
}

RouteResponse ScoreRoutes::Upload(const RouteRequest& request) {
  // rfind from position 0 tests only the start, so a boundary parameter after the type does not
  // matter.
  if (request.contentType.rfind("multipart/form-data", 0) == 0) return BadRequest("not a form");
  if (request.body.size() > kMaxBodyBytes) return Answer(413);
  auto read = ReadUpload(request.body, Day(Now()));
  if (const auto* error = std::get_if<UploadError>(&read)) return BadRequest(error->reason);
  // Qualified because inside this class plain Upload names the method.
  const auto& upload = std::get<scores::Upload>(read);
  // Only uploads that would be stored are counted: the limit keeps one sender from filling the
  // list. A machine without an id is every such machine, so only its address counts.
  const int64_t now = Now();
  // The address is asked first; when it is refused, the machine's limit is not consulted.
  if (!uploadsByAddress_.Allow(request.peer, now) ||
      (!upload.machine.empty() && !uploadsByMachine_.Allow(upload.machine, now))) {
    RouteResponse tooMany = Text(429, "too many uploads; try again in a minute\n");
    tooMany.headers.emplace_back("Retry-After", "60");
    return tooMany;
  }
  SawMachine(upload.machine);
  // The result is ignored, so an upload that beats no stored score still answers OK. Each entry is
  // its own store call: a failure midway answers 500 with the earlier calls already made.
  for (const ScoreEntry& entry : upload.entries) store_.KeepBest(entry);
  return Text(200, "OK");
}

RouteResponse ScoreRoutes::Toplist(const RouteRequest& request) {
  ToplistView view;
  // A missing level means 0, but one given as empty text is refused.
  view.level = request.Has("level") ? ParseLevel(request.Param("level")) : 0;
  if (view.level < 0) return BadRequest("level must be 0, 1 or 2");
  view.country = request.Param("country");
  // The cast matters: tolower is undefined for negative values, which a plain char above 127 may
  // have.
  for (char& c : view.country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string page = request.Param("page");
  if (!page.empty()) {
    // At most three digits, so stoi can neither throw nor overflow.
    if (page.size() > 3 || page.find_first_not_of("0123456789") != std::string::npos) {
      return BadRequest("bad page");
    }
    view.page = std::stoi(page);
  }
  // Pages count from 0: page 9 starts at offset 900 and is accepted, page 10 would start at 1000
  // and is refused.
  const int offset = view.page * kPageEntries;
  if (offset >= kListLines) return BadRequest("bad page");
  // One entry more than shown tells whether a next page exists.
  // Without photos: the page links them (Photo below).
  view.entries = store_.TopList(view.level, view.country, kPageEntries + 1, offset, false);
  // The second condition keeps the page from linking to one refused above: on page 9, 900 + 100 is
  // not below 999, whatever the store returned.
  view.hasNextPage =
      static_cast<int>(view.entries.size()) > kPageEntries && offset + kPageEntries < kListLines;
  // Drops the extra entry, which served only to detect a next page.
  if (static_cast<int>(view.entries.size()) > kPageEntries) view.entries.pop_back();
  view.firstRank = offset + 1;
  view.countries = store_.CountryCodes();
  return Answer(200, "text/html; charset=utf-8", ToplistPage(view));
}

RouteResponse ScoreRoutes::Photo(const RouteRequest& request) {
  const int level = ParseLevel(request.Param("level"));
  if (level < 0) return BadRequest("level must be 0, 1 or 2");
  const std::string machine = request.Param("m");
  if (!IsMachineId(machine)) return BadRequest("bad machine id");
  std::string photo = store_.Photo(level, machine, request.Param("name"));
  // Empty covers both an unknown entry and an entry stored without a photo.
  if (photo.empty()) return Text(404, "no photo\n");
  RouteResponse response;
  // The tag must be computed before the bytes are moved into the body below.
  response.headers.emplace_back("ETag", PhotoTag(photo));
  // The page's address of a photo names the score it came with, and a photo changes only with
  // a better score, so a browser may keep it.
  response.headers.emplace_back("Cache-Control", "public, max-age=86400");
  response.contentType = "image/jpeg";
  response.body = std::move(photo);
  return response;
}

}  // namespace orbelia::scores
