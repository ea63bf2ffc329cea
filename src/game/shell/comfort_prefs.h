#pragma once

namespace game {

// The player's comfort settings in the store. Every scene reads them back as
// it is built, so a game started at any scene honours them; the comfort
// panel saves each change at once.
//
// Saved values into the engine's comfort settings; a value out of range, or a
// switch that is neither 0 nor 1, is logged and the default kept.
void LoadComfortPrefs();
void SaveComfortPrefs();

}  // namespace game
