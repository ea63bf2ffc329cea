/*
 * Moves the comfort settings between the engine's shared ComfortSettings object and the saved
 * preferences. Loading starts from fresh defaults, lays the keys that exist over them and hands
 * the whole to Sanitize; saving writes the current values back under the same keys.
 */
#include "game/shell/comfort_prefs.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/graphics/comfort_settings.h"
#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// A key saved with the other type reads as the unlikely default, and is refused.
constexpr int kUnreadable = std::numeric_limits<int>::min();

// Leaves value untouched when the key is missing or holds anything but 0 or 1, so the caller's
// default stands: a saved 2 is logged and dropped.
void LoadSwitch(const char* key, bool& value) {
  if (!PlayerPrefs::HasKey(key)) return;
  const int saved = PlayerPrefs::GetInt(key, kUnreadable);
  if (saved != 0 && saved != 1) {
    engine::Log::Warningf("Comfort: saved {} = {} is not 0 or 1; using {}", key, saved,
                          value ? 1 : 0);
    return;
  }
  value = saved == 1;
}

// An unreadable number is passed on as NaN rather than refused here; the range check is left to
// the Sanitize call that ends LoadComfortPrefs.
void LoadFloat(const char* key, float& value) {
  if (PlayerPrefs::HasKey(key))
    value = PlayerPrefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
}

}  // namespace

void LoadComfortPrefs() {
  engine::ComfortSettings& c = engine::ComfortSettings::Current();
  // Back to the defaults first, so a key absent from the store does not keep the value of an
  // earlier load.
  c = engine::ComfortSettings{};
  LoadSwitch(keys::kComfortCameraShake, c.cameraShake);
  LoadSwitch(keys::kComfortRadialBlur, c.radialBlur);
  LoadSwitch(keys::kComfortReducedFlashes, c.reducedFlashes);
  LoadSwitch(keys::kComfortColourBlindMarkers, c.colourBlindMarkers);
  LoadFloat(keys::kComfortFieldOfView, c.fieldOfView);
  LoadFloat(keys::kComfortCameraDistance, c.cameraDistance);
  if (PlayerPrefs::HasKey(keys::kComfortTextSize))
    c.textSize = PlayerPrefs::GetInt(keys::kComfortTextSize, kUnreadable);
  if (PlayerPrefs::HasKey(keys::kComfortGraphicsQuality))
    c.graphicsQuality = PlayerPrefs::GetInt(keys::kComfortGraphicsQuality, kUnreadable);
  if (PlayerPrefs::HasKey(keys::kComfortRenderScale))
    c.renderScale = PlayerPrefs::GetInt(keys::kComfortRenderScale, kUnreadable);
  // Has to come last, because the number loads above store what they read without checking its
  // range.
  c.Sanitize();
}

void SaveComfortPrefs() {
  const engine::ComfortSettings& c = engine::ComfortSettings::Current();
  PlayerPrefs::SetInt(keys::kComfortCameraShake, c.cameraShake ? 1 : 0);
  PlayerPrefs::SetInt(keys::kComfortRadialBlur, c.radialBlur ? 1 : 0);
  PlayerPrefs::SetInt(keys::kComfortReducedFlashes, c.reducedFlashes ? 1 : 0);
  PlayerPrefs::SetInt(keys::kComfortColourBlindMarkers, c.colourBlindMarkers ? 1 : 0);
  PlayerPrefs::SetFloat(keys::kComfortFieldOfView, c.fieldOfView);
  PlayerPrefs::SetFloat(keys::kComfortCameraDistance, c.cameraDistance);
  PlayerPrefs::SetInt(keys::kComfortTextSize, c.textSize);
  // Until the player picks a quality the renderer's pick stands, unsaved.
  if (c.graphicsQuality >= 0) PlayerPrefs::SetInt(keys::kComfortGraphicsQuality, c.graphicsQuality);
  PlayerPrefs::SetInt(keys::kComfortRenderScale, c.renderScale);
}

}  // namespace game
