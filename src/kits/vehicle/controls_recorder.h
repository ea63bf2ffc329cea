#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "kits/vehicle/controls_track.h"

namespace vehicle {

class CarController;

// Records the controls a vehicle on its object uses at each physics step,
// exactly, and its pose now and then, into a track. It only watches: the
// drive is the same with or without it. Recording stops (logged) past
// `maximumSeconds`.
class ControlsRecorder : public engine::Component {
  TR_COMPONENT(ControlsRecorder, engine::Component)
 public:
  float maximumSeconds = 600;
  // Steps before the driver first asks for anything are not recorded, so a
  // track starts where the run does, however long the wait before it.
  bool startOnMove = false;

  // Puts a recorder on the car's object (or restarts the one there) and taps
  // the car's controls: the track starts with the next step.
  static ControlsRecorder& RecordCar(CarController& car);
  // What a vehicle's controls tap calls: records this step's controls.
  static std::function<void(VehicleControls&)> TapFor(ControlsRecorder& recorder);

  void Record(const VehicleControls& c);
  const ControlsTrack& track() const { return *track_; }
  // The track so far, shared; recording goes on into a new copy.
  std::shared_ptr<const ControlsTrack> Snapshot() const;
  // Starts again from nothing (a restart of the run).
  void Clear();
  // Cleared, recording every step from the next, and on.
  void Restart();
  bool full() const { return full_; }

 private:
  std::shared_ptr<ControlsTrack> track_ = std::make_shared<ControlsTrack>();
  bool full_ = false;
};

}  // namespace vehicle
