/*
 * Each time the object is enabled, the saved index picks one car to activate; the others are not
 * touched, so they must already be inactive for one car to show alone.
 */
#include "game/menu/player_cars.h"

#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

TR_DEFINE_COMPONENT(PlayerCars) {}

void PlayerCars::OnEnable() {
  const int selected = engine::PlayerPrefs::GetInt(keys::kSelectedVehicle);
  if (selected < 0 || selected >= static_cast<int>(cars.size())) {
    engine::Log::Errorf("PlayerCars: selected vehicle {} is not among the {} cars placed", selected,
                        cars.size());
    return;
  }
  if (cars[static_cast<size_t>(selected)]) cars[static_cast<size_t>(selected)]->SetActive(true);
}

}  // namespace game
