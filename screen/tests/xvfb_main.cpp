#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "screen/tests/private_home.h"

// Runs on a real X server; with_xvfb.sh provides one. Without a display the run counts as
// skipped (77), never as hanging or failing.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "no DISPLAY: run this test through with_xvfb.sh\n");
    return 77;
  }
  orbelia::testing::PrivateHome home;
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
