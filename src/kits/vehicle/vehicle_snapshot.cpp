/*
 * Copies a car's driving state into a plain value, puts it back, and converts that value to and
 * from a flat array of floats. Taking and restoring both go through one access struct, which
 * handles the rigidbody and the car first and then each wheel that exists. Both float conversions
 * walk the same field list, so a number's place in the array is its only label. A new piece of
 * state therefore has to be added to the copy, the restore, the field list and kFloats together.
 */
#include "kits/vehicle/vehicle_snapshot.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/wheel_collider.h"

namespace vehicle {

// WheelCollider names this struct as a friend, so its static functions can reach the wheel's
// private suspension and spin state.
struct VehicleSnapshotAccess {
  static void Take(const CarController& car, VehicleSnapshot& s) {
    // Without a body, s.body keeps the values it came with; a missing wheel likewise leaves its
    // slot at the defaults.
    if (car.body_) s.body = car.body_->SaveState();
    s.gear = car.gear_;
    s.shiftTimer = car.shiftTimer_;
    s.engineRPM = car.engineRPM_;
    s.forwardSpeed = car.forwardSpeed_;
    s.wheelAngle = car.wheelAngle_;
    s.driftAngle = car.driftAngle_;
    s.reversing = car.reversing_;
    s.drifting = car.drifting_;
    s.nitro = car.nitro_;
    s.maxspeed = car.maxspeed;
    for (size_t i = 0; i < VehicleSnapshot::kWheels; ++i)
      if (const WheelCollider* w = car.wheelColliders[i].Get()) Take(*w, s.wheels[i]);
  }
  static void Take(const WheelCollider& w, VehicleSnapshot::Wheel& s) {
    s.grounded = w.grounded_;
    s.travel = w.travel_;
    s.compression = w.compression_;
    // The damper works from the change since this value. If it came back as 0 with the spring 0.1
    // m compressed, a 0.02 s step would see 5 m/s and, at a damper of 4000, add a false 20000 N.
    s.lastCompression = w.lastCompression_;
    s.spinSpeed = w.spinSpeed_;
    s.spinAngle = w.spinAngle_;
    s.motorTorque = w.motorTorque;
    s.brakeTorque = w.brakeTorque;
    s.steerAngle = w.steerAngle;
    s.forwardGrip = w.forwardGrip;
    s.sidewaysGrip = w.sidewaysGrip;
    s.hitPoint = w.hit_.point;
    s.hitNormal = w.hit_.normal;
    s.hitForce = w.hit_.force;
    s.hitForwardSlip = w.hit_.forwardSlip;
    s.hitSidewaysSlip = w.hit_.sidewaysSlip;
  }
  static void Restore(CarController& car, const VehicleSnapshot& s) {
    if (car.body_) car.body_->RestoreState(s.body);
    car.gear_ = s.gear;
    car.shiftTimer_ = s.shiftTimer;
    car.engineRPM_ = s.engineRPM;
    car.forwardSpeed_ = s.forwardSpeed;
    car.wheelAngle_ = s.wheelAngle;
    car.driftAngle_ = s.driftAngle;
    car.reversing_ = s.reversing;
    car.drifting_ = s.drifting;
    car.nitro_ = s.nitro;
    car.maxspeed = s.maxspeed;
    for (size_t i = 0; i < VehicleSnapshot::kWheels; ++i)
      if (WheelCollider* w = car.wheelColliders[i].Get()) Restore(*w, s.wheels[i]);
  }
  static void Restore(WheelCollider& w, const VehicleSnapshot::Wheel& s) {
    w.grounded_ = s.grounded;
    w.travel_ = s.travel;
    w.compression_ = s.compression;
    w.lastCompression_ = s.lastCompression;
    w.spinSpeed_ = s.spinSpeed;
    w.spinAngle_ = s.spinAngle;
    w.motorTorque = s.motorTorque;
    w.brakeTorque = s.brakeTorque;
    // The cached steered direction needs no restoring, because SteeredForward recomputes it when
    // the angle's bits differ.
    w.steerAngle = s.steerAngle;
    w.forwardGrip = s.forwardGrip;
    w.sidewaysGrip = s.sidewaysGrip;
    w.hit_.point = s.hitPoint;
    w.hit_.normal = s.hitNormal;
    w.hit_.force = s.hitForce;
    w.hit_.forwardSlip = s.hitForwardSlip;
    w.hit_.sidewaysSlip = s.hitSidewaysSlip;
    // The snapshot holds no reference to the ground's body, so the old one is dropped; RememberHit
    // fills it in again on a later grounded step.
    w.hit_.body = {};
  }
};

VehicleSnapshot TakeSnapshot(const CarController& car) {
  VehicleSnapshot s;
  VehicleSnapshotAccess::Take(car, s);
  return s;
}

void RestoreSnapshot(CarController& car, const VehicleSnapshot& s) {
  VehicleSnapshotAccess::Restore(car, s);
}

namespace {

// Writes or reads the fields in one order, so the two never disagree.
template <typename F>
void Fields(F&& f, auto& s) {
  // Moving a line here changes the meaning of arrays already saved. The body takes 53 numbers, the
  // car 10.
  for (auto& v : s.body.transform) f(v);
  for (auto& v : s.body.interpolation) f(v);
  for (auto* v : {&s.body.linear, &s.body.angular, &s.body.interpolationLinear,
                  &s.body.interpolationAngular, &s.body.pendingAngularAcceleration})
    for (int k = 0; k < 3; ++k) f((*v)[k]);
  f(s.body.activation);
  f(s.body.deactivationTime);
  f(s.body.drag);
  f(s.body.angularDrag);
  f(s.body.constraints);
  f(s.body.useGravity);
  f(s.gear);
  f(s.shiftTimer);
  f(s.engineRPM);
  f(s.forwardSpeed);
  f(s.wheelAngle);
  f(s.driftAngle);
  f(s.reversing);
  f(s.drifting);
  f(s.nitro);
  f(s.maxspeed);
  // Each wheel gives 1 + 10 + 3 + 3 + 3 = 20 numbers, the 20 in kFloats.
  for (auto& w : s.wheels) {
    f(w.grounded);
    for (auto* v : {&w.travel, &w.compression, &w.lastCompression, &w.spinSpeed, &w.spinAngle,
                    &w.motorTorque, &w.brakeTorque, &w.steerAngle, &w.forwardGrip, &w.sidewaysGrip})
      f(*v);
    for (int k = 0; k < 3; ++k) f(w.hitPoint[k]);
    for (int k = 0; k < 3; ++k) f(w.hitNormal[k]);
    f(w.hitForce);
    f(w.hitForwardSlip);
    f(w.hitSidewaysSlip);
  }
}

}  // namespace

std::array<float, VehicleSnapshot::kFloats> VehicleSnapshot::ToFloats() const {
  std::array<float, kFloats> out{};
  size_t n = 0;
  VehicleSnapshot copy = *this;
  Fields(
      [&](auto& v) {
        // The count runs on past the end while the write is held back, so a longer field list
        // cannot overrun the array.
        if (n < kFloats) out[n] = static_cast<float>(v);
        ++n;
      },
      copy);
  return out;
}

bool VehicleSnapshot::FromFloats(std::span<const float> in, VehicleSnapshot& out) {
  // A later failure leaves `out` partly overwritten, so callers must drop it when this returns
  // false.
  if (in.size() != kFloats) return false;
  size_t n = 0;
  bool ok = true;
  Fields(
      [&](auto& v) {
        const float f = n < in.size() ? in[n] : 0.0f;
        ++n;
        using T = std::remove_reference_t<decltype(v)>;
        if (!std::isfinite(f)) ok = false;
        if constexpr (std::is_same_v<T, bool>) {
          if (f != 0 && f != 1) ok = false;
          v = f != 0;
        } else if constexpr (std::is_same_v<T, int>) {
          // NaN fails too, as it differs from its own floor. The check comes before the cast,
          // since casting an out-of-range float to int is undefined.
          if (f != std::floor(f) || std::abs(f) > 1e6f) ok = false;
          v = ok ? static_cast<int>(f) : 0;
        } else if constexpr (std::is_same_v<T, uint32_t>) {
          if (f != std::floor(f) || f < 0 || f > 255) ok = false;
          v = ok ? static_cast<uint32_t>(f) : 0;
        } else {
          v = f;
        }
      },
      out);
  // The count catches a field list that no longer matches kFloats.
  return ok && n == kFloats;
}

}  // namespace vehicle
