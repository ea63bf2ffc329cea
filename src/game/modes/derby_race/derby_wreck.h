#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/collision.h"

namespace game::derby {

// Health bands both car kinds share (0-100 scale).
inline constexpr int kBurningHealth = 20;  // at or below: fire instead of smoke
inline constexpr int kSmokingHealth = 40;  // at or below: smoke
inline constexpr int kYellowHealth = 60;   // at or below: the bar turns yellow

// Closing speeds (m/s) from which a counted hit is a heavy or a brutal one.
inline constexpr float kHeavyHitSpeed = 12;
inline constexpr float kBrutalHitSpeed = 20;

enum class LooseWheels { None, Loose, Detached };

// What a wrecked car changes on itself.
struct WreckParts {
  std::array<engine::Ref<engine::GameObject>, 4>* wheelModels = nullptr;
  engine::Ref<engine::GameObject> Smoke;
  engine::Ref<engine::GameObject> SmokeBlast;
};

// The shared wreck steps after the push: the root and its colliders lose
// their tag, the wheel colliders go, the controller switches off, the light
// smoke gives way to the blast, the body chars, and the wheels come loose
// as asked.
void WreckCar(engine::GameObject& car, const WreckParts& parts, LooseWheels wheels);
// An instant velocity change of (0, y, 3) at the collision's first contact.
void PushAt(engine::GameObject& car, const engine::Collision& collision, float y);
// The health a counted hit costs: `base` for an ordinary knock, half again
// for a heavy one, twice for a brutal one.
int HitDamage(int base, float closingSpeed);
// The car drove its nose into the other one faster than it was driven into:
// the rammer of a collision, which a fair derby spares the hit.
bool IsRammer(const engine::GameObject& car, const engine::Collision& collision);

}  // namespace game::derby
