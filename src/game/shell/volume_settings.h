#pragma once

namespace game {

// The player's Sound and Music sliders, wherever they show (settings, every
// pause panel): each saves its own value and sets what it names. Sound
// ("SoundValue") is every sound but the music; Music ("MusicValue") is the
// music alone, so turning one down never silences the other.
void ApplySoundVolume(float value);
void ApplyMusicVolume(float value);

// What the sliders should show: the saved values, full volume before any is
// saved. Music saved before it had a key of its own follows the sound's value.
float SavedSoundVolume();
float SavedMusicVolume();

// Sets both volumes from the saved values without writing them, as a scene
// starts.
void ApplySavedVolumes();

}  // namespace game
