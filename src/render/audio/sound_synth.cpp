/*
 * Makes sounds from formulas and wraps them as WAV data. SoundKindFor picks a kind from the clip's
 * name, Synthesize runs that kind's sample function through Render, and WavImage puts a header in
 * front of the result. Sample functions map a time in seconds to a level, which Render limits to
 * -1..1.
 */
#include "render/audio/sound_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>

namespace render {

namespace {

constexpr float kTau = 6.2831853f;

bool Has(const std::string& lower, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

// Fills `seconds` of stereo from a mono sample function of time.
std::vector<int16_t> Render(float seconds, const std::function<float(float)>& sample) {
  // One second gives 44100 frames and 88200 values, as left and right are stored in turn.
  const size_t n = static_cast<size_t>(seconds * kSynthRate);
  std::vector<int16_t> out(n * 2);
  // The function is called once per frame in rising time order. Crash and Whoosh depend on that,
  // because their filters carry a level from one call to the next.
  for (size_t i = 0; i < n; ++i) {
    const float v = std::clamp(sample(static_cast<float>(i) / kSynthRate), -1.0f, 1.0f);
    // Full level maps to 30000, a little under the 16-bit limit of 32767.
    out[i * 2] = out[i * 2 + 1] = static_cast<int16_t>(v * 30000.0f);
  }
  return out;
}

// Phase counts cycles, not radians: 0 gives -1, 0.5 gives 1, and 1 is back at -1.
float Triangle(float phase) {
  return 4.0f * std::abs(phase - std::floor(phase + 0.5f)) - 1.0f;
}
// Rises from 0 at phase 0 towards 1, then drops to -1 at half a cycle.
float Saw(float phase) {
  return 2.0f * (phase - std::floor(phase + 0.5f));
}
// Twelve semitones double the pitch: 0 is 440 Hz, 12 is 880 Hz and -12 is 220 Hz.
float Note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}
float Decay(float t, float rate) {
  return std::exp(-t * rate);
}

std::vector<int16_t> Music() {
  // C, A minor, F, G: two seconds each, arpeggiated eighths over a bass.
  const int roots[4] = {-21, -24, -28, -26};
  const int chord[4][3] = {{3, 7, 10}, {0, 3, 7}, {8, 12, 15}, {10, 14, 17}};
  return Render(8.0f, [&](float t) {
    const int bar = static_cast<int>(t / 2.0f) % 4;
    const float inBar = std::fmod(t, 2.0f);
    const int step = static_cast<int>(inBar / 0.25f);
    const float inStep = std::fmod(inBar, 0.25f);
    // The steps cycle through the chord's three notes, and the last two of the eight go up an
    // octave. At t = 3.6 the bar is 1 and the step 6, so the tone is 0 + 12, or 880 Hz.
    const int tone = chord[bar][step % 3] + (step >= 6 ? 12 : 0);
    const float arp = Triangle(Note(tone) * t) * Decay(inStep, 9.0f) * 0.22f;
    const float inBeat = std::fmod(inBar, 0.5f);
    const float bass = Triangle(Note(roots[bar]) * t) * (0.6f + 0.4f * Decay(inBeat, 6)) * 0.25f;
    const float kick =
        (inBeat < 0.08f) ? std::sin(kTau * 60.0f * inBeat) * Decay(inBeat, 40) * 0.4f : 0.0f;
    return arp + bass + kick;
  });
}

}  // namespace

// Words match anywhere in the name and the first group that matches wins, so the order of the
// tests matters: "ButtonReward" is a Click, not a Coin. The loop flag counts only when no word
// matches.
SoundKind SoundKindFor(std::string_view clipName, bool loop) {
  std::string lower(clipName);
  // Taking unsigned char matters, since std::tolower is undefined for negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (Has(lower, {"music", "bgm", "theme", "soundtrack", "bg_"})) return SoundKind::Music;
  if (Has(lower, {"engine", "motor", "idle", "rev"})) return SoundKind::Engine;
  if (Has(lower, {"click", "button", "tap", "press", "select"})) return SoundKind::Click;
  if (Has(lower, {"coin", "reward", "point", "cash", "pickup", "collect"})) return SoundKind::Coin;
  if (Has(lower, {"crash", "hit", "collision", "explo", "impact", "smash", "break"}))
    return SoundKind::Crash;
  if (Has(lower, {"nitro", "nos", "boost", "whoosh", "turbo"})) return SoundKind::Whoosh;
  if (Has(lower, {"win", "complete", "finish", "success", "victory", "unlock"}))
    return SoundKind::Win;
  return loop ? SoundKind::Hum : SoundKind::Blip;
}

std::vector<int16_t> Synthesize(SoundKind kind, std::string_view clipName) {
  switch (kind) {
    case SoundKind::Click:
      return Render(0.06f, [](float t) { return std::sin(kTau * 1800 * t) * Decay(t, 80) * 0.6f; });
    case SoundKind::Coin:
      return Render(0.35f, [](float t) {
        const float f = t < 0.08f ? Note(14) : Note(19);
        return std::sin(kTau * f * t) * Decay(t, 9) * 0.45f;
      });
    case SoundKind::Crash: {
      // A fixed seed makes the noise come out the same on each call.
      std::mt19937 rng(7);
      std::uniform_real_distribution<float> noise(-1, 1);
      float low = 0;
      return Render(0.7f, [&](float t) {
        // A low-pass filter: each sample moves the level 12% of the way to fresh noise, which
        // leaves a dull rumble.
        low += (noise(rng) - low) * 0.12f;
        return (low * 2.2f + std::sin(kTau * 50 * t) * 0.5f) * Decay(t, 5) * 0.8f;
      });
    }
    case SoundKind::Whoosh: {
      std::mt19937 rng(3);
      std::uniform_real_distribution<float> noise(-1, 1);
      float band = 0;
      return Render(1.2f, [&](float t) {
        // The filter opens from 0.03 to 0.28 at the middle and closes again, while the same half
        // sine fades the sound in and out.
        const float k = 0.03f + 0.25f * std::sin(3.14159f * t / 1.2f);
        band += (noise(rng) - band) * k;
        return band * std::sin(3.14159f * t / 1.2f) * 1.4f;
      });
    }
    case SoundKind::Win:
      return Render(1.1f, [](float t) {
        const int tones[4] = {3, 7, 10, 15};
        // A new note starts every 0.18 seconds, and the min holds the fourth from 0.54 seconds to
        // the end, where it fades more slowly. At t = 0.4 the note is 2 and its local time 0.04.
        const int i = std::min(3, static_cast<int>(t / 0.18f));
        const float local = t - i * 0.18f;
        return Triangle(Note(tones[i]) * t) * Decay(local, i == 3 ? 3.0f : 8.0f) * 0.4f;
      });
    case SoundKind::Engine:
      // 55 Hz over exactly one second: whole cycles, so the loop has no seam.
      return Render(1.0f, [](float t) {
        const float rumble =
            Saw(55 * t) * 0.35f + Saw(110 * t) * 0.18f + std::sin(kTau * 165 * t) * 0.1f;
        return rumble * (0.85f + 0.15f * std::sin(kTau * 8 * t));
      });
    case SoundKind::Music:
      return Music();
    case SoundKind::Hum:
      // Two seconds hold 220 and 330 whole cycles, so the hum also joins up when looped.
      return Render(2.0f, [](float t) {
        return (std::sin(kTau * 110 * t) + 0.5f * std::sin(kTau * 165 * t)) * 0.12f;
      });
    case SoundKind::Blip: {
      // Each unknown name gets a pitch of its own, so different events sound different.
      const size_t h = std::hash<std::string_view>()(clipName);
      // The remainder picks one of 24 semitones from 440 Hz upwards, and the same name keeps its
      // pitch within a run.
      const float f = Note(static_cast<int>(h % 24));
      return Render(0.18f, [f](float t) { return Triangle(f * t) * Decay(t, 18) * 0.45f; });
    }
  }
  return {};
}

std::vector<uint8_t> WavImage(const std::vector<int16_t>& stereo) {
  const uint32_t dataBytes = static_cast<uint32_t>(stereo.size() * sizeof(int16_t));
  std::vector<uint8_t> out(44 + dataBytes);
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); };
  auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&out[at], &v, 2); };
  std::memcpy(&out[0], "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  put32(4, 36 + dataBytes);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 2);
  put32(24, kSynthRate);
  // Bytes per second: each stereo frame takes 4 bytes.
  put32(28, kSynthRate * 4);
  put16(32, 4);
  put16(34, 16);
  std::memcpy(&out[36], "data", 4);
  put32(40, dataBytes);
  std::memcpy(&out[44], stereo.data(), dataBytes);
  return out;
}

}  // namespace render
