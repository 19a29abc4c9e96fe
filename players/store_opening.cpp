/*
 * Gives the caller a store to play with even when the file fails: a StoreError is kept in the
 * result and a store in memory takes over.
 */
#include "players/store_opening.h"

namespace orbelia {

OpenedStore OpenUserStore(bool inMemory) {
  OpenedStore opened;
  if (inMemory) {
    opened.store = std::make_unique<UserStore>();
    return opened;
  }
  try {
    opened.store = std::make_unique<UserStore>(DefaultUserStorePath());
    if (std::optional<DamageReport> report = opened.store->TakeDamageReport())
      opened.damage = report->Message();
  } catch (const StoreError& e) {
    opened.failure = StoreProblem{e.failure(), e.what()};
    opened.store = std::make_unique<UserStore>();
  }
  return opened;
}

std::future<OpenedStore> OpenUserStoreEarly() {
  // The async policy forces a thread; a deferred call would run only at get().
  return std::async(std::launch::async, [] { return OpenUserStore(false); });
}

}  // namespace orbelia
