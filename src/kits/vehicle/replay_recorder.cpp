/*
 * Records a drive as a rolling window that can be cut into a tape at any moment. RecordVehicle
 * chains Record onto the vehicle's controls tap, so each tapped step stores the controls, pose and
 * wheel state, with a full checkpoint before every fiftieth. Checkpoints, loose bodies, steps and
 * watched poses are indexed against each other, so DropOldest and Clear must change them together.
 */
#include "kits/vehicle/replay_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace vehicle {

TR_DEFINE_COMPONENT(ReplayRecorder) {}

namespace {

TrackPose PoseOf(const engine::GameObject& o) {
  TrackPose pose;
  o.transform.GetPose(pose.position, pose.rotation);
  return pose;
}

}  // namespace

void ChainTap(std::function<void(VehicleControls&)>& slot,
              std::function<void(VehicleControls&)> tap) {
  if (!slot) {
    slot = std::move(tap);
    return;
  }
  // The earlier tap is moved into the new one and runs first, so a recorder added last sees the
  // controls as the others left them.
  slot = [before = std::move(slot), tap = std::move(tap)](VehicleControls& c) {
    before(c);
    tap(c);
  };
}

ReplayRecorder& ReplayRecorder::RecordCar(CarController& car) {
  return RecordVehicle(ReplayOf(car));
}

ReplayRecorder& ReplayRecorder::RecordVehicle(std::unique_ptr<ReplayVehicle> vehicle) {
  engine::GameObject& o = *vehicle->Object();
  // One recorder per object: asking again returns the first and chains no second tap, which would
  // record steps twice.
  if (auto* there = o.GetComponent<ReplayRecorder>()) return *there;
  auto& recorder = o.AddComponent<ReplayRecorder>();
  // The captured reference is tested on each call because the tap can outlive the recorder.
  ChainTap(vehicle->Tap(), [ref = engine::Ref<ReplayRecorder>(recorder)](VehicleControls& c) {
    if (ref && ref->enabled()) ref->Record(c);
  });
  recorder.vehicle_ = std::move(vehicle);
  return recorder;
}

void ReplayRecorder::Record(const VehicleControls& c) {
  if (!recording_ || !vehicle_ || !vehicle_->Alive()) return;
  const double now = engine::Engine::Current().GetTime().fixedTime;
  const double step = ControlsTrack::kStep;
  // Steps must follow each other by exactly one kStep. A pause in recording leaves a gap here, so
  // the first step after it clears the window.
  if (lastStepTime_ >= 0 && std::abs(now - lastStepTime_ - step) > 1e-4) Clear();
  lastStepTime_ = now;
  // Taken before the step is added, so checkpoint k describes the start of step 50k. Dropping
  // exactly 50 steps at a time keeps this true.
  if (steps_.size() % ReplayTape::kCheckpointSteps == 0) Checkpoint();
  steps_.push_back({c, PoseOf(gameObject()), static_cast<uint8_t>(vehicle_->GroundedWheels()),
                    vehicle_->CanControl()});
  for (Watched& w : others_)
    if (w.object) w.poses.push_back(PoseOf(*w.object));
  // Whole checkpoints go at once: keeping 750 steps, the window grows to 800, and step 801 cuts it
  // to 751.
  const auto keep = static_cast<size_t>(std::lround(keepSeconds / ControlsTrack::kStep));
  while (steps_.size() > keep + ReplayTape::kCheckpointSteps && checkpoints_.size() > 1)
    DropOldest();
}

void ReplayRecorder::Checkpoint() {
  checkpoints_.push_back(vehicle_->Take());
  // Added even when findBodies is unset, so bodies_ stays in step with checkpoints_.
  ReplayTape::Bodies& bodies = bodies_.emplace_back();
  if (findBodies)
    for (engine::Rigidbody* b : findBodies())
      if (b) bodies.emplace_back(engine::Ref<engine::Rigidbody>(*b), b->SaveState());
  if (!findOthers) return;
  const int at = static_cast<int>(steps_.size());
  for (engine::GameObject* o : findOthers()) {
    if (!o || o == &gameObject()) continue;
    bool known = false;
    for (const Watched& w : others_) known = known || w.object.Get() == o;
    if (!known) others_.push_back({engine::Ref<engine::GameObject>(*o), at, {}});
  }
}

void ReplayRecorder::DropOldest() {
  const int n = ReplayTape::kCheckpointSteps;
  checkpoints_.pop_front();
  bodies_.pop_front();
  steps_.erase(steps_.begin(), steps_.begin() + n);
  for (Watched& w : others_) {
    // A track starting at step 30 moves to -20, loses its 20 oldest poses and ends at 0; one
    // starting at 60 just moves to 10.
    w.first -= n;
    while (w.first < 0 && !w.poses.empty()) {
      w.poses.pop_front();
      ++w.first;
    }
    if (w.first < 0) w.first = 0;
  }
  std::erase_if(others_, [](const Watched& w) { return !w.object && w.poses.empty(); });
}

ReplayTape ReplayRecorder::Tape() const {
  ReplayTape t;
  if (steps_.size() < 2) return t;
  // The newest step's start is the end: where the step before it left the
  // car, whatever a finish did to it after.
  const size_t n = steps_.size() - 1;
  const size_t every = ReplayTape::kCheckpointSteps;
  // Rounds up to the checkpoints that the n steps need: 51 recorded steps give n = 50 and one
  // checkpoint, as no kept step starts from the second.
  t.checkpoints.assign(checkpoints_.begin(),
                       checkpoints_.begin() + static_cast<std::ptrdiff_t>((n + every - 1) / every));
  t.bodies.assign(bodies_.begin(),
                  bodies_.begin() + static_cast<std::ptrdiff_t>(t.checkpoints.size()));
  t.steps.assign(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(n));
  t.end = steps_.back().pose;
  for (const Watched& w : others_) {
    // Cuts poses past the tape's end: with n = 120, a track first seen at 50 keeps at most 70, and
    // one first seen at 120 is left out.
    const auto keep = std::min(w.poses.size(), n - std::min(n, static_cast<size_t>(w.first)));
    if (keep > 0)
      t.others.push_back({w.object,
                          w.first,
                          {w.poses.begin(), w.poses.begin() + static_cast<std::ptrdiff_t>(keep)}});
  }
  return t;
}

void ReplayRecorder::Clear() {
  checkpoints_.clear();
  bodies_.clear();
  steps_.clear();
  others_.clear();
  lastStepTime_ = -1;
}

}  // namespace vehicle
