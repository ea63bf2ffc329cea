/*
 * Replays a recorded track through the car's controls tap, one recorded step per call. PlayCar
 * finds or adds the player, gives it the track, installs the tap and disables the player's own
 * input.
 */
#include "kits/vehicle/controls_player.h"

#include "engine/core/game_object.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"

namespace vehicle {

TR_DEFINE_COMPONENT(ControlsPlayer) {}

ControlsPlayer& ControlsPlayer::PlayCar(CarController& car,
                                        std::shared_ptr<const ControlsTrack> track) {
  auto* player = car.GetComponent<ControlsPlayer>();
  if (!player) player = &car.gameObject().AddComponent<ControlsPlayer>();
  player->track = std::move(track);
  // Assignment replaces a tap already set, so a recorder that should hear the replay has to be
  // attached afterwards.
  car.controlsTap = TapFor(*player);
  // The player's input would write its own controls between the steps, where
  // the game's other parts read them.
  if (auto* input = car.GetComponent<CarUserInput>()) input->SetEnabled(false);
  return *player;
}

std::function<void(VehicleControls&)> ControlsPlayer::TapFor(ControlsPlayer& player) {
  // The tap holds a Ref and checks it on each call, since the car may keep the function longer
  // than the player exists.
  return [ref = engine::Ref<ControlsPlayer>(player)](VehicleControls& c) {
    if (ref && ref->enabled()) ref->Play(c);
  };
}

void ControlsPlayer::Play(VehicleControls& c) {
  if (finished()) {
    c = {0, 1, 0, 0, 0};
    return;
  }
  c = track->steps[static_cast<size_t>(step_++)];
}

}  // namespace vehicle
