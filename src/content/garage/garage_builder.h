#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/event_trigger.h"
#include "game/menu/garage_settings.h"
#include "game/menu/player_cars.h"
#include "game/menu/rotate_camera.h"
#include "game/shell/camera_rot.h"

namespace content {

struct GarageOptions {
  // Pre-place every car under a PlayerCars stand ("PlayerCars"), inactive
  // until it shows the selected one.
  bool playerCarsStand = false;
  // Where the camera starts orbiting (degrees); the car faces the camera's
  // start a little from the front left.
  float cameraYaw = 145;
  float cameraPitch = 12;
  float cameraDistance = 7.5f;
  float idleRotationSpeed = 0.1f;
  bool enableTouch = true;
};

// What the "MainMenu" scene wires into its controller; valid while the scene
// lives. Objects are named after the fields that refer to them.
struct GarageRefs {
  engine::Ref<engine::GameObject> Garage;       // root of the garage place
  engine::Ref<engine::GameObject> SpawnObject;  // the display car's spot
  engine::Ref<game::RotateCamera> CameraScript;
  engine::Ref<engine::Camera> camera;  // on the same object, tagged "MainCamera"
  engine::Ref<engine::Light> directionlight;
  engine::Ref<game::GarageSettings> garageSettings;
  engine::Ref<engine::MeshRenderer> GarageFloor;
  engine::Ref<engine::GameObject> TyreCameraTarget;  // close-up poses
  engine::Ref<engine::GameObject> NeonCameraTarget;
  // Driver display models by character index ("characters0"...), beside the
  // car; only the selected one starts shown.
  std::vector<engine::Ref<engine::GameObject>> characters;
  engine::Ref<engine::GameObject> CharacterSpot;  // the drivers' turntable
  engine::Ref<game::PlayerCars> playerCars;       // when asked for
};

// Builds the garage into the scene: floor, walls, ceiling lamps, workbench and
// shelves, the turntable with the car's spot, the light, the orbit camera and
// the drivers. The display car itself is the menu's to create at SpawnObject.
GarageRefs BuildGarage(engine::Scene& scene, const GarageOptions& options = {});

// A full-screen transparent drag area ("GarageDragArea") under `parent` (a
// canvas, placed before the menu panels so they stay on top) that feeds the
// orbit camera its pointer events.
engine::EventTrigger& BuildGarageDragArea(engine::GameObject& parent, game::RotateCamera& camera);

// Turns `spot` slowly while `panel` shows, until the player drags on the
// panel; from then on the drag turns it. The drag area ("DriverDragArea") is
// the panel's first child, so the panel's buttons stay on top of it.
game::CameraRot& BuildDriverTurntable(engine::GameObject& panel, engine::GameObject& spot);

}  // namespace content
