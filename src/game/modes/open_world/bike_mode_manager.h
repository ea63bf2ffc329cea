#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shell/level_data_script.h"
#include "kits/bike/bike_camera.h"

namespace game {

// The "BikeMode" scene's controller: one bike per level, the opening view
// of the course until skipped, the finish with coins and the next level,
// pause, and the ways out. Split over bike_mode_manager*.cpp by concern.
class BikeModeManager : public engine::Component {
  TR_COMPONENT(BikeModeManager, engine::Component)
 public:
  static engine::Ref<BikeModeManager> instance;

  std::vector<engine::Ref<LevelDataScript>> LevlesScript;  // by level number
  std::vector<engine::Prefab> PlayerBikes;                 // by level number
  engine::Ref<bike::BikeCamera> bikeCamera;
  engine::Ref<engine::Camera> cameraObject;
  std::vector<engine::Ref<engine::GameObject>> OptionalItems;
  engine::Ref<engine::GameObject> SkipButton, tutoObjects;
  engine::Ref<engine::GameObject> PausePanel, MissionCompletePanel, MissionFailPanel, modeDialogue,
      rateUs, ownAd, RewardAdPanel, noRewardPanel, oldCarShowDialogue, ShowAdAfter3Sec;
  engine::Ref<engine::GameObject> loadingScreen, LoadingScreenLvl;
  engine::Ref<engine::Text> TimeShow, TotalPoints, currentPoints;
  engine::Ref<engine::AudioSource> BackGroundMusic, ButtonClickSound, ButtonBackSound;
  // The level select: a button a level, open up to the highest unlocked.
  engine::Ref<engine::GameObject> LevelSelectPanel;
  std::vector<engine::Ref<engine::Button>> LevelButtons;  // by level number; null for none
  std::string rateUsLink;                                 // this game's store page
  std::string ownAdLink;                                  // the promoted game's store page

  int currentLevel = 0;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> spawnPoint;
  float timer = 0;
  bool useTimer = false;
  bool GameFinished = false;
  bool IsAlreadyPaused = false;
  int points = 0;
  bool camAngle = true;

  // The level being played, or null when the scene lacks it.
  LevelDataScript* Level() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  void setEnviornment();
  // bike_mode_manager_levels.cpp
  void ShowLevelSelect();
  void HideLevelSelect();
  void PlayBikeLevel(int level);
  void SpawnPlayerVehicle();
  void ShowEnviornment();
  void CheckSound();
  void HideObjects();
  void ShowObjects();
  void SkipBtn();
  void LevelFinished();
  void ShowLevelComplete();
  void CalculatePoints();
  void UnlockNextLevel();
  void PauseButton(engine::GameObject* panel);
  void ResumeButton(engine::GameObject* panel);
  void RestartLevel();
  void NextLevel();
  void LoadScene(const std::string& SceneName);
  void modeSelectionClick();
  void ResetCar();
  void move_To_New_Scene();
  void ShowingAdsAfter3SecMsg();
  void ShowAd();
  void rateUS();
  void ownadClick();
  void ownadCloseClick();
  void ActivatePanel(engine::GameObject* panel);
  void DeactivatePanel(engine::GameObject* panel);
  void ShowRewardAd();
  void ShowNoRewardAd();
  void oldcarpanel_hide();
  void LoadSceneOldcar();
  void DoubleReward_Button();
  void ExtraTimeBTN();
  void camAngleChange();
  void LoadingFalse();
  void StopActivity();
};

}  // namespace game
