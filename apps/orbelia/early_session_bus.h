// The session bus, connected on a second thread as soon as the toolkit has started. The
// accessibility bridge asks for that connection when the first control is built and waits for
// it, whether a bus answers or none is there: started here, the wait is over, or nearly, by the
// time the player window is built.
#pragma once

#include <thread>

namespace orbelia {

class EarlySessionBus {
 public:
  EarlySessionBus();   // after the application object exists
  ~EarlySessionBus();  // waits for the connection to be made or refused
  EarlySessionBus(const EarlySessionBus&) = delete;
  EarlySessionBus& operator=(const EarlySessionBus&) = delete;

 private:
  std::thread connecting_;
};

}  // namespace orbelia
