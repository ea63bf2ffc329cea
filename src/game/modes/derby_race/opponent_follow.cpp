/*
 * Keeps a trigger volume on an opponent's car and swaps that car's shader as the player enters and
 * leaves. Start only schedules the search; until FindOpponent has set the target and the
 * materials, Update and the trigger callbacks change nothing unless these were filled in
 * beforehand.
 */
#include "game/modes/derby_race/opponent_follow.h"

#include "engine/core/engine.h"
#include "engine/graphics/shader.h"
#include "game/modes/derby_race/ai_data.h"
#include "game/modes/derby_race/race_collider_owner.h"
#include "kits/vehicle/ai_driver.h"

namespace game {

TR_DEFINE_COMPONENT(OpponentFollow) {
  ops.Add("FindOpponent", &OpponentFollow::FindOpponent);
}

void OpponentFollow::Start() {
  Invoke("FindOpponent", kFindAfter);
}

void OpponentFollow::FindOpponent() {
  vehicle::AIDriver* driver = nullptr;
  engine::Engine::Current().Scenes().ForEachObject([&](engine::GameObject& g) {
    // The walk goes on over the remaining objects, so the test on driver keeps the first active
    // match.
    if (!driver && g.activeInHierarchy()) driver = g.GetComponent<vehicle::AIDriver>();
  });
  if (!driver) return;
  target = &driver->gameObject();
  // Emptied first, so a car without AiData does not leave an earlier car's materials in the list.
  opponentMaterial.clear();
  if (const AiData* data = driver->GetComponent<AiData>()) opponentMaterial = data->carMaterials;
  SetShader(kSolidShader);
}

void OpponentFollow::Update() {
  const engine::GameObject* car = target.Get();
  if (!car) return;
  transform().SetPosition(car->transform.Position());
  transform().SetRotation(car->transform.Rotation());
}

void OpponentFollow::OnTriggerEnter(engine::Collider& other) {
  if (RaceColliderTagged(other, "Player")) SetShader(kSeeThroughShader);
}

void OpponentFollow::OnTriggerExit(engine::Collider& other) {
  if (RaceColliderTagged(other, "Player")) SetShader(kSolidShader);
}

void OpponentFollow::SetShader(const char* name) {
  // The list shares the materials rather than copying them, so the change shows wherever the same
  // material is drawn.
  for (const auto& m : opponentMaterial)
    if (m) m->SetShader(engine::Shader::Find(name));
}

}  // namespace game
