#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/shell/touch_buttons.h"
#include "kits/vehicle/vehicle_buttons.h"

// Pieces the free-drive and bike scenes share: the sun and sky, the driving
// buttons, the pause key, and the loading overlay.
namespace content::ride {

// The sun, ambient light and fog of a daytime ride; returns nothing to wire.
void DaySky();
// The scene's camera object, tagged "MainCamera".
engine::Camera& MainCamera(engine::Scene& scene, const std::string& name, float farClip);

// Gas, brake, left, right and (when asked) nitro buttons in the screen's
// bottom corners, read by the scene's vehicle buttons.
struct DrivingButtons {
  vehicle::VehicleButtons* buttons = nullptr;
  engine::GameObject* nitro = nullptr;
  game::TouchButtons* touch = nullptr;  // hides them while keys or a pad drive
};
DrivingButtons AddDrivingButtons(engine::GameObject& canvas, bool withNitro);

// A full-screen loading overlay with its bar, hidden.
engine::GameObject& LoadingOverlay(engine::GameObject& canvas, const std::string& name,
                                   engine::Slider*& bar);

}  // namespace content::ride
