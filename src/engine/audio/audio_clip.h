#pragma once

#include <string>

namespace engine {

// Which player setting a sound answers to: music has a volume of its own, so
// turning it down leaves the engines, the hits and the buttons alone.
enum class AudioBus { Sound = 0, Music = 1 };
inline constexpr int kAudioBusCount = 2;

// A sound known by name; the front end maps names to sound data, the engine
// only needs to know how long it lasts.
struct AudioClip {
  std::string name;
  float length = 1.0f;  // seconds
};

}  // namespace engine
