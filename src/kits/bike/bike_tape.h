#pragma once

#include <memory>

#include "kits/vehicle/controls_player.h"
#include "kits/vehicle/controls_recorder.h"

namespace bike {

class BikeController;

// The vehicle kit's recorder and player on a bike: the same tracks, tapped
// where the bike reads its rider's controls.
vehicle::ControlsRecorder& RecordBike(BikeController& bike);
vehicle::ControlsPlayer& PlayBike(BikeController& bike,
                                  std::shared_ptr<const vehicle::ControlsTrack> track);

}  // namespace bike
