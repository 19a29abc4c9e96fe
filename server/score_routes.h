// The score service's addresses (the score list, the upload, the world list page and its photos)
// as plain values in and out, so that whatever speaks HTTP only has to carry them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/machine_sightings.h"
#include "server/score_store.h"
#include "server/upload_limit.h"

namespace orbelia::scores {

class ScoreListCache;

inline constexpr size_t kMaxBodyBytes = 256 * 1024;
// A machine counts as online for this long after its last request.
inline constexpr int64_t kOnlineSeconds = 10 * 60;
// How late a polling machine's last-seen time may be written; small beside kOnlineSeconds.
inline constexpr int64_t kSightingRefreshSeconds = 30;
inline constexpr int kPageEntries = 100;

struct RouteRequest {
  std::string method;                             // "GET", "POST"
  std::string path;                               // without the query
  std::multimap<std::string, std::string> query;  // decoded names and values
  std::string contentType;
  std::string body;
  std::string peer;  // the client's address, as text

  bool Has(const std::string& name) const { return query.count(name) > 0; }
  // The first value given for `name`; empty when none.
  std::string Param(const std::string& name) const;
};

struct RouteResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // besides the content type
};

class ScoreRoutes {
 public:
  using Clock = std::function<int64_t()>;  // seconds since 1970, UTC

  // An empty clock reads the system clock. Each client address and each machine id may upload
  // `uploadsPerMinute` times a minute (0: no limit); past that an upload answers 429.
  ScoreRoutes(ScoreStore& store, Clock clock, int uploadsPerMinute = kUploadsPerMinute);
  ~ScoreRoutes();
  ScoreRoutes(const ScoreRoutes&) = delete;
  ScoreRoutes& operator=(const ScoreRoutes&) = delete;

  // Whether `path` is one of the addresses served; the transport answers 404 for the rest.
  static bool Serves(const std::string& method, const std::string& path);

  // Answers one request; a store failure answers 500. Safe from several threads at once.
  RouteResponse Handle(const RouteRequest& request);

 private:
  RouteResponse ScoreList(const RouteRequest& request);
  RouteResponse Upload(const RouteRequest& request);
  RouteResponse Toplist(const RouteRequest& request);
  RouteResponse Photo(const RouteRequest& request);
  int64_t Now() const;
  void SawMachine(const std::string& machine);

  ScoreStore& store_;
  std::unique_ptr<ScoreListCache> lists_;
  Clock clock_;
  UploadLimit uploadsByAddress_;
  UploadLimit uploadsByMachine_;
  MachineSightings sightings_{kSightingRefreshSeconds};
};

}  // namespace orbelia::scores
