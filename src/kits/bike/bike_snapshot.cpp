/*
 * Copies a bike's full riding state into the vehicle kit's snapshot and back, and wraps a bike so
 * the kit's replay recorder can handle it as a vehicle. Take and Restore mirror each other field
 * by field, so a value added to one needs its partner in the other or a restored ride will drift
 * from the recorded one. The replay adapter goes through the same two functions.
 */
#include "kits/bike/bike_snapshot.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "kits/bike/bike_controller.h"
#include "kits/bike/bike_sound.h"
#include "kits/vehicle/wheel_collider.h"

namespace bike {

// BikeController names this struct a friend, which is how it reaches the private state without
// public setters.
struct BikeSnapshotAccess {
  static void Take(const BikeController& b, vehicle::VehicleSnapshot& s) {
    if (b.body_) s.body = b.body_->SaveState();
    s.forwardSpeed = b.forwardSpeed_;
    s.wheelAngle = b.wheelAngle_;
    if (const auto* w = b.frontWheel.Get()) s.wheels[0] = vehicle::TakeWheel(*w);
    if (const auto* w = b.rearWheel.Get()) s.wheels[1] = vehicle::TakeWheel(*w);
    vehicle::VehicleSnapshot::Rider& r = s.rider;
    r.lean = b.lean_;
    r.wheelie = b.wheelie_;
    r.stoppie = b.stoppie_;
    r.overTime = b.overTime_;
    r.fallen = b.fallen_;
    r.resting = b.riderResting_;
    r.crashes = b.crashes_;
    r.velocity = b.riderVelocity_;
    r.spin = b.riderSpin_;
    if (const engine::GameObject* rider = b.rider.Get()) {
      // Relative to the seat while the rider is seated, but to the world once thrown and
      // unparented, so the pose only makes sense together with the fallen flag.
      r.local = rider->transform.localPosition;
      r.rotation = rider->transform.localRotation;
    }
  }

  static void Restore(BikeController& b, const vehicle::VehicleSnapshot& s) {
    // A restore may come before Awake; setup finds the body and remembers the seat that the rider
    // is put back on below.
    if (!b.EnsureSetup()) return;
    b.body_->RestoreState(s.body);
    b.forwardSpeed_ = s.forwardSpeed;
    b.wheelAngle_ = s.wheelAngle;
    if (auto* w = b.frontWheel.Get()) vehicle::RestoreWheel(*w, s.wheels[0]);
    if (auto* w = b.rearWheel.Get()) vehicle::RestoreWheel(*w, s.wheels[1]);
    const vehicle::VehicleSnapshot::Rider& r = s.rider;
    b.lean_ = r.lean;
    b.wheelie_ = r.wheelie;
    b.stoppie_ = r.stoppie;
    b.overTime_ = r.overTime;
    b.fallen_ = r.fallen;
    b.riderResting_ = r.resting;
    b.crashes_ = r.crashes;
    b.riderVelocity_ = r.velocity;
    b.riderSpin_ = r.spin;
    engine::GameObject* rider = b.rider.Get();
    if (!rider) return;
    // A thrown rider is loose in the world; a seated one rides on the bike.
    engine::GameObject* parent = r.fallen ? nullptr : b.riderSeat_.Get();
    // The parent has to change before the local pose is written, because those numbers are
    // relative to it.
    if (rider->Parent() != parent) rider->SetParent(parent, false);
    rider->transform.localPosition = r.local;
    rider->transform.localRotation = r.rotation;
  }
};

vehicle::VehicleSnapshot TakeBikeSnapshot(const BikeController& bike) {
  vehicle::VehicleSnapshot s;
  BikeSnapshotAccess::Take(bike, s);
  return s;
}

void RestoreBikeSnapshot(BikeController& bike, const vehicle::VehicleSnapshot& s) {
  BikeSnapshotAccess::Restore(bike, s);
}

namespace {

// Holds the bike by Ref and does not own it. Once the bike is gone, Take gives a default snapshot,
// Object null and GroundedWheels 0, while Restore and SetCanControl do nothing.
class BikeReplay final : public vehicle::ReplayVehicle {
 public:
  explicit BikeReplay(BikeController& bike) : bike_(bike) {}
  bool Alive() const override { return static_cast<bool>(bike_); }
  engine::GameObject* Object() const override { return bike_ ? &bike_->gameObject() : nullptr; }
  vehicle::VehicleSnapshot Take() const override {
    return bike_ ? TakeBikeSnapshot(*bike_) : vehicle::VehicleSnapshot{};
  }
  void Restore(const vehicle::VehicleSnapshot& s) override {
    if (bike_) RestoreBikeSnapshot(*bike_, s);
  }
  // The reference points into the bike itself, so ask for it only while Alive() is true.
  std::function<void(vehicle::VehicleControls&)>& Tap() override { return bike_->controlsTap; }
  bool CanControl() const override { return bike_ && bike_->activeControl; }
  void SetCanControl(bool on) override {
    if (bike_) bike_->activeControl = on;
  }
  int GroundedWheels() const override {
    if (!bike_) return 0;
    int n = 0;
    for (const auto* w : {bike_->frontWheel.Get(), bike_->rearWheel.Get()})
      n += w && w->isGrounded();
    return n;
  }
  // Decides by component type alone, without checking that the component belongs to this bike.
  bool Drives(engine::Component& c) const override {
    return dynamic_cast<BikeController*>(&c) || dynamic_cast<vehicle::WheelCollider*>(&c) ||
           dynamic_cast<BikeSound*>(&c);
  }

 private:
  engine::Ref<BikeController> bike_;
};

}  // namespace

std::unique_ptr<vehicle::ReplayVehicle> ReplayOfBike(BikeController& bike) {
  return std::make_unique<BikeReplay>(bike);
}

vehicle::ReplayRecorder& RecordBikeReplay(BikeController& bike) {
  return vehicle::ReplayRecorder::RecordVehicle(ReplayOfBike(bike));
}

}  // namespace bike
