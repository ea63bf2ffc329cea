#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/graphics/colors.h"

namespace engine {
class Collider;
}

namespace game {

class GameManagerOpenWorld;

// On every car of the open world: reports the zones the car drives into to
// the scene's controller (missions, start panels, finishes, checkpoints),
// breaks the street furniture it drives through and flings the pieces ahead,
// tints the sun in the light zones and wakes the traffic event.
class PlayerScriptForOpenWorld : public engine::Component {
  TR_COMPONENT(PlayerScriptForOpenWorld, engine::Component)
 public:
  static constexpr int kTintCount = 8;

  engine::Prefab ShatterBox, BrokenChairs, BrokenTable, BrokenBusStop, BrokenBench;
  std::array<engine::Color, kTintCount> color{};
  std::array<engine::Ref<engine::GameObject>, 2> Headlights;
  engine::Ref<engine::GameObject> NosParticles;
  engine::Ref<engine::GameObject> LightTrails;

  // The debris each kind made last, while it lasts.
  engine::Ref<engine::GameObject> shatterprefab, BrokenPrefabs, BrokenTablePrefab,
      BrokenBusStop_Prefab, BrokenBenchPrefab;

  engine::Ref<GameManagerOpenWorld> gamemanageropenworld;
  engine::Ref<engine::Component> RaceGameManager_In_OpenWorld;  // the race scenes' controller
  engine::Ref<engine::GameObject> directionallight;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void Explode(engine::GameObject* zone);
  void ExplodeChair(engine::GameObject* zone);
  void ExplodeTable(engine::GameObject* zone);
  void ExplodeBusStop(engine::GameObject* zone);
  void ExplodeBench(engine::GameObject* zone);
  void ThrowForward();
  void ThrowForward_Chair();
  void ThrowForward_table();
  void ThrowForward_BusStop();
  void ThrowForward_Bench();

  // The tint of the light zone of that name, or -1.
  static int TintIndex(std::string_view zoneName);
  // Colours the sun with entry `index` of `color`; an index outside it is
  // logged and skipped.
  void TintLight(int index);

 private:
  void RouteMissions(engine::GameObject& zone);
  bool BreakProp(engine::GameObject& zone);
  void WakeTraffic(engine::GameObject& zone);
  engine::GameObject* Break(engine::GameObject& zone, const engine::Prefab& broken);
  void Fling(engine::Ref<engine::GameObject>& debris, float halfSizeFactor, float push);
};

}  // namespace game
