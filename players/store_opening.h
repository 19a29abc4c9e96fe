// Opening the player's store: the file, or, when it cannot be opened at all, a store in memory
// for this run. The game starts opening the file on a thread of its own while the toolkit
// starts: opening and checking it took a few milliseconds the first window waited for.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "players/store_trouble.h"

namespace orbelia {

struct OpenedStore {
  std::unique_ptr<UserStore> store;
  std::string damage;                   // a damaged file was kept aside: what to tell the player
  std::optional<StoreProblem> failure;  // why the file could not be opened at all
};

// The per-user store file, or a store in memory when `inMemory` or when the file cannot be
// opened.
OpenedStore OpenUserStore(bool inMemory);
// OpenUserStore(false) on a thread of its own. `whenOpen`, when given, is handed the store on
// that thread once it is open, before the store is handed over: it may read, never write.
std::future<OpenedStore> OpenUserStoreEarly(std::function<void(UserStore&)> whenOpen = {});

}  // namespace orbelia
