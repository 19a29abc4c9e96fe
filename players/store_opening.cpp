/*
 * Opens the file store and falls back to one in memory on a StoreError, so the returned pointer is
 * never null; the early variant hands the same result through a future.
 */
#include "players/store_opening.h"

#include <exception>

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
    // A throwing constructor leaves the pointer null, and OpenUserStoreEarly dereferences it
    // unchecked.
    opened.store = std::make_unique<UserStore>();
  }
  return opened;
}

std::future<OpenedStore> OpenUserStoreEarly(std::function<void(UserStore&)> whenOpen) {
  // Destroying the last future of this async call waits for the thread, so dropping it blocks.
  return std::async(std::launch::async, [whenOpen = std::move(whenOpen)] {
    OpenedStore opened = OpenUserStore(false);
    // A reader that fails does not keep the store from the game.
    if (whenOpen) {
      try {
        whenOpen(*opened.store);
      } catch (const std::exception&) {
      }
    }
    return opened;
  });
}

}  // namespace orbelia
