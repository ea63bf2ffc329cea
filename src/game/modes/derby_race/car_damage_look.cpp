/*
 * Turns a car's health into visible damage in three steps: Darken tints the paint, Dent squashes
 * panels and Shed throws parts off. Show scales the steps by the health lost, while ShowWreck asks
 * for the full amount of each. Soot and shed parts never go back, but the sag follows the latest
 * health given.
 */
#include "game/modes/derby_race/car_damage_look.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

namespace {
constexpr engine::Color kSoot{0.07f, 0.06f, 0.05f, 1};
constexpr float kWreckDarkness = 0.92f;
constexpr float kMaxDamageDarkness = 0.7f;
constexpr float kMaxSag = 0.35f;
constexpr float kPartMass = 15;
}  // namespace

TR_DEFINE_COMPONENT(CarDamageLook) {}

void CarDamageLook::Show(int health) {
  const float damage = engine::Clamp01((100.0f - static_cast<float>(health)) / 100.0f);
  // The max stops the paint from lightening when health rises, and keeps a wreck at 0.92, since
  // damage alone reaches 0.7 at most.
  Darken(std::max(darkness_, damage * kMaxDamageDarkness));
  Dent(damage);
  // Whole-number division: health 60 gives 40 / 25 = 1 part and health 0 gives 4, with negative
  // health counted as 0.
  Shed((100 - std::max(health, 0)) / kHealthPerPart);
}

void CarDamageLook::ShowWreck() {
  Darken(kWreckDarkness);
  Dent(1);
  Shed(static_cast<int>(looseParts.size()));
}

// One copy for the whole car, so its panels darken together.
void CarDamageLook::OwnPaint() {
  if (own_) return;
  std::shared_ptr<engine::Material> shared;
  for (const auto& r : paint)
    if (r && r->material()) {
      shared = r->material();
      break;
    }
  if (!shared) return;
  own_ = shared->Clone(shared->name + " (damaged)");
  base_ = shared->color();
  // A renderer with a different material keeps it and does not darken.
  for (const auto& r : paint)
    if (r && r->material() == shared) r->SetMaterial(own_);
}

void CarDamageLook::Darken(float amount) {
  OwnPaint();
  darkness_ = amount;
  if (!own_) return;
  const auto mix = [amount](float a, float b) { return engine::Lerp(a, b, amount); };
  // Mixing starts from base_ rather than the current colour, so repeated calls do not add up.
  own_->SetColor({mix(base_.r, kSoot.r), mix(base_.g, kSoot.g), mix(base_.b, kSoot.b), base_.a});
}

// Panels squash down as the car takes hits.
void CarDamageLook::Dent(float amount) {
  // Rest scales are taken before the first squash; an empty entry still gets a placeholder so the
  // indexes match dents.
  if (restScales_.size() != dents.size()) {
    restScales_.clear();
    for (const auto& d : dents) restScales_.push_back(d ? d->transform.localScale : engine::Vector3{1, 1, 1});
  }
  for (size_t i = 0; i < dents.size(); ++i) {
    if (!dents[i]) continue;
    engine::Vector3 s = restScales_[i];
    s.y *= 1.0f - kMaxSag * amount;
    dents[i]->transform.localScale = s;
  }
}

// A shed part flies off as a loose body of its own.
void CarDamageLook::Shed(int parts) {
  parts = std::min(parts, static_cast<int>(looseParts.size()));
  // shed_ carries over between calls, so a part is thrown only once.
  for (; shed_ < parts; ++shed_) {
    const auto& part = looseParts[static_cast<size_t>(shed_)];
    if (!part) continue;
    // The world pose is read before detaching and written back after, so the part leaves from
    // where it was seen.
    const engine::Vector3 at = part->transform.Position();
    const engine::Quaternion turn = part->transform.Rotation();
    part->SetParent(nullptr);
    part->transform.SetPosition(at);
    part->transform.SetRotation(turn);
    part->AddComponent<engine::BoxCollider>();
    auto& body = part->AddComponent<engine::Rigidbody>();
    body.SetMass(kPartMass);
    body.SetVelocity({engine::Random::Range(-2.0f, 2.0f), 3, engine::Random::Range(-2.0f, 2.0f)});
    engine::Destroy(part.Get(), 8);
  }
}

}  // namespace game
