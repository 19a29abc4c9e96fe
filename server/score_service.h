// The score service's HTTP side: carries requests to the ScoreRoutes and their answers back.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "score_routes.h"
#include "score_store.h"

namespace httplib {
class Server;
}

namespace orbelia::scores {

class ScoreService {
 public:
  using Clock = ScoreRoutes::Clock;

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

  ScoreRoutes routes_;
  std::unique_ptr<httplib::Server> server_;
  std::atomic<bool> runCalled_{false};
  std::atomic<bool> stopCalled_{false};
};

}  // namespace orbelia::scores
