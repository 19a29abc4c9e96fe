// The whole program as the end-to-end tests start it: a fixed seed, sounds recorded instead of
// played, the store in memory and the shipped skins of the build tree.
#pragma once

#include "screen/program.h"
#include "screen/tests/recording_output.h"

namespace orbelia::test {

inline Program::Options EndToEndOptions(RecordingOutput& output) {
  return Program::Options{.seed = 5,
                          .soundOutput = &output,
                          .siteAddress = {},
                          .storeInMemory = true,
                          .skinRoots = {SHIPPED_SKINS_DIR}};
}

}  // namespace orbelia::test
