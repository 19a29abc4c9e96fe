// The stores every store and service test runs on: SQLite in memory, and PostgreSQL in a fresh
// database of a throwaway cluster that is started once per test program, on first use.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/score_store.h"

namespace orbelia::scores::testing {

struct StoreKind {
  std::string name;
  // A new, empty store; nullptr when this kind cannot run here (the reason goes to whyNot).
  std::function<std::unique_ptr<ScoreStore>(std::string& whyNot)> open;
};

std::vector<StoreKind> StoreKinds();

inline std::string StoreKindName(const ::testing::TestParamInfo<StoreKind>& info) {
  return info.param.name;
}

// The connection string of a new, empty database on the shared cluster; empty with the reason
// in whyNot when the PostgreSQL programs are not installed. Fails the test when the cluster
// cannot start although they are.
std::string NewPostgresDatabase(std::string& whyNot);

}  // namespace orbelia::scores::testing

// Opens a store of the test's kind into `store`, or skips the test.
#define ORBELIA_OPEN_STORE_OR_SKIP(kind, store) \
  do {                                          \
    std::string whyNot;                         \
    store = (kind).open(whyNot);                \
    if (!store) GTEST_SKIP() << whyNot;         \
  } while (false)
