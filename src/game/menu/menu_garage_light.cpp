/*
 * Cycles the garage light through off, dim and bright, one step per press. Controlling_Light works
 * out the next state from the light itself, and SetLightLevel saves it as 0, 0.5 or 1 and uses the
 * same number as the lamp's alpha. CheckGarageLights goes the other way, from the saved level to
 * the light and lamp.
 */
#include "game/menu/menu_garage_light.h"

#include <cmath>

#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// The light switch's three states: off, then these two intensities.
constexpr float kDimIntensity = 0.3f;
constexpr float kBrightIntensity = 0.6f;

bool Near(float a, float b) {
  // The tolerance absorbs float rounding and is far below the 0.3 gap between the two intensities,
  // so they cannot be confused.
  return std::fabs(a - b) < 1e-4f;
}

}  // namespace

TR_DEFINE_COMPONENT(MenuGarageLight) {
  ops.Add("CheckGarageLights", &MenuGarageLight::CheckGarageLights);
  ops.Add("Controlling_Light", &MenuGarageLight::Controlling_Light);
}

void MenuGarageLight::SetLightLevel(float level) {
  if (TorchLight) TorchLight->SetAlpha(level);
  PlayerPrefs::SetFloat(keys::kTorchLight, level);
}

void MenuGarageLight::CheckGarageLights() {
  if (!directionlight) return;
  const float level = PlayerPrefs::GetFloat(keys::kTorchLight);
  // Exact comparison works here because 0, 0.5 and 1 have exact binary float forms.
  if (level == 0.0f) {
    directionlight->SetEnabled(false);
  } else if (level == 0.5f) {
    directionlight->SetEnabled(true);
    directionlight->intensity = kDimIntensity;
  } else if (level == 1.0f) {
    directionlight->SetEnabled(true);
    directionlight->intensity = kBrightIntensity;
  } else {
    return;  // not one of the switch's levels: the scene's light stays
  }
  if (TorchLight) TorchLight->SetAlpha(level);
}

void MenuGarageLight::Controlling_Light() {
  if (!directionlight) return;
  engine::Light& light = *directionlight;
  if (!light.enabled()) {
    light.SetEnabled(true);
    SetLightLevel(0.5f);
  } else if (Near(light.intensity, kDimIntensity)) {
    light.intensity = kBrightIntensity;
    SetLightLevel(1.0f);
  } else if (Near(light.intensity, kBrightIntensity)) {
    light.SetEnabled(false);
    // Prepared while the light is off: the next press only enables it, and it then comes up dim,
    // matching the 0.5 saved with it.
    light.intensity = kDimIntensity;
    SetLightLevel(0.0f);
  }
}

}  // namespace game
