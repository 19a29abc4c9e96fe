#include "screen/effect_sound_output.h"

#include <QSoundEffect>
#include <array>

#include "assets/builtin_look.h"

namespace orbelia {

// Voices are made on first use: no audio work at start-up, and none at all for sounds that never
// play. Nothing here waits for a voice to report its end, since without an audio device that
// report never comes; the voices are simply taken in turn.
struct EffectSoundOutput::Sound {
  QUrl source;
  std::array<std::unique_ptr<QSoundEffect>, kVoices> voices;
  int next = 0;
};

EffectSoundOutput::EffectSoundOutput(std::vector<QUrl> sources) {
  for (QUrl& source : sources) {
    sounds_.push_back(std::make_unique<Sound>());
    sounds_.back()->source = std::move(source);
  }
}

EffectSoundOutput::~EffectSoundOutput() = default;

void EffectSoundOutput::Play(int index) {
  if (index < 0 || index >= static_cast<int>(sounds_.size())) return;
  Sound& sound = *sounds_[index];
  std::unique_ptr<QSoundEffect>& voice = sound.voices[sound.next];
  sound.next = (sound.next + 1) % kVoices;
  if (!voice) {
    voice = std::make_unique<QSoundEffect>();
    voice->setSource(sound.source);
  }
  voice->stop();
  voice->play();  // queued until the sample is loaded
}

void EffectSoundOutput::StopAll() {
  for (const std::unique_ptr<Sound>& sound : sounds_)
    for (const std::unique_ptr<QSoundEffect>& voice : sound->voices)
      if (voice) voice->stop();
}

std::vector<QUrl> BuiltinSoundSources(const QStringList& names) {
  std::vector<QUrl> sources;
  for (const QString& name : names)
    sources.emplace_back(QStringLiteral("qrc") + look::soundPath(name));
  return sources;
}

}  // namespace orbelia
