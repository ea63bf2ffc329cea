/*
 * Attaches the vehicle kit's recorder or player to a bike through its controlsTap, reusing the
 * component if the bike already has one. There is a single tap, so starting either replaces
 * whatever was tapping before.
 */
#include "kits/bike/bike_tape.h"

#include "engine/core/game_object.h"
#include "kits/bike/bike_controller.h"
#include "kits/bike/bike_user_input.h"

namespace bike {

vehicle::ControlsRecorder& RecordBike(BikeController& bike) {
  auto* recorder = bike.GetComponent<vehicle::ControlsRecorder>();
  if (!recorder) recorder = &bike.gameObject().AddComponent<vehicle::ControlsRecorder>();
  // Restarting means a reused recorder begins a new take and does not add to the last one.
  recorder->Restart();
  bike.controlsTap = vehicle::ControlsRecorder::TapFor(*recorder);
  return *recorder;
}

vehicle::ControlsPlayer& PlayBike(BikeController& bike,
                                  std::shared_ptr<const vehicle::ControlsTrack> track) {
  auto* player = bike.GetComponent<vehicle::ControlsPlayer>();
  if (!player) player = &bike.gameObject().AddComponent<vehicle::ControlsPlayer>();
  player->track = std::move(track);
  bike.controlsTap = vehicle::ControlsPlayer::TapFor(*player);
  // The rider's input would write its own controls between the steps.
  if (auto* input = bike.GetComponent<BikeUserInput>()) input->SetEnabled(false);
  return *player;
}

}  // namespace bike
