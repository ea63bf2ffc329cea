#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

// One stunt or bike level's data, on the level's root object: where the car
// and the driver start, the checkpoint chain, the preview camera, the finish
// camera pose and the time and fuel allowances. Controllers read it and never
// hard-code positions.
class LevelDataScript : public engine::Component {
  TR_COMPONENT(LevelDataScript, engine::Component)
 public:
  // The most recently created level data.
  static engine::Ref<LevelDataScript> levelscript;

  engine::Ref<engine::GameObject> spawnPoint;
  engine::Ref<engine::GameObject> CharacterSpawnPoint;
  engine::Ref<engine::GameObject> checkpoints;
  std::vector<engine::Ref<engine::GameObject>> CheckPointsArea;
  engine::Ref<engine::GameObject> spawnPoint_After_fall_Level1, spawnPoint_After_fall_Level2;
  std::vector<engine::Ref<engine::GameObject>> MOveUpwards;
  engine::Ref<engine::GameObject> CameraPosition;
  engine::Ref<engine::GameObject> AnimStartingLvl;
  engine::Ref<engine::GameObject> finishCameraTargetPosition;
  float LevelTimer = 120;
  float FuelTime = 100;
  engine::Ref<engine::Image> FuelImg;

  void Awake() override;
  void Start() override;
  // The skip control of the level's opening animation: ends it through the
  // stunt level controller.
  void SkipLvlAnim();
};

// Every transform below `group` in depth-first hierarchy order, the group
// itself left out; inactive ones too unless `activeOnly`.
std::vector<engine::Ref<engine::GameObject>> ChainBelow(const engine::GameObject& group,
                                                        bool activeOnly);

}  // namespace game
