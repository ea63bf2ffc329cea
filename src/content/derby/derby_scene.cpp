/*
 * Assembles the derby scene in one build pass. The controller is the hub: the helpers' camera,
 * floor materials and sounds are stored on it, and the template, arena and HUD builders are handed
 * it to work with. Level data comes from files, one per index, and the level names gathered on the
 * way go on to the HUD, so the levels have to be built before it.
 */
#include "content/derby/derby_scene.h"

#include "content/autopilot/autopilot_switch.h"
#include "content/derby/derby_autopilot.h"
#include "content/derby/derby_levels.h"
#include "content/derby/derby_parts.h"
#include "content/levels/level_file.h"
#include "content/replay/replay_scene.h"
#include "content/sound/scene_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/physics/physics.h"
#include "game/modes/derby_race/derby_camera_clearance.h"
#include "kits/vehicle/vehicle_camera.h"

namespace content {

using engine::GameObject;

namespace {

vehicle::VehicleCamera& BuildCamera(engine::Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform.localPosition = {0, 12, -40};
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.farClipPlane = 600;
  auto& follow = cam.AddComponent<vehicle::VehicleCamera>();
  follow.distance = 8;
  follow.height = 3.4f;
  follow.pitch = 12;
  // A mask with one bit per layer: 8, 10 and 11 give 256 + 1024 + 2048 = 3328. A layer number
  // assigned without the shift would pick out other layers.
  cam.AddComponent<game::DerbyCameraClearance>().ignoredLayers =
      (1 << derby::kPlayerLayer) | (1 << derby::kOpponentLayer) | (1 << derby::kPickupLayer);
  return follow;
}

void BuildSun(engine::Scene& scene) {
  GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform.localRotation = engine::Euler(52, -35, 0);
  sun.AddComponent<engine::Light>();
}

engine::Ref<engine::AudioSource> Sound(engine::Scene& scene, const char* name, const char* clip,
                                       bool loop) {
  auto& source = scene.CreateObject(name).AddComponent<engine::AudioSource>();
  source.clip = clip;
  source.loop = loop;
  // The loop flag decides the rest: a looping clip starts by itself and plays at 0.3, while a
  // one-shot waits to be played, at full volume.
  source.playOnAwake = loop;
  source.volume = loop ? 0.3f : 1.0f;
  return engine::Ref<engine::AudioSource>(source);
}

std::vector<std::string> BuildLevels(engine::Scene& scene, game::DerbyModeIGM& igm) {
  std::vector<std::string> names;
  GameObject& levels = scene.CreateObject("Levels");
  for (int i = 0; i < derby::kDerbyLevelCount; ++i) {
    const levels::LoadResult file = levels::LoadLevelFile(
        levels::LevelPath(derby::kLevelFolder, derby::DerbyLevelStem(i)), derby::DerbyLevelRules());
    if (!file) {
      // Keeps the later levels at their own index; playing this one logs and stops.
      igm.LevlesScript.emplace_back();
      // A blank name goes in with the empty script, so name i still belongs to level i.
      names.emplace_back();
      continue;
    }
    derby::BuildArena(levels, i, *file.level, igm);
    names.push_back(file.level->name);
  }
  return names;
}

}  // namespace

void BuildDerbyScene(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  // Everything up to EndBuild belongs to one build, so a return added in between would leave it
  // open.
  e.BeginBuild();
  vehicle::VehicleCamera& camera = BuildCamera(scene);
  BuildSun(scene);
  auto& igm = scene.CreateObject("DerbyModeIGM").AddComponent<game::DerbyModeIGM>();
  // Three falls or exits are forgiven; the fourth ends the level.
  igm.TotalChancesleft = 3;
  igm.vehicleCamera = camera;
  auto& autopilot = igm.gameObject().AddComponent<AutopilotSwitch>();
  autopilot.set = SetDerbyAutopilot;
  autopilot.isOn = DerbyAutopilotOn;
  igm.positionCanvas = scene.CreateObject("positionCanvas");
  derby::FillTemplates(igm);
  igm.enviornmentMaterial = derby::FloorMaterials();
  std::vector<std::string> names = BuildLevels(scene, igm);
  igm.BackGroundMusic = Sound(scene, "BackGroundMusic", "music", true);
  igm.ButtonClickSound = Sound(scene, "ButtonClickSound", "click", false);
  igm.ButtonBackSound = Sound(scene, "ButtonBackSound", "click", false);
  // The names are moved into the HUD here, so nothing below may read them.
  derby::BuildHud(scene, igm, std::move(names));
  sound::WireDerbySounds(scene, igm);
  PlaceDerbyReplay(scene);
  // Repairs are for the player: the opponents drive through them unseen.
  engine::Physics::IgnoreLayerCollision(derby::kPickupLayer, derby::kOpponentLayer);
  e.EndBuild();
}

}  // namespace content
