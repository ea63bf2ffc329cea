/*
 * Picks one rim object by the index saved under this car's key, on each enabling and whenever the
 * operation is called.
 */
#include "game/menu/rims.h"

#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

TR_DEFINE_COMPONENT(Rims) {
  ops.Add("SetNewRim", &Rims::SetNewRim);
}

void Rims::OnEnable() {
  SetNewRim();
}

void Rims::SetNewRim() {
  // Hiding comes before the range check, so a bad index does not leave the previous rim on show.
  for (const auto& rim : rims)
    if (rim) rim->SetActive(false);
  const int saved = engine::PlayerPrefs::GetInt(keys::VehicleTyre(carNum));
  if (saved < 0 || saved >= static_cast<int>(rims.size())) {
    engine::Log::Errorf("Rims: car {} has rim variant {} saved, but only {} exist; none shown",
                        carNum, saved, rims.size());
    return;
  }
  if (rims[static_cast<size_t>(saved)]) rims[static_cast<size_t>(saved)]->SetActive(true);
}

}  // namespace game
