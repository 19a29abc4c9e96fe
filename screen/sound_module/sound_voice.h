// The sound module's face: one voice plays one wave file, through QSoundEffect. The module is a
// library of its own, opened the first time the game plays a sound, because Qt Multimedia brings
// some twenty libraries (PulseAudio, the codecs, Qt Network) that the start would otherwise load
// and relocate before its first window, and that a player with the sound off never needs.
// Plain C functions keep the one boundary between the game and the module simple.
#pragma once

extern "C" {

// A voice for the wave file at `url` (UTF-8, "qrc:/..." or "file:/..."); null when none could be
// made.
void* orbelia_sound_voice_new(const char* url);
// Plays the voice from its start (a voice still playing starts again).
void orbelia_sound_voice_play(void* voice);
void orbelia_sound_voice_stop(void* voice);
void orbelia_sound_voice_delete(void* voice);
}
