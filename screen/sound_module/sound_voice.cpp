/*
 * Wraps QSoundEffect in exported C functions that pass it as an untyped pointer. The caller owns
 * what orbelia_sound_voice_new returns and must hand it to orbelia_sound_voice_delete once.
 */
#include "screen/sound_module/sound_voice.h"

#include <QSoundEffect>
#include <QUrl>

extern "C" {

__attribute__((visibility("default"))) void* orbelia_sound_voice_new(const char* url) {
  auto* voice = new QSoundEffect;
  voice->setSource(QUrl(QString::fromUtf8(url)));
  return voice;
}

__attribute__((visibility("default"))) void orbelia_sound_voice_play(void* voice) {
  auto* effect = static_cast<QSoundEffect*>(voice);
  // Stopping first makes a voice that is still sounding start again from the beginning.
  effect->stop();
  effect->play();  // queued until the sample is loaded
}

__attribute__((visibility("default"))) void orbelia_sound_voice_stop(void* voice) {
  static_cast<QSoundEffect*>(voice)->stop();
}

__attribute__((visibility("default"))) void orbelia_sound_voice_delete(void* voice) {
  delete static_cast<QSoundEffect*>(voice);
}
}
