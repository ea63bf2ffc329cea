#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "kits/vehicle/controls_track.h"
#include "kits/vehicle/vehicle_snapshot.h"

namespace engine {
class GameObject;
}

namespace vehicle {

class CarController;

// One physics step of a recorded drive: the controls used and where the car
// was at its start.
struct ReplayStep {
  VehicleControls controls;
  TrackPose pose;
  uint8_t groundedWheels = 0;
  // A mode takes the wheel away at a finish or a countdown: the car brakes
  // whatever the controls say.
  bool canControl = true;
};

// Another vehicle's poses over the same steps, from step `first` on.
struct ReplayOther {
  engine::Ref<engine::GameObject> object;  // unset when played from a file
  int first = 0;
  std::vector<TrackPose> poses;
};

// The last seconds of a drive, ready to be driven again: the car's exact
// state every `kCheckpointSteps` steps (1 s), the controls of every step, and
// where the last step left it (the start of the step after, which the tape
// keeps no more of).
struct ReplayTape {
  static constexpr int kCheckpointSteps = 50;
  std::vector<VehicleSnapshot> checkpoints;  // at steps 0, 50, 100...
  std::vector<ReplayStep> steps;
  TrackPose end;
  std::vector<ReplayOther> others;
  // The loose bodies of the world (crates, cones) at each checkpoint, so the
  // car meets them where they were.
  using Bodies = std::vector<std::pair<engine::Ref<engine::Rigidbody>, engine::Rigidbody::State>>;
  std::vector<Bodies> bodies;

  bool empty() const { return steps.empty() || checkpoints.empty(); }
  float seconds() const { return static_cast<float>(steps.size()) * ControlsTrack::kStep; }
};

// Adds `tap` after whatever a vehicle's controls tap already does.
void ChainTap(std::function<void(VehicleControls&)>& slot,
              std::function<void(VehicleControls&)> tap);

// Keeps the last `keepSeconds` of the car it sits on (and the poses of the
// vehicles it is told to watch), as a rolling window of checkpoints and
// steps. A step missed (the recorder off while time ran) starts it afresh,
// since a tape must be unbroken to drive again.
class ReplayRecorder : public engine::Component {
  TR_COMPONENT(ReplayRecorder, engine::Component)
 public:
  float keepSeconds = 15;
  // The other vehicles in the scene now; asked at every checkpoint.
  std::function<std::vector<engine::GameObject*>()> findOthers;
  // The world's loose bodies now; asked at every checkpoint.
  std::function<std::vector<engine::Rigidbody*>()> findBodies;

  static ReplayRecorder& RecordCar(CarController& car);

  void Record(const VehicleControls& c);
  // Recording stops (a result panel is up) and goes on again.
  void SetRecording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }
  // The window so far, starting at its oldest checkpoint.
  ReplayTape Tape() const;
  void Clear();
  size_t steps() const { return steps_.size(); }

 private:
  void Checkpoint();
  void DropOldest();

  engine::Ref<CarController> car_;
  bool recording_ = true;
  double lastStepTime_ = -1;
  std::deque<VehicleSnapshot> checkpoints_;
  std::deque<ReplayTape::Bodies> bodies_;
  std::deque<ReplayStep> steps_;
  struct Watched {
    engine::Ref<engine::GameObject> object;
    int first = 0;  // in steps_ at the time it was first seen
    std::deque<TrackPose> poses;
  };
  std::vector<Watched> others_;
};

}  // namespace vehicle
