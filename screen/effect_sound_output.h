// Sound output through QSoundEffect, in the sound module (screen/sound_module/), which is
// opened the first time a sound plays. Each sound gets a few voices, so that a sound requested
// again while it still plays overlaps itself instead of cutting off.
#pragma once

#include <QStringList>
#include <QUrl>
#include <memory>
#include <vector>

#include "screen/sound_list.h"

namespace orbelia {

class EffectSoundOutput : public SoundOutput {
 public:
  static constexpr int kVoices = 4;

  // `modules`: where to look for the sound module, in order; the first that opens is used.
  explicit EffectSoundOutput(std::vector<QUrl> sources,
                             QStringList modules = DefaultSoundModulePlaces());
  ~EffectSoundOutput() override;

  void Play(int index) override;
  void StopAll() override;
  // Whether the module has been opened (it is, at the first sound played).
  bool ModuleOpen() const { return module_ != nullptr; }
  // Opens the module now if it is not yet; whether sounds can play.
  bool OpenModuleNow() { return OpenModule() != nullptr; }

  // Beside the program (the build tree), then the library folder of an installed game.
  static QStringList DefaultSoundModulePlaces();

 private:
  struct Module;
  struct Sound;
  const Module* OpenModule();

  QStringList modules_;
  const Module* module_ = nullptr;
  bool moduleTried_ = false;
  std::vector<std::unique_ptr<Sound>> sounds_;
};

// The wave files of the built-in look, in the order of the names.
std::vector<QUrl> BuiltinSoundSources(const QStringList& names);

}  // namespace orbelia
