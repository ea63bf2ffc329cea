/*
 * Handles the buttons around a ride: pause and resume, the ways to another scene, and small
 * panels. Pausing goes through PauseController, which gets the address of IsAlreadyPaused so that
 * it works on the same flag LateUpdate reads. The level to ride next passes between scenes through
 * the saved kCurrentLevel, which NextLevel writes and setEnviornment reads after the load.
 */
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/device/handheld.h"
#include "engine/device/system_info.h"
#include "engine/store/player_prefs.h"
#include "game/menu/main_menu_manager.h"
#include "game/modes/open_world/bike_mode_manager.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/pause_controller.h"
#include "game/shell/rate_prompt.h"
#include "game/shell/saved_keys.h"
#include "kits/vehicle/vehicle_settings.h"

// Pause, the ways out, the notice and the small panels.
namespace game {

using engine::PlayerPrefs;

namespace {
constexpr float kNoticeShown = 2;
// Devices with less memory than this skip the notice; one with exactly this much shows it.
constexpr int kNoticeMemoryMB = memory::kAdvertsMB;

engine::SceneManager& Scenes() {
  return engine::Engine::Current().Scenes();
}
// Lets a scene leave out any of these panels: an unset reference is skipped.
void Show(const engine::Ref<engine::GameObject>& g, bool shown) {
  if (g) g->SetActive(shown);
}
}  // namespace

void BikeModeManager::PauseButton(engine::GameObject* panel) {
  // The event carries the level number, so a pause in level 3 is sent as "Bike3_pause".
  const std::string event = "Bike" + std::to_string(currentLevel) + "_pause";
  PauseController::Pause({.panel = panel, .event = event, .interstitial = false}, &IsAlreadyPaused);
  HideObjects();
}

void BikeModeManager::ResumeButton(engine::GameObject* panel) {
  PauseController::Resume(panel, "Bike" + std::to_string(currentLevel) + "_resume", false,
                          &IsAlreadyPaused);
  ShowObjects();
}

void BikeModeManager::RestartLevel() {
  Show(loadingScreen, true);
  PauseController::Unpause(&IsAlreadyPaused);
  // A restart after the finish is a replay, not a given-up attempt, so it isn't reported as a
  // restart.
  if (!GameFinished)
    CustomAnalytics::eventMessage("Bike" + std::to_string(currentLevel) + "_restart");
  // The saved level isn't touched, so the reloaded scene sets up the same one.
  if (engine::Scene* active = Scenes().ActiveScene()) Scenes().LoadScene(active->BuildIndex());
}

void BikeModeManager::NextLevel() {
  Show(loadingScreen, true);
  engine::Time::SetTimeScale(1);
  engine::Handheld::SetActivityIndicatorStyle(engine::ActivityIndicatorStyle::Small);
  engine::Handheld::StartActivityIndicator();
  engine::Log::Info("loading_activity on next button");
  // Kept apart from currentLevel because it names the level in the two events at the end,
  // whichever branch runs.
  int played = currentLevel;
  PlayerPrefs::SetInt(keys::kCurrentLevel, currentLevel + 1);
  // With 11 entries the last level is 10. From level 9, 10 is saved and this scene loads again;
  // from level 10, the 11 just saved is replaced by 1 and the derby scene loads instead.
  if (currentLevel + 1 > static_cast<int>(LevlesScript.size()) - 1) {
    played = 1;
    currentLevel = 1;
    PlayerPrefs::SetInt(keys::kCurrentLevel, 1);
    Scenes().LoadScene("DerbyMode");
  } else if (engine::Scene* active = Scenes().ActiveScene()) {
    Scenes().LoadScene(active->Name());
  }
  CustomAnalytics::eventMessage("Bike" + std::to_string(played) + "_load");
  CustomAnalytics::eventMessage("Bike" + std::to_string(played) + "_Next");
}

void BikeModeManager::LoadScene(const std::string& /*SceneName*/) {
  PauseController::Unpause(&IsAlreadyPaused);
  PauseController::ReturnTo(MenuList::Bike);
  Show(loadingScreen, true);
  // Every way home goes to the menu, whatever the button names.
  Scenes().LoadScene("MainMenu");
}

void BikeModeManager::modeSelectionClick() {
  PauseController::Unpause(&IsAlreadyPaused);
  PlayerPrefs::SetInt(keys::kModeSelection, 1);
  Show(loadingScreen, true);
  Scenes().LoadScene(1);
}

void BikeModeManager::move_To_New_Scene() {
  Show(loadingScreen, true);
  PlayerPrefs::SetInt(keys::kMoveToCity, 1);
}

void BikeModeManager::ShowingAdsAfter3SecMsg() {
  if (engine::SystemInfo::systemMemorySize() < kNoticeMemoryMB) return;
  Show(ShowAdAfter3Sec, true);
  // ShowAd runs by name after two seconds and does no more than take the notice down again.
  Invoke("ShowAd", kNoticeShown);
}

void BikeModeManager::ShowAd() {
  Show(ShowAdAfter3Sec, false);
}

void BikeModeManager::rateUS() {
  RateTheGame(rateUsLink);
}

void BikeModeManager::ownadClick() {
  Show(ownAd, false);
  engine::Application::OpenURL(ownAdLink);
}

void BikeModeManager::ownadCloseClick() {
  Show(ownAd, false);
}

void BikeModeManager::ActivatePanel(engine::GameObject* panel) {
  if (panel) panel->SetActive(true);
}

void BikeModeManager::DeactivatePanel(engine::GameObject* panel) {
  if (panel) panel->SetActive(false);
}

void BikeModeManager::ShowRewardAd() {
  Show(RewardAdPanel, true);
}

void BikeModeManager::ShowNoRewardAd() {
  Show(noRewardPanel, true);
}

void BikeModeManager::oldcarpanel_hide() {
  Show(oldCarShowDialogue, false);
}

void BikeModeManager::LoadSceneOldcar() {
  Show(oldCarShowDialogue, true);
}

void BikeModeManager::DoubleReward_Button() {
  PlayerPrefs::SetInt(keys::kRewardAdCallDB, 1);
}

void BikeModeManager::ExtraTimeBTN() {
  PlayerPrefs::SetInt(keys::kRewardAdCallDB, 1);
  MainMenuManager::CarBuyRewardAd = false;
}

void BikeModeManager::camAngleChange() {
  engine::Log::Info("cam angle change");
  const bool was = camAngle;
  camAngle = !camAngle;
  // A reference into the current vehicle settings, so the new numbers are written there and not to
  // a copy.
  vehicle::VehicleCameraTemplate& t = vehicle::VehicleSettings::Current().cameraTemplate;
  // The first press, with camAngle still true, moves the camera out to 8.5; the next brings it
  // back to 8. The height is 4 either way.
  t.distance = was ? 8.5f : 8;
  t.height = 4;
}

}  // namespace game
