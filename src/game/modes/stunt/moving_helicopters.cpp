/*
 * Drives a prop forward each frame while a shared flag is up, until it strikes the player's car.
 * The hit is handled once per instance: it turns on gravity, slows time, swaps cameras and clears
 * the shared flag, which halts the other instances too. Removal, scheduled by the hit, undoes the
 * camera and time changes and destroys the object.
 */
#include "game/modes/stunt/moving_helicopters.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/device/system_info.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/player_contact.h"

namespace game {

bool MovingHelicopters::Moveheli = false;
namespace {
const engine::ResetWithEachEngine kResetFlag([] { MovingHelicopters::Moveheli = false; });
}  // namespace

TR_DEFINE_COMPONENT(MovingHelicopters) {
  ops.Add("MakeSolid", &MovingHelicopters::MakeSolid);
  ops.Add("Removal", &MovingHelicopters::Removal);
}

void MovingHelicopters::Start() {
  if (gameObject().name == "CarFirst") gameObject().SetActive(false);
}

void MovingHelicopters::Update() {
  if (!Moveheli || hit_) return;
  transform().Translate(engine::Vector3{0, 0, speed * direction * engine::Time::deltaTime()});
  // The timer is started once; clearing the flag later does not cancel it.
  if (!setOff_) {
    setOff_ = true;
    Invoke("MakeSolid", 4);
  }
}

void MovingHelicopters::MakeSolid() {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetIsTrigger(false);
}

void MovingHelicopters::OnCollisionEnter(const engine::Collision& collision) {
  if (hit_ || !collision.collider || !IsPlayerCollider(*collision.collider)) return;
  hit_ = true;
  MakeSolid();
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetUseGravity(true);
  if (engine::SystemInfo::systemMemorySize() > kExplosionMemoryMB) {
    if (explosion) explosion->SetActive(true);
    // Renderers assigned beforehand win; the car that hit is searched only when the list is empty.
    if (carmaterials.empty() && collision.gameObject) TakeCarRenderers(*collision.gameObject);
    Blacken();
  }
  // Invoke counts game time, so at scale 0.3 this lasts about 1.7 real seconds (0.5 / 0.3).
  Invoke("Removal", 0.5f);
  engine::Time::SetTimeScale(0.3f);
  Moveheli = false;
  if (stuntCam) stuntCam->SetActive(true);
  if (vehicleCamera) vehicleCamera->SetActive(false);
}

// The car is spawned at run time, so its renderers are the ones of the car
// that hit, unless the scene named some.
void MovingHelicopters::TakeCarRenderers(const engine::GameObject& car) {
  for (engine::MeshRenderer* r : car.GetComponentsInChildren<engine::MeshRenderer>())
    carmaterials.emplace_back(r);
}

void MovingHelicopters::Blacken() {
  for (const auto& r : carmaterials)
    if (r) r->SetMaterials(Black);
}

void MovingHelicopters::Removal() {
  engine::Time::SetTimeScale(1);
  if (stuntCam) stuntCam->SetActive(false);
  if (vehicleCamera) vehicleCamera->SetActive(true);
  engine::Destroy(&gameObject());
}

}  // namespace game
