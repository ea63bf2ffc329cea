#pragma once

#include "engine/core/component.h"

namespace game {

class IngameManager;

// A traffic or police car of stunt levels 2 and 3 that stands frozen by its
// body's constraints until its moment: on level 2 when driving begins after
// the track preview, on level 3 when the car passes "MoveAICars_Cube". On
// level 3 the car named "AIPolice" turns to chasing its target once the
// player's car has hit it.
class AICarControllers_Traffic : public engine::Component {
  TR_COMPONENT(AICarControllers_Traffic, engine::Component)
 public:
  static constexpr std::string_view kPoliceName = "AIPolice";

  engine::Ref<IngameManager> Gamemanager;
  bool skipbool = true;
  bool change_AiTargetBool = true;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  bool released() const { return !skipbool; }

 private:
  void Release();
  void ChaseTarget();
};

}  // namespace game
