#pragma once

#include <memory>

#include "kits/vehicle/replay_recorder.h"
#include "kits/vehicle/replay_vehicle.h"
#include "kits/vehicle/vehicle_snapshot.h"

namespace bike {

class BikeController;

// The bike's state now, to the bit (its body, both wheels, lean and tricks,
// and the rider on the seat or thrown off), and the bike put back in one.
// The snapshot is the vehicle kit's: the front wheel is wheels[0], the rear
// wheels[1].
vehicle::VehicleSnapshot TakeBikeSnapshot(const BikeController& bike);
void RestoreBikeSnapshot(BikeController& bike, const vehicle::VehicleSnapshot& s);

std::unique_ptr<vehicle::ReplayVehicle> ReplayOfBike(BikeController& bike);
// The last seconds of the bike's ride, kept for a replay.
vehicle::ReplayRecorder& RecordBikeReplay(BikeController& bike);

}  // namespace bike
