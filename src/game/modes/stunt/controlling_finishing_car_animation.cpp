/*
 * Activates the entry of Cars at the saved vehicle index; an index outside the list is logged and
 * activates nothing, and an empty entry is passed over.
 */
#include "game/modes/stunt/controlling_finishing_car_animation.h"

#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

TR_DEFINE_COMPONENT(ControllingFinishingCarAnimation) {}

void ControllingFinishingCarAnimation::Start() {
  const int v = engine::PlayerPrefs::GetInt(keys::kSelectedVehicle);
  if (v < 0 || v >= static_cast<int>(Cars.size())) {
    engine::Log::Error("ControllingFinishingCarAnimation: no car model for vehicle " +
                       std::to_string(v));
    return;
  }
  if (Cars[static_cast<size_t>(v)]) Cars[static_cast<size_t>(v)]->SetActive(true);
}

}  // namespace game
