#pragma once

#include <functional>
#include <memory>

#include "kits/vehicle/vehicle_controls.h"
#include "kits/vehicle/vehicle_snapshot.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace vehicle {

class CarController;

// What recording a drive and driving it again need of a vehicle, car or
// bike: its exact state, the tap where it reads its controls each step, and
// whether its driver has the controls (a finish takes them away).
class ReplayVehicle {
 public:
  virtual ~ReplayVehicle() = default;
  virtual bool Alive() const = 0;
  virtual engine::GameObject* Object() const = 0;
  virtual VehicleSnapshot Take() const = 0;
  virtual void Restore(const VehicleSnapshot& s) = 0;
  virtual std::function<void(VehicleControls&)>& Tap() = 0;
  virtual bool CanControl() const = 0;
  virtual void SetCanControl(bool on) = 0;
  virtual int GroundedWheels() const = 0;
  // The vehicle's own parts that drive it (controller, wheels, engine sound).
  virtual bool Drives(engine::Component& c) const = 0;
};

std::unique_ptr<ReplayVehicle> ReplayOf(CarController& car);

}  // namespace vehicle
