#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"
#include "kits/vehicle/vehicle_controls.h"

namespace engine {
class Selectable;
}

namespace vehicle {

// One on-screen control's value, 0 when let go. The game can hold it:
// Hold keeps it for this frame and the next (renew it every frame to keep it
// held); SetValue leaves it until changed (0 lets go). A finger on the
// button, or its key, gives at least 1.
class ButtonInput {
 public:
  float input() const;
  void Hold(float value);
  void SetValue(float value) { value_ = value; }
  float value() const { return value_; }

 private:
  friend class VehicleButtons;
  bool pressed_ = false;
  float held_ = 0;
  uint64_t heldUntil_ = 0;  // frame
  float value_ = 0;
};

// A steering wheel on the screen: dragging it round turns it, up to
// `maxAngle` either way, and it springs back when let go.
class SteeringWheel : public engine::Component, public engine::PointerHandler {
  TR_COMPONENT(SteeringWheel, engine::Component)
 public:
  float maxAngle = 180;     // degrees of wheel turn for full lock
  float returnSpeed = 400;  // degrees per second back to centre
  // -1 .. 1, right positive.
  float value() const { return angle_ / maxAngle; }
  float angle() const { return angle_; }

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void Update() override;
  void OnDisable() override;

 private:
  float PointerAngle(const engine::PointerEventData& e) const;
  bool held_ = false;
  float angle_ = 0;
  float grab_ = 0;
};

// The on-screen vehicle controls of a scene: gas, brake, left, right,
// handbrake and nitro buttons and a steering wheel, read by the player's car.
// The bound keys and pad (engine InputActions) feed the same inputs. How the
// player steers on screen follows the global settings' mobile control mode.
// The latest enabled one is the scene's.
class VehicleButtons : public engine::Component {
  TR_COMPONENT(VehicleButtons, engine::Component)
 public:
  engine::Ref<engine::Selectable> gasButton, brakeButton, leftButton, rightButton, handbrakeButton,
      nitroButton;
  engine::Ref<SteeringWheel> steeringWheel;
  float tiltSensitivity = 1.5f;

  ButtonInput gas, brake, left, right, handbrake, nitro;

  static VehicleButtons* Current();
  // The player's controls from these buttons, the bindings and the tilt.
  VehicleControls Read() const;
  // Whether Read's steering comes from a stick, the wheel or the tilt rather
  // than keys or buttons that are only on or off.
  bool SteersAnalogue() const;
  // The same without on-screen buttons: the bound keys and pad only.
  static VehicleControls ReadBindings();

  void OnEnable() override;
  void Update() override;

 private:
  float Steering() const;
};

}  // namespace vehicle
