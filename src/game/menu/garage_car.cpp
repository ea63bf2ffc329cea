/*
 * Spins two wheels of a display car while doRev is set; Performrev and UndoRev switch that flag
 * together with the rev object.
 */
#include "game/menu/garage_car.h"

#include "engine/core/time.h"

namespace game {

TR_DEFINE_COMPONENT(GarageCar) {
  ops.Add("Performrev", &GarageCar::Performrev);
  ops.Add("UndoRev", &GarageCar::UndoRev);
}

void GarageCar::Performrev() {
  if (rev) rev->SetActive(true);
  doRev = true;
}

void GarageCar::UndoRev() {
  if (rev) rev->SetActive(false);
  doRev = false;
}

void GarageCar::Update() {
  if (!doRev) return;
  // At 200 degrees per second, a 0.02 s frame turns each wheel 4 degrees.
  const float degrees = speedOfRotation * engine::Time::deltaTime();
  for (const auto* wheel : {&rotateWheel1, &rotateWheel2})
    if (*wheel) (*wheel)->transform.Rotate({degrees, 0, 0});
}

}  // namespace game
