// The main of the tests that need a real display session: they run when the session's variables
// are set and count as skipped (77) otherwise, never as hanging or failing.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "screen/tests/private_home.h"

namespace orbelia::testing {

// `needed` are the environment variables the session sets; `without` is said when one is missing.
inline int RunTestsInDisplaySession(int argc, char** argv,
                                    std::initializer_list<const char*> needed,
                                    const char* without) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  for (const char* variable : needed) {
    if (!std::getenv(variable)) {
      std::fprintf(stderr, "%s\n", without);
      return 77;
    }
  }
  PrivateHome home;
  // An X client unless the arguments choose another platform ("-platform wayland").
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace orbelia::testing
