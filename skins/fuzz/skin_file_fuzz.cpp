// libFuzzer entry: any bytes, read as skin.all, written and read again, must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "skins/fuzz/skin_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto fault = orbelia::skin::SkinRoundTripFault(bytes)) {
    std::fprintf(stderr, "skin round trip: %s\n", fault->c_str());
    std::abort();
  }
  return 0;
}
