/*
 * Synthesises the game's sound effects and packs them as WAV data in memory. Each effect starts
 * from a silent buffer of doubles, adds tones or noise shaped by an envelope, may filter the
 * result, and ends in a common step that sets the peak and fades the edges. Only then are the
 * samples turned into 16-bit integers, so the values in between may exceed 1.
 */
#include "assets/gen/sounds.h"

#include <QtEndian>
#include <QtMath>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace orbelia::lookgen {

namespace {

using Samples = std::vector<double>;

Samples silence(double seconds) {
  return Samples(size_t(seconds * kSampleRate), 0.0);
}

// White noise from a fixed seed, so every build makes the same files.
class Noise {
 public:
  // The state wraps modulo 2^32. Dropping its low 8 bits leaves 24, which dividing by 2^23 and
  // subtracting 1 maps to -1 up to just below 1. Each effect owns a generator, so changing one
  // effect does not alter another's noise.
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / double(1 << 23) - 1.0;
  }

 private:
  uint32_t state_ = 0x9e3779b9u;
};

// Exponential decay with a short attack, to avoid clicks at the start.
double envelope(double t, double attack, double decay) {
  const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  return rise * std::exp(-t / decay);
}

// A one-pole low-pass filter, in place.
void lowPass(Samples& s, double cutoffHz) {
  const double a = 1.0 - std::exp(-2.0 * M_PI * cutoffHz / kSampleRate);
  double y = 0;
  // `y` carries the filter's state from sample to sample, and each output replaces its input.
  for (double& x : s) x = y += a * (x - y);
}

void highPass(Samples& s, double cutoffHz) {
  // What the low-pass keeps is subtracted from the original, hence the copy.
  Samples low = s;
  lowPass(low, cutoffHz);
  for (size_t i = 0; i < s.size(); ++i) s[i] -= low[i];
}

// A short tone with a few soft harmonics (a bell-like voice).
void addTone(Samples& s, double start, double freq, double length, double level, double decay,
             double brightness = 0.3) {
  const size_t first = size_t(start * kSampleRate);
  const size_t count = size_t(length * kSampleRate);
  // Samples are added, so tones can overlap; a tone that runs past the buffer is cut off there.
  for (size_t i = 0; i < count && first + i < s.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const double w = 2 * M_PI * freq * t;
    const double voice =
        std::sin(w) + brightness * std::sin(2 * w) + brightness * 0.4 * std::sin(3 * w);
    const double tail = std::min(1.0, (length - t) / 0.01);  // fade the last 10 ms
    s[first + i] += level * voice * envelope(t, 0.004, decay) * std::max(0.0, tail);
  }
}

// Scales to a common peak; a 1 ms fade-in keeps attacks sharp, a 5 ms fade-out avoids a click.
Samples finish(Samples s, double peak = 0.7) {
  double top = 0;
  for (double x : s) top = std::max(top, std::abs(x));
  // A silent buffer is left alone, which avoids dividing by zero. A peak of 2.0 with a target of
  // 0.8 scales by 0.4.
  if (top > 0)
    for (double& x : s) x *= peak / top;
  // The cap of a quarter of the buffer keeps the two fades from meeting in a very short sound.
  const size_t fadeIn = std::min<size_t>(s.size() / 4, kSampleRate / 1000);
  const size_t fadeOut = std::min<size_t>(s.size() / 4, kSampleRate / 200);
  for (size_t i = 0; i < fadeIn; ++i) s[i] *= double(i) / fadeIn;
  for (size_t i = 0; i < fadeOut; ++i) s[s.size() - 1 - i] *= double(i) / fadeOut;
  return s;
}

Samples gunShot() {
  Samples s = silence(0.38);
  Noise noise;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const double crack = noise.next() * envelope(t, 0.001, 0.035);
    // The pitch falls: the phase (95 - 40t) * t has the slope 95 - 80t, so it drops from 95 Hz to
    // about 65 Hz at 0.38 s.
    const double body = std::sin(2 * M_PI * (95 - 40 * t) * t) * envelope(t, 0.002, 0.09);
    s[i] = 0.9 * crack + 0.8 * body;
  }
  lowPass(s, 3200);
  return finish(s, 0.8);
}

Samples errorBuzz() {
  Samples s = silence(0.32);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // Two detuned low tones with odd harmonics: a soft, unmistakable "no".
    double v = 0;
    // Harmonics 1, 3, 5 and 7 at 1/h strength approach a square wave; the fundamentals, 6.5 Hz
    // apart, beat against each other.
    for (double f : {110.0, 116.5})
      for (int h = 1; h <= 7; h += 2) v += std::sin(2 * M_PI * f * h * t) / h;
    const double gate = t < 0.13 ? 1.0 : (t < 0.16 ? 0.25 : 1.0);  // two short pulses
    s[i] = v * gate * envelope(t, 0.006, 0.35);
  }
  lowPass(s, 1400);
  return finish(s, 0.5);
}

Samples bonusArpeggio() {
  Samples s = silence(0.72);
  const double notes[] = {523.25, 659.25, 783.99, 1046.5, 1318.5};  // C E G C E
  // Each note rings to the end of the buffer: the fifth starts at 0.34 s and lasts 0.38 s.
  for (int i = 0; i < 5; ++i) addTone(s, i * 0.085, notes[i], 0.72 - i * 0.085, 1.0, 0.18, 0.25);
  addTone(s, 0.34, 2093.0, 0.3, 0.25, 0.12, 0.0);  // a sparkle on top
  return finish(s, 0.65);
}

Samples clap() {
  Samples s = silence(0.42);
  Noise noise;
  // A clap is a few rapid bursts followed by a short noisy tail; two claps, the second softer.
  for (double start : {0.0, 0.2}) {
    const double level = start == 0.0 ? 1.0 : 0.7;
    // Each clap runs to the buffer's end, so the second adds to the first one's tail. The
    // generator runs on, which keeps the second from repeating the first one's noise.
    for (size_t i = size_t(start * kSampleRate); i < s.size(); ++i) {
      const double t = double(i) / kSampleRate - start;
      double e = envelope(t, 0.0005, 0.045);
      for (double burst : {0.0, 0.009, 0.018})
        if (t >= burst) e += 0.6 * envelope(t - burst, 0.0003, 0.004);
      s[i] += level * noise.next() * e;
    }
  }
  highPass(s, 700);
  lowPass(s, 5000);
  return finish(s, 0.7);
}

Samples whoosh() {
  Samples s = silence(0.36);
  Noise noise;
  double low = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // A band of noise sweeping upwards, swelling then fading.
    const double cutoff = 500 + 3500 * (t / 0.36);
    // The cutoff climbs from 500 to 4000 Hz, so the coefficient is worked out per sample; lowPass
    // takes one fixed cutoff.
    const double a = 1.0 - std::exp(-2.0 * M_PI * cutoff / kSampleRate);
    low += a * (noise.next() - low);
    const double swell = std::sin(M_PI * std::min(1.0, t / 0.36));
    s[i] = low * swell * swell;
  }
  highPass(s, 300);
  return finish(s, 0.5);
}

Samples click(double freq, double length, double decay) {
  Samples s = silence(length);
  Noise noise;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kSampleRate;
    s[i] = (0.6 * std::sin(2 * M_PI * freq * t) + 0.4 * noise.next()) * envelope(t, 0.0004, decay);
  }
  highPass(s, 400);
  return finish(s, 0.6);
}

Samples pluck() {
  Samples s = silence(0.12);
  addTone(s, 0, 1568.0, 0.12, 1.0, 0.03, 0.5);
  addTone(s, 0, 2349.3, 0.08, 0.4, 0.02, 0.0);
  return finish(s, 0.6);
}

Samples beep() {
  Samples s = silence(0.16);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // The smallest ramp wins: 8 ms up, full level until 140 ms, then 20 ms down.
    const double edge = std::min({1.0, t / 0.008, (0.16 - t) / 0.02});
    s[i] = std::sin(2 * M_PI * 880 * t) * std::max(0.0, edge);
  }
  return finish(s, 0.42);
}

Samples pik() {
  Samples s = silence(0.045);
  addTone(s, 0, 2637.0, 0.045, 1.0, 0.012, 0.1);
  return finish(s, 0.45);
}

QByteArray wave(const Samples& samples) {
  const quint32 dataBytes = quint32(samples.size() * 2);
  QByteArray out;
  out.reserve(int(44 + dataBytes));
  auto u32 = [&](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
  };
  auto u16 = [&](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
  };
  out.append("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 1000 samples give 2000 data bytes, 2036 here
  // and 2044 in total.
  u32(36 + dataBytes);
  out.append("WAVEfmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  out.append("data");
  u32(dataBytes);
  // Clamping precedes the cast because a value outside 16 bits would wrap into a loud click. 0.5
  // becomes 16384 and -1 becomes -32767.
  for (double x : samples) u16(quint16(qint16(std::lround(std::clamp(x, -1.0, 1.0) * 32767))));
  return out;
}

}  // namespace

LookItems makeSounds() {
  auto item = [](const char* name, const Samples& s, const char* role) {
    return LookItem{QString::fromLatin1(name), {}, wave(s), QString::fromLatin1(role)};
  };
  return {
      item("SoundGunShot", gunShot(), "a shot: a ball blown away"),
      item("Sounderror", errorBuzz(), "a low double buzz: refused"),
      item("SoundBonus", bonusArpeggio(), "a rising arpeggio: super bonus"),
      item("SoundClap", clap(), "two claps: a big strike"),
      item("SoundZnik", whoosh(), "a soft whoosh: balls vanish"),
      item("SoundClick", click(1800, 0.05, 0.008), "a dry click: salvo steps"),
      item("SoundClickBonus", pluck(), "a bright pluck: bonus pressed"),
      item("SoundBeep", beep(), "an 880 Hz beep: last seconds of the clock"),
      item("SoundPik", pik(), "a tiny pik: score counting"),
  };
}

}  // namespace orbelia::lookgen
