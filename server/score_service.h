// The score service's HTTP side: the score list, the upload and the world list page, served from
// a ScoreStore.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "score_store.h"

namespace httplib {
class Server;
}

namespace orbelia::scores {

class ScoreListCache;

inline constexpr size_t kMaxBodyBytes = 256 * 1024;
// A machine counts as online for this long after its last request.
inline constexpr int64_t kOnlineSeconds = 10 * 60;
inline constexpr int kPageEntries = 100;

class ScoreService {
 public:
  using Clock = std::function<int64_t()>;  // seconds since 1970, UTC

  explicit ScoreService(ScoreStore& store, Clock clock = {});
  ~ScoreService();
  ScoreService(const ScoreService&) = delete;
  ScoreService& operator=(const ScoreService&) = delete;

  // Binds the listening socket; port 0 takes any free port. Returns the bound port, or -1.
  int Bind(const std::string& host, int port);
  // Serves until Stop(); call after Bind, from the thread that should serve.
  void Run();
  // Safe from any thread and from a signal-watching thread.
  void Stop();

 private:
  void Routes();
  int64_t Now() const;
  void SawMachine(const std::string& machine);

  ScoreStore& store_;
  std::unique_ptr<ScoreListCache> lists_;
  Clock clock_;
  std::unique_ptr<httplib::Server> server_;
  std::atomic<bool> runCalled_{false};
  std::atomic<bool> stopCalled_{false};
};

}  // namespace orbelia::scores
