/*
 * Makes sound clips by arithmetic, with no files involved. SoundKindFor picks a kind from words in
 * the clip's name, and Synthesize turns the kind into stereo samples, either through Render, which
 * evaluates a function of time, or through LoopedNoise, which also joins the ends. WavImage wraps
 * the samples in a header so a WAV loader can read them. Noise comes from fixed seeds, so a kind
 * sounds the same each time it is made. Several sample functions carry filter state from one call
 * to the next and so depend on being called once per frame, in order.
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

// The text must already be lower case. Words match anywhere inside it, so "rev" is also found in
// "reverse".
bool Has(const std::string& lower, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

// Fills `seconds` of stereo from a mono sample function of time.
std::vector<int16_t> Render(float seconds, const std::function<float(float)>& sample) {
  // One second gives 44100 frames, hence 88200 interleaved samples.
  const size_t n = static_cast<size_t>(seconds * kSynthRate);
  std::vector<int16_t> out(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // Clamping comes before scaling, so the peak is 30000 and stays inside the 16-bit range.
    const float v = std::clamp(sample(static_cast<float>(i) / kSynthRate), -1.0f, 1.0f);
    out[i * 2] = out[i * 2 + 1] = static_cast<int16_t>(v * 30000.0f);
  }
  return out;
}

// Phase is counted in cycles, not radians, so callers pass frequency times time. Phase 0 gives -1,
// 0.25 gives 0 and 0.5 gives 1.
float Triangle(float phase) {
  return 4.0f * std::abs(phase - std::floor(phase + 0.5f)) - 1.0f;
}
// Also takes cycles: the value rises from 0 at phase 0 towards 1, then jumps to -1 at phase 0.5.
float Saw(float phase) {
  return 2.0f * (phase - std::floor(phase + 0.5f));
}
// Equal temperament: 12 semitones up gives 880 Hz, 12 down gives 220 Hz.
float Note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}
// The level falls to about 37 % after 1/rate seconds, so a rate of 5 takes 0.2 s.
float Decay(float t, float rate) {
  return std::exp(-t * rate);
}

// Noise that loops: the tail is faded into the head.
std::vector<int16_t> LoopedNoise(float seconds, uint32_t seed,
                                 const std::function<float(float, float)>& shape) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> white(-1, 1);
  const float fade = 0.1f;
  const size_t n = static_cast<size_t>(seconds * kSynthRate);
  const size_t tail = static_cast<size_t>(fade * kSynthRate);
  // The extra frames are a continuation of the noise past the loop's end, used only for the blend
  // below.
  std::vector<float> mono(n + tail);
  // Time wraps at the loop's length, so in the extra frames the shape sees the same times as at
  // the head, with fresh noise.
  for (size_t i = 0; i < mono.size(); ++i)
    mono[i] = shape(static_cast<float>(i % n) / kSynthRate, white(rng));
  // Frame 0 becomes entirely frame n, the natural successor of the last frame kept, and the mix
  // then moves over to the head's own noise. Playing the end into the start is therefore
  // continuous.
  for (size_t i = 0; i < tail; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(tail);
    mono[i] = mono[i] * k + mono[n + i] * (1 - k);
  }
  std::vector<int16_t> out(n * 2);
  for (size_t i = 0; i < n; ++i)
    out[i * 2] = out[i * 2 + 1] = static_cast<int16_t>(std::clamp(mono[i], -1.0f, 1.0f) * 30000);
  return out;
}

// One second of an engine at kEngineLoopHz: whole cycles of every partial,
// so the loop has no seam. `bright` is how hard it works.
std::vector<int16_t> EngineLoop(float bright, float firing, float base) {
  return Render(1.0f, [=](float t) {
    float v = 0;
    for (int h = 1; h <= 8; ++h) {
      // A higher `bright` weakens the upper partials less: the eighth has a weight of about 0.29
      // at 1.0 but only 0.05 at 0.2. The added phase keeps the partials from all starting at zero
      // together.
      const float weight = std::pow(1.0f / static_cast<float>(h), 1.6f - bright);
      v += std::sin(kTau * base * static_cast<float>(h) * t + static_cast<float>(h)) * weight;
    }
    // The firing pulses give the engine its throb.
    const float pulse = 0.5f + 0.5f * std::sin(kTau * base * firing * t);
    // Squaring narrows the pulse, which moves the level between 0.55 and 1. At base 60 and firing
    // 0.5 there are 30 pulses in the second, a whole number, so the loop still closes.
    return v * (0.55f + 0.45f * pulse * pulse) * (0.22f + 0.08f * bright);
  });
}

struct Tune {
  float beat;   // seconds
  int key;      // semitones from the menu's key
  int pattern;  // which of the chord rows
  float drive;  // share of saw in the lead
  bool hats;
};

// The first match wins, so the order of the tests is part of the result: "NightRace" gets the
// night tune, not the race one. A name with none of the words gets the last row.
Tune TuneFor(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (Has(lower, {"derby"})) return {0.42f, -3, 1, 0.8f, true};
  if (Has(lower, {"night"})) return {0.46f, -5, 2, 0.5f, true};
  if (Has(lower, {"race", "second"})) return {0.4f, 2, 0, 0.7f, true};
  if (Has(lower, {"stunt", "game"})) return {0.45f, 0, 3, 0.6f, true};
  if (Has(lower, {"city", "open"})) return {0.5f, 5, 2, 0.3f, true};
  if (Has(lower, {"bike"})) return {0.43f, 7, 1, 0.6f, true};
  if (Has(lower, {"free"})) return {0.48f, -2, 3, 0.4f, false};
  if (Has(lower, {"puzzle", "tile"})) return {0.6f, 3, 2, 0.0f, false};
  return {0.5f, 0, 0, 0.2f, false};
}

// Four bars of four beats, arpeggiated eighths over a bass and a kick.
std::vector<int16_t> Music(std::string_view name) {
  const Tune tune = TuneFor(name);
  // Bass notes in semitones from A4, one row per pattern and one entry per bar; -24 is 110 Hz.
  static constexpr int kRoots[4][4] = {
      {-21, -24, -28, -26}, {-24, -28, -26, -29}, {-24, -21, -28, -26}, {-28, -26, -24, -21}};
  static constexpr int kChords[4][3] = {{3, 7, 10}, {0, 3, 7}, {8, 12, 15}, {10, 14, 17}};
  // A beat of 0.5 s makes a 2 s bar and an 8 s loop.
  const float bar = tune.beat * 4;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> white(-1, 1);
  return Render(bar * 4, [&, bar](float t) {
    // The cap keeps rounding near the very end from indexing a fifth bar; the step below is capped
    // at 7 for the same reason.
    const int b = std::min(3, static_cast<int>(t / bar));
    const float inBar = t - static_cast<float>(b) * bar;
    const float eighth = tune.beat * 0.5f;
    const int step = std::min(7, static_cast<int>(inBar / eighth));
    const float inStep = inBar - static_cast<float>(step) * eighth;
    const int root = kRoots[tune.pattern][b] + tune.key;
    // The pattern also shifts where the chord cycle begins: pattern 2 in bar 3 uses chord 1.
    const int chord = (b + tune.pattern) % 4;
    // Steps walk through the chord's three tones in turn, and the last two eighths of the bar go
    // up an octave.
    const int tone = kChords[chord][step % 3] + tune.key + (step >= 6 ? 12 : 0);
    const float f = Note(tone);
    const float lead = Triangle(f * t) * (1 - tune.drive) + Saw(f * t) * tune.drive * 0.6f;
    // The envelope restarts with every eighth, which plucks each note.
    const float arp = lead * Decay(inStep, 9.0f) * 0.2f;
    const float inBeat = std::fmod(inBar, tune.beat);
    const float bass = Triangle(Note(root) * t) * (0.6f + 0.4f * Decay(inBeat, 6)) * 0.25f;
    // A 60 Hz burst in the first 0.08 s of each beat.
    const float kick =
        (inBeat < 0.08f) ? std::sin(kTau * 60.0f * inBeat) * Decay(inBeat, 40) * 0.4f : 0.0f;
    // This reaches zero halfway through a beat: with 0.5 s beats, 0.25 s into the bar wraps to 0.
    // The hat so falls between the kicks.
    const float offBeat = std::fmod(inBar + tune.beat * 0.5f, tune.beat);
    const float hat = tune.hats ? white(rng) * Decay(offBeat, 60) * 0.06f : 0.0f;
    // Each note fades before the bar line, so the loop's end meets its start.
    const float tail = std::clamp((bar * 4 - t) / 0.01f, 0.0f, 1.0f);
    return (arp + bass + kick + hat) * tail;
  });
}

}  // namespace

// Narrow words are tested before the broad ones they may appear with: "bike_engine" must come
// before "engine", and "engine_idle" has to reach the coasting sound first. `loop` matters only
// when no word matches.
SoundKind SoundKindFor(std::string_view clipName, bool loop) {
  std::string lower(clipName);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (Has(lower, {"music", "bgm", "theme", "soundtrack", "bg_"})) return SoundKind::Music;
  if (Has(lower, {"bike_engine", "motorbike"})) return SoundKind::BikeEngine;
  if (Has(lower, {"coast", "idle"})) return SoundKind::EngineCoast;
  if (Has(lower, {"engine", "motor", "rev"})) return SoundKind::Engine;
  if (Has(lower, {"squeal", "skid", "tyre", "tire"})) return SoundKind::Squeal;
  if (Has(lower, {"scrape", "grind"})) return SoundKind::Scrape;
  if (Has(lower, {"land", "thud"})) return SoundKind::Thud;
  if (Has(lower, {"burn"})) return SoundKind::Burn;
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
        // Two notes, about 988 Hz for the first 0.08 s and then 1319 Hz.
        const float f = t < 0.08f ? Note(14) : Note(19);
        return std::sin(kTau * f * t) * Decay(t, 9) * 0.45f;
      });
    case SoundKind::Crash: {
      std::mt19937 rng(7);
      std::uniform_real_distribution<float> noise(-1, 1);
      float low = 0;
      return Render(0.7f, [&](float t) {
        // A one-pole low-pass: the value moves 12 % of the way to each new noise sample, which
        // takes off the hiss and leaves a rumble.
        low += (noise(rng) - low) * 0.12f;
        return (low * 2.2f + std::sin(kTau * 50 * t) * 0.5f) * Decay(t, 5) * 0.8f;
      });
    }
    case SoundKind::Whoosh: {
      std::mt19937 rng(3);
      std::uniform_real_distribution<float> noise(-1, 1);
      float band = 0;
      return Render(1.2f, [&](float t) {
        // The filter opens from 0.03 to 0.28 at the middle and closes again. The same half sine
        // sets the volume, so the sound starts and ends near silence.
        const float k = 0.03f + 0.25f * std::sin(3.14159f * t / 1.2f);
        band += (noise(rng) - band) * k;
        return band * std::sin(3.14159f * t / 1.2f) * 1.4f;
      });
    }
    case SoundKind::Win:
      return Render(1.1f, [](float t) {
        const int tones[4] = {3, 7, 10, 15};
        // The first three notes last 0.18 s each. The cap holds the fourth from 0.54 s to the end,
        // where it also decays more slowly.
        const int i = std::min(3, static_cast<int>(t / 0.18f));
        const float local = t - i * 0.18f;
        return Triangle(Note(tones[i]) * t) * Decay(local, i == 3 ? 3.0f : 8.0f) * 0.4f;
      });
    case SoundKind::Engine:
      return EngineLoop(1.0f, 0.5f, kEngineLoopHz);
    case SoundKind::EngineCoast:
      return EngineLoop(0.2f, 0.5f, kEngineLoopHz);
    case SoundKind::BikeEngine:
      // A single cylinder: one pulse a turn, higher up.
      return EngineLoop(0.9f, 1.0f, kEngineLoopHz * 1.5f);
    case SoundKind::Squeal:
      // 1100 Hz wavering 7 times a second; whole cycles of both in a second.
      return Render(1.0f, [](float t) {
        // The phase is in cycles; its wobble moves the pitch between 1058 and 1142 Hz.
        const float phase = 1100 * t + 6.0f * std::sin(kTau * 7 * t) / kTau;
        return (std::sin(kTau * phase) * 0.7f + Triangle(phase * 1.5f) * 0.2f) * 0.32f;
      });
    case SoundKind::Scrape: {
      float band = 0, low = 0;
      return LoopedNoise(1.0f, 5, [&](float t, float w) {
        band += (w - band) * 0.35f;
        low += (band - low) * 0.5f;
        const float grit = 0.7f + 0.3f * std::sin(kTau * 23 * t);
        // Subtracting the slower filter from the faster one removes the low end and leaves a harsh
        // band.
        return (band - low) * grit * 1.3f;
      });
    }
    case SoundKind::Burn: {
      float band = 0;
      return LoopedNoise(1.0f, 9, [&](float t, float w) {
        band += (w - band) * 0.18f;
        return band * (0.8f + 0.2f * std::sin(kTau * 13 * t)) * 0.9f;
      });
    }
    case SoundKind::Thud: {
      std::mt19937 rng(13);
      std::uniform_real_distribution<float> noise(-1, 1);
      float low = 0;
      return Render(0.4f, [&](float t) {
        low += (noise(rng) - low) * 0.05f;
        // The pitch falls as it sounds, from 70 Hz at the start to 38 Hz at 0.4 s, because the
        // phase is 70t - 40t².
        const float body = std::sin(kTau * (70 - 40 * t) * t) * Decay(t, 12);
        return (body * 0.7f + low * 2.0f * Decay(t, 18)) * 0.8f;
      });
    }
    case SoundKind::Music:
      return Music(clipName);
    case SoundKind::Hum:
      // Two seconds hold 220 and 330 whole cycles, so the hum repeats without a step.
      return Render(2.0f, [](float t) {
        return (std::sin(kTau * 110 * t) + 0.5f * std::sin(kTau * 165 * t)) * 0.12f;
      });
    case SoundKind::Blip: {
      // Each unknown name gets a pitch of its own, so different events sound different.
      const size_t h = std::hash<std::string_view>()(clipName);
      // The hash folds into 24 semitones counted up from A4; a remainder of 12 plays 880 Hz.
      const float f = Note(static_cast<int>(h % 24));
      return Render(0.18f, [f](float t) { return Triangle(f * t) * Decay(t, 18) * 0.45f; });
    }
  }
  return {};
}

// Lays out the 44-byte header followed by the samples. Numbers are copied in the host's byte
// order, which is what RIFF expects on a little-endian machine.
std::vector<uint8_t> WavImage(const std::vector<int16_t>& stereo) {
  const uint32_t dataBytes = static_cast<uint32_t>(stereo.size() * sizeof(int16_t));
  std::vector<uint8_t> out(44 + dataBytes);
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); };
  auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&out[at], &v, 2); };
  std::memcpy(&out[0], "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
  put32(4, 36 + dataBytes);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 2);
  put32(24, kSynthRate);
  // Bytes per second: 44100 frames of 4 bytes, 176400. The next field is those 4 bytes per frame,
  // then come the 16 bits per sample.
  put32(28, kSynthRate * 4);
  put16(32, 4);
  put16(34, 16);
  std::memcpy(&out[36], "data", 4);
  put32(40, dataBytes);
  std::memcpy(&out[44], stereo.data(), dataBytes);
  return out;
}

}  // namespace render
