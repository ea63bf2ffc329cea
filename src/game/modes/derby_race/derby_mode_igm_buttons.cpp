/*
 * Answers the derby's menu buttons: pausing, restarting or leaving the level, moving to the next
 * one, asking for extra time and choosing the controls. Handlers that leave the scene first end
 * the pause or set the time scale to 1, then show the loading screen and load. Extra time travels
 * through PlayerPrefs: the button stores a request, ReadExtraTimeRequest consumes it and starts
 * the advert, and ExtraTimeGranted or the ExtraTimeAdvert timeout stores the answer. Those last
 * two share extraTimeAnswered_, so the timeout does not overwrite a reward already granted.
 */
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/device/system_info.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/ads/reward_code.h"
#include "game/menu/main_menu_manager.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/pause_controller.h"
#include "game/shell/saved_keys.h"
#include "game/shell/scene_loading.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

using engine::PlayerPrefs;

namespace {
constexpr float kHomeWait = 3;
constexpr char kMainMenu[] = "MainMenu";
constexpr int kMenuBuildIndex = 1;
// The rewarded advert's overlay lasts 2 s of real time; its answer is in by then.
constexpr float kRewardAnswerWait = 2.5f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void DerbyModeIGM::PauseButton(engine::GameObject* panel) {
  PauseController::Pause({panel, Event("_pause")});
  SetOptionalItems(false);
}

void DerbyModeIGM::ResumeButton(engine::GameObject* panel) {
  PauseController::Resume(panel, Event("_resume"), true);
  SetOptionalItems(true);
}

void DerbyModeIGM::LoadAsync(std::string_view scene) {
  auto load = engine::Engine::Current().Scenes().LoadSceneAsync(scene);
  if (!load) return;
  // The callback captures nothing, so it does not depend on this component still existing when the
  // load completes.
  load->completed = [] {
    if (admanager::Instance) admanager::Instance->hideBoxBanner();
  };
  StartRoutine(AdvanceLoadingBar(load, LoadingBar));
}

void DerbyModeIGM::RestartLevel() {
  PauseController::Unpause();
  Show(loadingScreen, true);
  if (engine::Scene* active = engine::Engine::Current().Scenes().ActiveScene())
    LoadAsync(active->Name());
  if (engine::SystemInfo::systemMemorySize() > kRestartFlagMemoryMB)
    PlayerPrefs::SetInt(keys::kLvlFailedAdCallDB, 1);
}

// The name passed in is ignored: this path leads to the main menu, after the wait in HomeSequence.
void DerbyModeIGM::LoadScene(const std::string& /*SceneName*/) {
  PauseController::Unpause();
  PauseController::ReturnTo(MenuList::Derby);
  Show(loadingScreen, true);
  StartRoutine(HomeSequence());
}

engine::Routine DerbyModeIGM::HomeSequence() {
  co_await engine::Wait(kHomeWait);
  LoadAsync(kMainMenu);
}

void DerbyModeIGM::NextLevel() {
  engine::Time::SetTimeScale(1);
  Show(loadingScreen, true);
  const int played = currentLevel;
  CustomAnalytics::eventMessage("derby" + std::to_string(played + 1) + "_load");
  PlayerPrefs::SetInt(keys::kCurrentLevel, played + 1);
  const int next = PlayerPrefs::GetInt(keys::kCurrentLevel);
  // With five levels, leaving index 3 stores 4 and reloads the active scene; leaving index 4
  // stores 5, which is past the end, so the value returns to 0 and the main menu opens. The cast
  // comes before the subtraction, so an empty list gives -1, not a huge unsigned number.
  if (next > static_cast<int>(LevlesScript.size()) - 1) {
    PlayerPrefs::SetInt(keys::kCurrentLevel, 0);
    engine::Engine::Current().Scenes().LoadScene(kMainMenu);
  } else if (engine::Scene* active = engine::Engine::Current().Scenes().ActiveScene()) {
    LoadAsync(active->Name());
  }
  LevelCompleteboolad = true;
  CustomAnalytics::eventMessage("Derby" + std::to_string(played) + "_Next");
}

void DerbyModeIGM::modeSelectionClick() {
  PauseController::Unpause();
  PlayerPrefs::SetInt(keys::kModeSelection, 1);
  Show(loadingScreen, true);
  engine::Engine::Current().Scenes().LoadScene(kMenuBuildIndex);
}

// The request goes to a rewarded advert; its answer comes back through
// "RewardWacthed": 1 when it was watched, 2 when none could be shown.
void DerbyModeIGM::ExtraTimeBTN() {
  // At or below the memory limit no request is stored, so the panel is the whole answer.
  if (engine::SystemInfo::systemMemorySize() <= kExtraTimeMemoryMB) {
    Show(noRewardPanel, true);
    return;
  }
  MainMenuManager::CarBuyRewardAd = false;
  PlayerPrefs::SetInt(keys::kRewardAdCallDB, 1);
}

void DerbyModeIGM::ReadExtraTimeRequest() {
  if (PlayerPrefs::GetInt(keys::kRewardAdCallDB) != 1) return;
  // Cleared before the advert starts, so a repeated call does not start a second one for the same
  // press.
  PlayerPrefs::SetInt(keys::kRewardAdCallDB, 0);
  if (!admanager::Instance) {
    PlayerPrefs::SetInt(keys::kRewardWacthed, 2);
    return;
  }
  // Must come before the advert call: an answer given during that call sets the flag, and
  // resetting it afterwards would let the timeout store 2 over the reward.
  extraTimeAnswered_ = false;
  admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::DerbyExtraTime);
  StartRoutine(ExtraTimeAdvert());
}

void DerbyModeIGM::ExtraTimeGranted() {
  extraTimeAnswered_ = true;
  PlayerPrefs::SetInt(keys::kRewardWacthed, 1);
}

engine::Routine DerbyModeIGM::ExtraTimeAdvert() {
  co_await engine::WaitRealtime(kRewardAnswerWait);
  if (!extraTimeAnswered_) PlayerPrefs::SetInt(keys::kRewardWacthed, 2);
}

void DerbyModeIGM::ResetCar() {
  PauseController::ResetCar([this] { PutPlayerOnStart(); });
}

void DerbyModeIGM::ActivatePanel(engine::GameObject* panel) {
  if (panel) panel->SetActive(true);
}

void DerbyModeIGM::DeactivatePanel(engine::GameObject* panel) {
  if (panel) panel->SetActive(false);
}

void DerbyModeIGM::Musicvalue() {
  PauseController::MusicSlider(music.Get());
}

void DerbyModeIGM::SoundValue() {
  PauseController::SoundSlider(sound.Get());
}

void DerbyModeIGM::SetSteeringControls() {
  // The flag follows the scheme number that SetControlScheme returns, not the one asked for.
  useSteeringWheel = PauseController::SetControlScheme(1) == 1;
}

void DerbyModeIGM::SettiltControls() {
  useSteeringWheel = PauseController::SetControlScheme(2) == 1;
}

void DerbyModeIGM::SetButtonControls() {
  useSteeringWheel = PauseController::SetControlScheme(0) == 1;
}

}  // namespace game
