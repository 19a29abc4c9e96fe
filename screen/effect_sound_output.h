// Sound output through QSoundEffect. Each sound gets a few voices, so that a sound requested
// again while it still plays overlaps itself instead of cutting off.
#pragma once

#include <QStringList>
#include <QUrl>
#include <memory>
#include <vector>

#include "screen/sound_list.h"

class QSoundEffect;

namespace orbelia {

class EffectSoundOutput : public SoundOutput {
 public:
  static constexpr int kVoices = 4;

  explicit EffectSoundOutput(std::vector<QUrl> sources);
  ~EffectSoundOutput() override;

  void Play(int index) override;
  void StopAll() override;

 private:
  struct Sound;
  std::vector<std::unique_ptr<Sound>> sounds_;
};

// The wave files of the built-in look, in the order of the names.
std::vector<QUrl> BuiltinSoundSources(const QStringList& names);

}  // namespace orbelia
