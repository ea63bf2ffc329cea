#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "kits/vehicle/controls_track.h"

namespace vehicle {

class CarController;

// Drives a vehicle on its object with a recorded track: at each physics step
// it replaces whatever the driver asked for with the recorded controls, so
// the same start replays the same run. Past the end it holds the brakes.
class ControlsPlayer : public engine::Component {
  TR_COMPONENT(ControlsPlayer, engine::Component)
 public:
  std::shared_ptr<const ControlsTrack> track;

  // Puts a player on the car's object and takes over the car's controls.
  static ControlsPlayer& PlayCar(CarController& car, std::shared_ptr<const ControlsTrack> track);
  static std::function<void(VehicleControls&)> TapFor(ControlsPlayer& player);

  void Play(VehicleControls& c);
  int step() const { return step_; }
  bool finished() const { return !track || step_ >= static_cast<int>(track->steps.size()); }

 private:
  int step_ = 0;
};

}  // namespace vehicle
