/*
 * Runs the linked GoogleTest tests inside one QApplication.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "screen/tests/private_home.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // Declared before app, so it outlives the application: locals are destroyed in reverse order.
  orbelia::testing::PrivateHome home;
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
