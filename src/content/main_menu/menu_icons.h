#pragma once

namespace content::menu {

// Pictures of the menu, drawn once per process and known to the renderer by
// these names.
namespace icons {
inline constexpr char kCoin[] = "MenuCoin";
inline constexpr char kLock[] = "MenuLock";
inline constexpr char kBulb[] = "MenuBulb";
inline constexpr char kTick[] = "MenuTick";
inline constexpr char kButtonsSelected[] = "ControlsButtonsSelected";
inline constexpr char kButtonsUnselected[] = "ControlsButtonsUnselected";
inline constexpr char kSteeringSelected[] = "ControlsSteeringSelected";
inline constexpr char kSteeringUnselected[] = "ControlsSteeringUnselected";
inline constexpr char kTiltSelected[] = "ControlsTiltSelected";
inline constexpr char kTiltUnselected[] = "ControlsTiltUnselected";
inline constexpr char kSoundOn[] = "MenuSoundOn";
inline constexpr char kSoundOff[] = "MenuSoundOff";
inline constexpr char kLevelMarker[] = "MenuLevelMarker";
inline constexpr char kVideo[] = "MenuVideo";
// Three promoted titles.
inline constexpr const char* kPromo[] = {"PromoMonsterTruck", "PromoCityBike", "PromoDrift"};
}  // namespace icons

// Registers every menu picture with the running engine's graphics (again
// after an engine change; drawing happens once per process).
void RegisterMenuIcons();

}  // namespace content::menu
