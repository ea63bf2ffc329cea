#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// What opens each mode. The levels that unlock a mode and the menu's lock
// cards read the same numbers, so a card never promises what the game does
// not do.
namespace unlocks {
// Clearing a hurdle or stunt level past this opens race, bike, mega ramp and
// derby ("RaceModeLock", "modelocksderby").
inline constexpr int kStuntLevelsBeforeModes = 4;
// Clearing a bike level past this opens derby.
inline constexpr int kBikeLevelsBeforeDerby = 3;
// More unlocked race levels than this open the open world.
inline constexpr int kRaceLevelsBeforeOpenWorld = 3;
// More unlocked hurdle levels than this open free drive.
inline constexpr int kHurdleLevelsBeforeFreeDrive = 6;

// The lock overlays of the mode selection: entries 1 to 5 of modeLocks, and
// the free-drive lock.
enum class ModeLock { Race = 1, Derby = 2, OpenWorld = 3, Bike = 4, MegaRamp = 5, FreeDrive = -1 };

// What a locked card says opens it: "Clear hurdle level 5".
std::string LockHint(ModeLock lock);
}  // namespace unlocks

// Shows a mode's unlock dialogue with the mode named in its title
// ("DERBY MODE UNLOCKED") and, when the dialogue has a "Body" label, what
// else opened with it.
void ShowModeUnlocked(engine::GameObject* dialogue, const std::string& mode,
                      const std::string& alsoOpen = "");

}  // namespace game
