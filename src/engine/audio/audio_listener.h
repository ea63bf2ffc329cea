#pragma once

namespace engine {

// The global listener of the running engine: master volume and pause of all
// audio, as game code sets them (pause panels set volume 0, sliders set it).
class AudioListener {
 public:
  static float volume();
  // Clamped to 0..1; a value that is not a number is refused with a logged error.
  static void SetVolume(float volume);
  // The player's Sound and Music settings; each scales only its own sounds.
  static float soundVolume();
  static void SetSoundVolume(float volume);
  static float musicVolume();
  static void SetMusicVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
