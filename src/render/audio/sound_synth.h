#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace render {

// The sounds the front end makes itself when assets/sounds has no file for a
// clip: chosen by words in the clip's name, so "ButtonClick" clicks and
// "BgMusic" plays the music loop.
enum class SoundKind { Click, Coin, Crash, Whoosh, Win, Engine, Music, Blip, Hum };

SoundKind SoundKindFor(std::string_view clipName, bool loop);

inline constexpr int kSynthRate = 44100;

// 16-bit stereo samples at kSynthRate. Looping kinds loop without a seam.
std::vector<int16_t> Synthesize(SoundKind kind, std::string_view clipName);

// A WAV file image of the samples, as SDL_mixer loads from memory.
std::vector<uint8_t> WavImage(const std::vector<int16_t>& stereo);

}  // namespace render
