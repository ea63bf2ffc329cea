// The finish, the result and the ways out: next level, restart, home and
// mode selection.
#include "engine/core/time.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/ingame_manager_parts.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/level_data_script.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/pause_controller.h"
#include "game/shell/saved_keys.h"
#include "game/shell/scene_loading.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

using engine::PlayerPrefs;
using stunt_detail::MemoryAbove;
using stunt_detail::Scenes;
using stunt_detail::Show;

namespace {
constexpr char kFinishScene[] = "FirstModeLevelFinishAnim";

// Ties the banner to the end of a load: it stays up while the scene comes in and goes when
// `completed` fires, after which the optional extra step runs. With a null load neither of the two
// happens.
void HideBoxBannerWhenDone(const std::shared_ptr<engine::AsyncOperation>& load,
                           std::function<void()> also = {}) {
  if (!load) return;
  load->completed = [also = std::move(also)] {
    if (admanager::Instance) admanager::Instance->hideBoxBanner();
    if (also) also();
  };
}
}  // namespace

void IngameManager::LevelFinished() {
  // A bounce on the finish line, or a second call while the result waits,
  // must not pay or unlock twice.
  if (finished) return;
  finished = true;
  const int n = currentLevel;
  // The two families build their keys through different functions. The key goes from 0 to 1 on the
  // first clear, so a replay of the same level reports only `_clear_overall`.
  const std::string firstKey =
      StuntMode_New_Bool ? keys::FirstAttempt(n) : keys::FirstAttemptMegaRamp(n);
  if (PlayerPrefs::GetInt(firstKey) == 0) {
    Report("_clear_1stattempt");
    PlayerPrefs::SetInt(firstKey, 1);
  }
  Report("_clear_overall");
  if (vehicleCamera) {
    // Following is switched off before the pose is set, so that the camera can hold the finish
    // shot instead of going after the car.
    vehicleCamera->SetFollowing(false);
    if (levelscript && levelscript->finishCameraTargetPosition) {
      const auto& pose = levelscript->finishCameraTargetPosition->transform;
      vehicleCamera->transform().SetPosition(pose.Position());
      vehicleCamera->transform().SetRotation(pose.Rotation());
    }
  }
  GameFinished = true;
  Show(MissionFailPanel, false);
  HideObjects();
  // Both calls go by method name. The scene swap comes first, at 2 s, because the result at 3 s
  // sets the time scale to 0.
  Invoke("LoadFinishAnimation", 2);
  Invoke("ShowLevelComplete", 3);
}

void IngameManager::LoadFinishAnimation() {
  Show(Player, false);
  Scenes().UnloadSceneAsync(ContentSceneName());
  // The additive load leaves the other open scenes in place, which the result needs a second
  // later.
  Scenes().LoadSceneAsync(kFinishScene, engine::LoadSceneMode::Additive);
}

// The test is strict: a device with exactly `kHeavyEffectsMB` gets the short wait of 0.1 s.
float IngameManager::LoadingWait() {
  return MemoryAbove(memory::kHeavyEffectsMB) ? 2.5f : 0.1f;
}

void IngameManager::NextLevel() {
  // `ShowLevelComplete` left the time scale at 0, and the next level must not start frozen.
  engine::Time::SetTimeScale(1);
  rewardAdShown = false;
  Show(loadingScreen, true);
  StartRoutine(LoadAfterRealWait(LoadingWait(), "", true));
}

void IngameManager::RestartLevel() {
  PauseController::Unpause(&IsAlreadyPaused);
  rewardAdShown = false;
  Show(loadingScreen, true);
  StartRoutine(LoadAfterRealWait(LoadingWait(), "Game", false));
}

// The argument is ignored: whatever name a button passes, this goes to the main menu, with the
// list that fits the current family.
void IngameManager::LoadScene(const std::string& /*sceneName*/) {
  PauseController::Unpause(&IsAlreadyPaused);
  PauseController::ReturnTo(StuntMode_New_Bool ? MenuList::Hurdle : MenuList::Modes);
  rewardAdShown = false;
  Show(loadingScreen, true);
  StartRoutine(LoadAfterRealWait(4, "MainMenu", false));
}

void IngameManager::modeSelectionClick() {
  PauseController::Unpause(&IsAlreadyPaused);
  rewardAdShown = false;
  PlayerPrefs::SetInt(keys::kModeSelection, 1);
  Show(loadingScreen, true);
  // Unlike the other exits, this one loads at once and by index, with no wait and no loading bar,
  // so the flag above has to be saved first.
  Scenes().LoadScene(1);
}

// An empty scene with `nextLevel` picks the next level's scene.
engine::Routine IngameManager::LoadAfterRealWait(float wait, std::string scene, bool nextLevel) {
  // Real time is counted, so the wait ends even if the time scale is still 0.
  co_await engine::WaitRealtime(wait);
  std::function<void()> report;
  if (nextLevel) {
    const int next = currentLevel + 1;
    PlayerPrefs::SetInt(keys::kCurrentLevel, next);
    // One less than the list size: with 21 entries there are 20 levels, so finishing level 20
    // gives `next` 21 and wraps to level 1.
    const int megaRampLevels = static_cast<int>(LevlesScript.size()) - 1;
    scene = "Game";
    if (IsGameScene() && StuntMode_New_Bool) {
      // Past the last hurdle level the saved level goes back to 1, and clearing the flag takes the
      // player out of the hurdle family by way of the menu.
      if (next > kLastHurdleLevel) {
        currentLevel = 1;
        PlayerPrefs::SetInt(keys::kCurrentLevel, 1);
        StuntMode_New_Bool = false;
        scene = "MainMenu";
      }
    } else if (next > megaRampLevels) {
      currentLevel = 1;
      PlayerPrefs::SetInt(keys::kCurrentLevel, 1);
      if (IsGameScene()) scene = "SecondMode";
    }
    // The level is copied because the report runs when the load completes, and by then this
    // controller may be gone. The lambda must not capture `this`.
    const int level = currentLevel;
    report = [level] {
      CustomAnalytics::eventMessage(
          std::string(IngameManager::StuntMode_New_Bool ? "stunt" : "MegaRamp") +
          std::to_string(level) + "_Next");
    };
  } else if (scene == "Game" && !finished) {
    // Playing a finished level again is not reported as a restart.
    Report("_restart");
  }
  auto load = Scenes().LoadSceneAsync(scene);
  HideBoxBannerWhenDone(load, report);
  co_await AdvanceLoadingBar(load, LoadingBar);
}

}  // namespace game
