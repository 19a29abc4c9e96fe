// The score service's HTTP side: an event loop that holds many slow connections cheaply, gives each
// request a deadline and carries requests to the ScoreRoutes and their answers back.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/score_routes.h"
#include "server/score_store.h"

namespace orbelia::scores {

struct ServiceLimits {
  // From the first byte of a request to its last; a client too slow for it is cut off.
  std::chrono::milliseconds requestDeadline{10'000};
  // Connections one client address may hold at once; more are closed as they arrive.
  int connectionsPerAddress = 64;
  // Uploads each client address and each machine id may send a minute (0: no limit).
  int uploadsPerMinute = kUploadsPerMinute;
};

struct ServiceState;

class ScoreService {
 public:
  using Clock = ScoreRoutes::Clock;

  explicit ScoreService(ScoreStore& store, Clock clock = {}, ServiceLimits limits = {});
  ~ScoreService();
  ScoreService(const ScoreService&) = delete;
  ScoreService& operator=(const ScoreService&) = delete;

  // Binds the listening socket; port 0 takes any free port. Returns the bound port, or -1 (a port
  // another program listens on is not shared).
  int Bind(const std::string& host, int port);
  // Why the last Bind failed, e.g. "address in use".
  std::string BindError() const;
  // Serves until Stop(); call after Bind, from the thread that should serve. The store is called
  // from worker threads of the service, several at once.
  void Run();
  // Safe from any thread and from a signal-watching thread, also before Run.
  void Stop();

 private:
  std::unique_ptr<ServiceState> state_;
};

}  // namespace orbelia::scores
