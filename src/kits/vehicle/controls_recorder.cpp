/*
 * Copies the controls passing through a vehicle's tap into a growing track, with a pose sampled at
 * intervals. RecordCar attaches or restarts the recorder, the tap calls Record while the component
 * is enabled, and Snapshot copies out what has been gathered.
 */
#include "kits/vehicle/controls_recorder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/replay_recorder.h"

namespace vehicle {

TR_DEFINE_COMPONENT(ControlsRecorder) {}

ControlsRecorder& ControlsRecorder::RecordCar(CarController& car) {
  auto* recorder = car.GetComponent<ControlsRecorder>();
  const bool fresh = !recorder;
  if (fresh) recorder = &car.gameObject().AddComponent<ControlsRecorder>();
  // Restart also turns startOnMove off, so a caller wanting it must set it after RecordCar
  // returns.
  recorder->Restart();
  // Beside whatever else watches the car (a replay's recorder).
  if (fresh) ChainTap(car.controlsTap, TapFor(*recorder));
  return *recorder;
}

std::function<void(VehicleControls&)> ControlsRecorder::TapFor(ControlsRecorder& recorder) {
  return [ref = engine::Ref<ControlsRecorder>(recorder)](VehicleControls& c) {
    if (ref && ref->enabled()) ref->Record(c);
  };
}

void ControlsRecorder::Record(const VehicleControls& c) {
  if (full_) return;
  ControlsTrack& t = *track_;
  if (startOnMove && t.steps.empty() && SameControls(c, {})) return;
  if (t.seconds() >= maximumSeconds) {
    full_ = true;
    engine::Log::Warningf("ControlsRecorder: {} s recorded, the rest of the run is not",
                          t.seconds());
    return;
  }
  // Checked before the step is added, so the pose belongs to the step's start: with poseEvery at
  // 5, poses fall on steps 0, 5 and 10.
  if (t.steps.size() % static_cast<size_t>(t.poseEvery) == 0)
    t.poses.push_back({transform().Position(), transform().Rotation()});
  t.steps.push_back(c);
}

std::shared_ptr<const ControlsTrack> ControlsRecorder::Snapshot() const {
  return std::make_shared<const ControlsTrack>(*track_);
}

void ControlsRecorder::Clear() {
  track_ = std::make_shared<ControlsTrack>();
  full_ = false;
}

void ControlsRecorder::Restart() {
  Clear();
  startOnMove = false;
  SetEnabled(true);
}

}  // namespace vehicle
