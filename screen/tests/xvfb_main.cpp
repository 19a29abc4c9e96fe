#include "screen/tests/display_session_main.h"

// Runs on a real X server; with_xvfb.sh provides one.
int main(int argc, char** argv) {
  return orbelia::testing::RunTestsInDisplaySession(
      argc, argv, {"DISPLAY"}, "no DISPLAY: run this test through with_xvfb.sh");
}
