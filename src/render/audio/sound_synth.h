#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace render {

// The sounds the front end makes itself when assets/sounds has no file for a
// clip: chosen by words in the clip's name, so "ButtonClick" clicks and
// "BgMusic" plays the music loop.
enum class SoundKind {
  Click,
  Coin,
  Crash,
  Whoosh,
  Win,
  Engine,       // an engine under load: bright, the pitch set by the player's revs
  EngineCoast,  // the same engine off the throttle
  BikeEngine,
  Squeal,  // tyres sliding
  Scrape,  // metal along a wall
  Thud,    // a landing
  Burn,    // nitro burning, looped
  Music,
  Blip,
  Hum
};

SoundKind SoundKindFor(std::string_view clipName, bool loop);

inline constexpr int kSynthRate = 44100;
// The engine loops' lowest tone: the pitch a car asks for is its revs over
// the revs that sound this tone.
inline constexpr float kEngineLoopHz = 60.0f;

// 16-bit stereo samples at kSynthRate. Looping kinds loop without a seam.
// Music differs by the clip's name, so every mode has a tune of its own.
std::vector<int16_t> Synthesize(SoundKind kind, std::string_view clipName);

// A WAV file image of the samples, as SDL_mixer loads from memory.
std::vector<uint8_t> WavImage(const std::vector<int16_t>& stereo);

}  // namespace render
