/*
 * Adapts a car to the interface that recording and replaying use, so they need not know the car's
 * controller. Calls pass straight through to the controller or the snapshot functions, and the
 * adapter holds a reference to the car without owning it.
 */
#include "kits/vehicle/replay_vehicle.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_sound.h"
#include "kits/vehicle/wheel_collider.h"

namespace vehicle {

namespace {

// Once the car is gone, queries answer null, false, 0 or an empty snapshot, and setters do
// nothing.
class CarReplay final : public ReplayVehicle {
 public:
  explicit CarReplay(CarController& car) : car_(car) {}
  bool Alive() const override { return static_cast<bool>(car_); }
  engine::GameObject* Object() const override { return car_ ? &car_->gameObject() : nullptr; }
  VehicleSnapshot Take() const override { return car_ ? TakeSnapshot(*car_) : VehicleSnapshot{}; }
  void Restore(const VehicleSnapshot& s) override {
    if (car_) RestoreSnapshot(*car_, s);
  }
  // Hands out the car's own slot by reference, so it has no empty answer to give: call it only
  // while Alive() holds.
  std::function<void(VehicleControls&)>& Tap() override { return car_->controlsTap; }
  bool CanControl() const override { return car_ && car_->canControl; }
  void SetCanControl(bool on) override {
    if (car_) car_->canControl = on;
  }
  int GroundedWheels() const override { return car_ ? car_->groundedWheels() : 0; }
  bool Drives(engine::Component& c) const override {
    return dynamic_cast<CarController*>(&c) || dynamic_cast<WheelCollider*>(&c) ||
           dynamic_cast<CarSound*>(&c);
  }

 private:
  engine::Ref<CarController> car_;
};

}  // namespace

std::unique_ptr<ReplayVehicle> ReplayOf(CarController& car) {
  return std::make_unique<CarReplay>(car);
}

}  // namespace vehicle
