/*
 * Answers the player's first hit on a prop car by flinging it and scheduling its removal, with the
 * blast and blackened materials added where memory allows.
 */
#include "game/modes/derby_race/destroying_ai_cars.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/device/system_info.h"
#include "engine/physics/rigidbody.h"

namespace game {

// Invoke finds the method by this string, so the two spellings must match.
TR_DEFINE_COMPONENT(DestroyingAiCars) {
  ops.Add("DestroyIt", &DestroyingAiCars::DestroyIt);
}

void DestroyingAiCars::OnCollisionEnter(const engine::Collision& collision) {
  // Later contacts are dropped, or each would fling the car again and schedule another removal.
  if (hit_ || !collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  hit_ = true;
  if (engine::SystemInfo::systemMemorySize() > kEffectMemoryMB) {
    if (explosion) explosion->SetActive(true);
    for (const auto& r : carmaterials)
      if (r) r->SetMaterials(Black);
  }
  Invoke("DestroyIt", 2);
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->AddForce(transform().Forward() * kFling, engine::ForceMode::Acceleration);
    body->AddTorque(transform().Right() * kSpin, engine::ForceMode::Acceleration);
  }
}

// Ends any slow motion the crash began.
void DestroyingAiCars::DestroyIt() {
  engine::Time::SetTimeScale(1);
  engine::Destroy(&gameObject());
}

}  // namespace game
