/*
 * Feeds the player's input to the car each frame: on-screen buttons, or the bindings without them,
 * give raw controls, the assists shape them, and the result overwrites the car's controls. Wheel
 * contact, vertical speed and collisions go to the pad rumble.
 */
#include "kits/vehicle/car_user_input.h"

#include "engine/core/time.h"
#include "engine/input/input_actions.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace vehicle {

VehicleControls ReadPlayerControls(AssistedInput& assist, const engine::GameObject& vehicle) {
  const VehicleButtons* buttons = VehicleButtons::Current();
  const VehicleControls raw = buttons ? buttons->Read() : VehicleButtons::ReadBindings();
  const bool analogue =
      buttons ? buttons->SteersAnalogue() : engine::InputActions::SteerIsAnalogue();
  return assist.Apply(raw, analogue, vehicle, engine::Time::deltaTime());
}

TR_DEFINE_COMPONENT(CarUserInput) {}

void CarUserInput::Update() {
  if (!car_) car_ = GetComponent<CarController>();
  if (!car_) return;
  car_->controls = ReadPlayerControls(assist_, gameObject());
  const auto* body = GetComponent<engine::Rigidbody>();
  rumble_.Track(car_->groundedWheels() > 0, body ? body->velocity().y : 0,
                engine::Time::deltaTime());
}

void CarUserInput::OnCollisionEnter(const engine::Collision& collision) {
  rumble_.OnHit(collision);
}

void CarUserInput::OnDisable() {
  // The car keeps the last controls written to it, so without this reset it would go on with the
  // throttle held at that moment.
  if (car_) car_->controls = {};
}

}  // namespace vehicle
