/*
 * Applies a floor material by number and saves the number; Start replays the saved one through the
 * same method.
 */
#include "game/menu/garage_settings.h"

#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

TR_DEFINE_COMPONENT(GarageSettings) {
  ops.Add("SetGarageFloor", &GarageSettings::SetGarageFloor);
}

void GarageSettings::Start() {
  SetGarageFloor(engine::PlayerPrefs::GetInt(keys::kFloorNu));
}

void GarageSettings::SetGarageFloor(int floornu) {
  // Checked before anything changes, so a number refused here does not replace the saved one.
  if (floornu < 0 || floornu >= static_cast<int>(GarageFloorMaterials.size())) {
    engine::Log::Errorf("GarageSettings: no floor material {} (there are {}); floor unchanged",
                        floornu, GarageFloorMaterials.size());
    return;
  }
  if (GarageFloor) GarageFloor->SetMaterial(GarageFloorMaterials[static_cast<size_t>(floornu)]);
  engine::PlayerPrefs::SetInt(keys::kFloorNu, floornu);
}

}  // namespace game
