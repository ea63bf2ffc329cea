#pragma once

namespace game {

// The player's Sound and Music sliders, wherever they show (settings, every
// pause panel): each saves its value and sets what is heard.
void ApplySoundVolume(float value);
void ApplyMusicVolume(float value);

}  // namespace game
