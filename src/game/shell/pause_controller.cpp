/*
 * Gives the modes one shared way to pause and resume: panel, analytics event, advert, sound and
 * time scale change together. The paused state is a single flag for the whole program, which
 * ResetCar consults, while a mode may also pass in a flag of its own to be kept in step. Control
 * schemes and volume sliders are passed straight on to their own modules.
 */
#include "game/shell/pause_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/slider.h"
#include "game/ads/admanager.h"
#include "game/shell/controls_script.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/saved_keys.h"
#include "game/shell/volume_settings.h"

namespace game {

namespace {
bool g_paused = false;
// A static outlives an engine instance, so it is cleared for each new one; otherwise a pause could
// carry over.
const engine::ResetWithEachEngine kResetPaused([] { g_paused = false; });

void Set(bool* flag, bool value) {
  if (flag) *flag = value;
}
}  // namespace

void PauseController::Pause(const PauseRequest& request, bool* pausedFlag) {
  if (request.interstitial && admanager::Instance) admanager::Instance->ShowGenericVideoAd();
  if (!request.event.empty()) CustomAnalytics::eventMessage(request.event);
  if (request.panel) request.panel->SetActive(true);
  engine::AudioListener::SetVolume(0);
  g_paused = true;
  // Without a freeze the shared flag is already set, so paused() is true and car resets are
  // refused, but the mode's own flag and the time scale stay untouched.
  if (!request.freezeTime) return;
  Set(pausedFlag, true);
  engine::Time::SetTimeScale(0);
}

void PauseController::Resume(engine::GameObject* panel, const std::string& event,
                             bool hideBoxBanner, bool* pausedFlag) {
  // Time goes back to 1, not to the scale it had before the pause.
  engine::Time::SetTimeScale(1);
  Set(pausedFlag, false);
  g_paused = false;
  if (hideBoxBanner && admanager::Instance) admanager::Instance->hideBoxBanner();
  if (!event.empty()) CustomAnalytics::eventMessage(event);
  if (panel) panel->SetActive(false);
  RestoreVolume();
}

void PauseController::Unpause(bool* pausedFlag) {
  engine::Time::SetTimeScale(1);
  Set(pausedFlag, false);
  g_paused = false;
  RestoreVolume();
}

void PauseController::ReturnTo(MenuList list) {
  // The number itself is saved, so renumbering MenuList would change what an existing save means.
  engine::PlayerPrefs::SetInt(keys::kMenuReturnList, static_cast<int>(list));
}

void PauseController::ResetCar(const std::function<void()>& place) {
  if (g_paused) {
    engine::Log::Info("Reset: ignored while the game is paused");
    return;
  }
  // The placement runs synchronously, and an empty function is accepted.
  if (place) place();
}

int PauseController::SetControlScheme(int scheme) {
  return controls_script::Choose(scheme);
}

int PauseController::ApplySavedControlScheme() {
  return controls_script::ApplySaved();
}

void PauseController::SoundSlider(const engine::Slider* slider) {
  if (slider) ApplySoundVolume(slider->value());
}

void PauseController::MusicSlider(const engine::Slider* slider) {
  if (slider) ApplyMusicVolume(slider->value());
}

void PauseController::SoundSlider(float value) {
  ApplySoundVolume(value);
}

void PauseController::MusicSlider(float value) {
  ApplyMusicVolume(value);
}

// The pause silenced everything through the master volume; the player's own
// Sound and Music levels come back as saved.
void PauseController::RestoreVolume() {
  engine::AudioListener::SetVolume(1);
  ApplySavedVolumes();
}

bool PauseController::paused() {
  return g_paused;
}

}  // namespace game
