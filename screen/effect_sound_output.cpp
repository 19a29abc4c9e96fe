#include "screen/effect_sound_output.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <array>
#include <map>

#include "assets/builtin_look.h"

namespace orbelia {

struct EffectSoundOutput::Module {
  void* (*voiceNew)(const char* url);
  void (*voicePlay)(void* voice);
  void (*voiceStop)(void* voice);
  void (*voiceDelete)(void* voice);
};

// Voices are made on first use: no audio work at start-up, and none at all for sounds that never
// play. Nothing here waits for a voice to report its end, since without an audio device that
// report never comes; the voices are simply taken in turn.
struct EffectSoundOutput::Sound {
  QUrl source;
  std::array<void*, kVoices> voices{};
  int next = 0;
};

namespace {

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

EffectSoundOutput::EffectSoundOutput(std::vector<QUrl> sources, QStringList modules)
    : modules_(std::move(modules)) {
  for (QUrl& source : sources) {
    sounds_.push_back(std::make_unique<Sound>());
    sounds_.back()->source = std::move(source);
  }
}

EffectSoundOutput::~EffectSoundOutput() {
  if (!module_) return;
  for (const std::unique_ptr<Sound>& sound : sounds_)
    for (void* voice : sound->voices)
      if (voice) module_->voiceDelete(voice);
}

QStringList EffectSoundOutput::DefaultSoundModulePlaces() {
  return {QCoreApplication::applicationDirPath() + QStringLiteral("/orbelia-sound.so"),
          QStringLiteral(ORBELIA_MODULE_DIR "/orbelia-sound.so")};
}

const EffectSoundOutput::Module* EffectSoundOutput::OpenModule() {
  if (moduleTried_) return module_;
  moduleTried_ = true;
  // A module once opened is never closed (Qt Multimedia keeps threads and handlers of its own),
  // so its functions are kept for the whole run, once for each place.
  static std::map<QString, Module> opened;
  for (const QString& place : modules_) {
    if (const auto known = opened.find(place); known != opened.end())
      return module_ = &known->second;
    void* library = dlopen(place.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) continue;
    Module module{};
    if (Find(library, "orbelia_sound_voice_new", module.voiceNew) &&
        Find(library, "orbelia_sound_voice_play", module.voicePlay) &&
        Find(library, "orbelia_sound_voice_stop", module.voiceStop) &&
        Find(library, "orbelia_sound_voice_delete", module.voiceDelete))
      return module_ = &opened.emplace(place, module).first->second;
  }
  qWarning("No sound: the sound module (orbelia-sound.so) could not be opened");
  return nullptr;
}

void EffectSoundOutput::Play(int index) {
  if (index < 0 || index >= static_cast<int>(sounds_.size())) return;
  const Module* module = OpenModule();
  if (!module) return;
  Sound& sound = *sounds_[index];
  void*& voice = sound.voices[sound.next];
  sound.next = (sound.next + 1) % kVoices;
  if (!voice) voice = module->voiceNew(sound.source.toString().toUtf8().constData());
  if (voice) module->voicePlay(voice);
}

void EffectSoundOutput::StopAll() {
  if (!module_) return;
  for (const std::unique_ptr<Sound>& sound : sounds_)
    for (void* voice : sound->voices)
      if (voice) module_->voiceStop(voice);
}

std::vector<QUrl> BuiltinSoundSources(const QStringList& names) {
  std::vector<QUrl> sources;
  for (const QString& name : names)
    sources.emplace_back(QStringLiteral("qrc") + look::soundPath(name));
  return sources;
}

}  // namespace orbelia
