// The nine sounds, synthesised as 16-bit mono PCM WAV files at 22050 Hz.
#pragma once

#include "assets/gen/look_item.h"

namespace orbelia::lookgen {

inline constexpr int kSampleRate = 22050;

LookItems makeSounds();

}  // namespace orbelia::lookgen
