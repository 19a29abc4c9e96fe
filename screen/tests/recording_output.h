// A sound output that remembers which sounds were played, for tests without a sound device.
#pragma once

#include <vector>

#include "screen/sound_list.h"

namespace orbelia::test {

class RecordingOutput : public SoundOutput {
 public:
  void Play(int index) override { played.push_back(index); }
  void StopAll() override { ++stops; }
  std::vector<int> played;
  int stops = 0;
};

}  // namespace orbelia::test
