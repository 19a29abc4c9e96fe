#include "apps/orbelia/early_session_bus.h"

#include <QDBusConnection>

namespace orbelia {

// The toolkit keeps one session bus connection for the whole program, made by whichever thread
// asks first; the bridge then finds it made.
EarlySessionBus::EarlySessionBus() : connecting_([] { QDBusConnection::sessionBus(); }) {}

EarlySessionBus::~EarlySessionBus() {
  connecting_.join();
}

}  // namespace orbelia
