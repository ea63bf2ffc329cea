#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace vehicle {
class CarController;
class VehicleButtons;
class VehicleCamera;
}  // namespace vehicle

namespace fx {
class RadialBlur;
}

namespace game {

class LevelDataScript;
class PlayerScript;

// The "Game" scene's controller: one stunt or hurdle level from loading to
// the result panel. Its code is split by concern over the ingame_manager_*.cpp
// files of this folder (life cycle and every frame; intro and level set-up;
// car entry and preview; nitro and pickups; finish and scene changes;
// buttons).
class IngameManager : public engine::Component {
  TR_COMPONENT(IngameManager, engine::Component)
 public:
  // The controller of the running "Game" scene; the latest one created.
  static engine::Ref<IngameManager> gm;
  // The level family: hurdle levels when set, mega-ramp levels when clear.
  // The menu sets it just before it loads the scene.
  static bool& StuntMode_New_Bool;
  static bool rewardAdShown;

  // Hurdle levels chain up to this one; the next one returns to the menu.
  static constexpr int kLastHurdleLevel = 13;
  static constexpr float kIntroSeconds = 23.5f;

  // ---- per-level state ----
  int currentLevel = 1;
  int indexP = 0;
  int points = 0;
  int GoldCoins = 0;
  float timer = 0;
  int minutes = 0;
  int seconds = 0;
  float Fuel = 100;
  bool useTimer = false;
  bool useFuel = false;
  bool GameFinished = false;
  bool finished = false;
  bool IsAlreadyPaused = false;
  bool useNitro = false;
  bool playerEnterbool = false;
  bool FirstTimeCarEnterbool = true;
  bool showEnviormentBool = false;
  bool SkipButtonPressed = false;
  bool CurrentLevel3_bool = false;
  bool ChangePoliceAi_Cars_Targetbool = false;
  float Original_CarSpeed = 0;
  bool useSteeringWheel = false;
  bool camAngle = true;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<LevelDataScript> levelscript;
  engine::Ref<engine::GameObject> spawnPoint;

  // ---- vehicles and characters ----
  std::vector<engine::Prefab> PlayerVehicles;
  std::vector<engine::Ref<engine::GameObject>> players, cameraFollows, uiCanvases;
  std::array<engine::Ref<engine::GameObject>, 4> PlayerCharacterObjects;
  std::vector<engine::Ref<engine::GameObject>> levelStartAnimations;
  // One entry per level; entry 0 stands for no level, so the mega-ramp
  // levels are its length minus one.
  std::vector<std::string> LevlesScript;

  // ---- cameras ----
  engine::Ref<vehicle::VehicleCamera> vehicleCamera;
  engine::Ref<engine::GameObject> Camera_For_Start;
  engine::Ref<engine::GameObject> cameraAnimation123;
  engine::Ref<fx::RadialBlur> blurradial;

  // ---- panels ----
  engine::Ref<engine::GameObject> loadingScreen, LoadingScreenLvl, CanvasMainPanel, PausePanel,
      MissionCompletePanel, CongratulationPanel, MissionFailPanel, timeFinishedPanel,
      FuelFinishedPanel, RewardAdPanel, noRewardPanel, No_Money_For_Time, modeDialogue, rateUs,
      ownAd, SetControls1stTime, oldCarShowDialogue, tutoObjects;
  engine::Ref<engine::Slider> LoadingBar;

  // ---- controls and labels ----
  std::vector<engine::Ref<engine::GameObject>> OptionalItems;
  engine::Ref<engine::GameObject> CarEnterBtn, handBtn, SkipButton;
  std::vector<engine::Ref<engine::GameObject>> HulkSkipButton;
  std::vector<engine::Ref<engine::GameObject>> right_leftBtns;
  engine::Ref<engine::GameObject> NOS;
  // The gun's button, shown on levels that give the car bullets.
  engine::Ref<engine::GameObject> fireButton;
  engine::Ref<vehicle::VehicleButtons> mobilebuttons;
  engine::Ref<engine::Text> currentPoints, TotalPoints, GoldCoinsText, TimeShow, TimeShow_Menu;
  engine::Ref<engine::Slider> sound, music;

  // ---- effects and sound ----
  engine::Ref<engine::GameObject> FuelFull, Wrecked, CHeckPointImage, DontHitPoliceCar_Text,
      Helicopter, ConfettiCoinsEffect, BlackImageForCarSitting;
  engine::Prefab bullet;
  engine::Ref<engine::GameObject> bulletSpawn_Point;
  engine::Ref<engine::AudioSource> BackGroundMusic, ButtonClickSound, ButtonBackSound, powersound,
      boostersound, SoundEffect_source;
  std::vector<std::string> stuntsounds;
  // Another title's store page, opened by the cross-promotion advert.
  std::string ownAdLink;
  // The game's store page, opened by the rate button.
  std::string rateUsLink;

  // ---- life cycle and every frame (ingame_manager.cpp) ----
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  // ---- intro and level set-up (ingame_manager_intro.cpp) ----
  void setEnviornment();
  void Skip_VeryBeginningAnimation();
  void Hide_StartingAnim_Of_Lvls();
  void Skip_StartingAnim_Of_Lvls();
  void LoadingFalse();
  void ShowNitroButton();
  // The content scene of level N of the running family.
  std::string ContentSceneName() const;
  bool IsGameScene() const;

  // ---- car entry and preview (ingame_manager_entry.cpp) ----
  void PlayerEnter_in_Car();
  void MakebuttonInteractable();
  void Skip_ForCameraAnimation123();
  void EndCameraAnimation123();
  void SkipBtn();
  void HideObjects();
  void ShowObjects();
  void ShowHideCarEnter_btn(bool active);

  // ---- nitro and pickups (ingame_manager_nitro.cpp) ----
  void UseNitro();
  void UseSupperNitro();
  void UseNitroStop();
  // The on-screen nitro button: a boost as long as a booster pad's.
  void NitroButton();
  void ShowNitroButtonAgain();
  void IncreasingFuelOfCar();
  void HideFuelFull();
  void ShowConfettiCoins();
  void HideConfettiCoins();
  void showleftRightButtons();
  void HideLeftRightButtons();
  static constexpr float kLeftRightHintSeconds = 4;
  void Activating_Hiding_MoveUPwards_GameObjects();
  void spawnBullets();
  // The level gives the car a gun.
  bool HasBullets() const { return static_cast<bool>(bullet.build); }
  void ResetCar();

  // ---- finish and scene changes (ingame_manager_finish.cpp) ----
  void LevelFinished();
  void LoadFinishAnimation();
  void NextLevel();
  void RestartLevel();
  void LoadScene(const std::string& sceneName);
  void modeSelectionClick();

  // ---- results, rewards and refills (ingame_manager_result.cpp) ----
  void ShowLevelComplete();
  void CalculatePoints();
  void UnlockNextLevel();
  void Hurdle_ModeLevel_UnLocks();
  void DoubleReward_Button();
  void Doubling_Coinsafter_Reward();
  void rateUS();
  void TimeFinished();
  void FuelFinished();
  void GettingExtra_Time_After_PayingMoney();
  void GettingExtra_Fuel_ForCarByMoney();
  void GettingExtra_Fuel_By_RewardAd();
  void ExtraTimeBTN();
  void Extra_FuelBtn();
  void LevelFail();
  void ShowRewardAd();
  void ShowNoRewardAd();
  // Doubled rewards granted on this level's result.
  int doubledRewards = 0;
  // Whether this level's result has been paid.
  bool resultPaid() const { return resultPaid_; }

  // ---- buttons (ingame_manager_buttons.cpp) ----
  void PauseButton(const engine::Ref<engine::GameObject>& panel);
  void ResumeButton(const engine::Ref<engine::GameObject>& panel);
  void SetButtonControls();
  void SetSteeringControls();
  void SettiltControls();
  void SetControls();
  void Musicvalue();
  void SoundValue();
  void camAngleChange();
  void ownadClick();
  void ownadCloseClick();
  void ShowInter();
  void ShowInterAD();
  void ActivatePanel(const engine::Ref<engine::GameObject>& panel);
  void DeactivatePanel(const engine::Ref<engine::GameObject>& panel);
  void oldcarpanel_hide();
  void LoadSceneOldcar();

  // The analytics prefix of the running family ("stunt" or "MegaRamp").
  std::string Prefix() const;
  PlayerScript* CarScript() const;
  vehicle::CarController* CarControl() const;

 private:
  engine::Routine LoadContent();
  engine::Routine LevelSetupA();
  engine::Routine LevelSetupB();
  engine::Routine AfterLevelAnimation();
  engine::Routine EntrySequence();
  engine::Routine LoadAfterRealWait(float wait, std::string scene, bool nextLevelReport);
  void BackToMenuAfterBadLevel(const std::string& why);
  static int FirstPlayableLevel(int saved);
  void FindLevelData();
  void StartLevelPlay();
  void SpawnCar();
  void TuneCar(vehicle::CarController& car) const;
  void StartEnvironmentPreview();
  void SetControlScheme(int scheme);
  void UpdateClock();
  void UpdateFuel();
  void UpdateCameraDistance();
  void UpdateCarExtras();
  void UpdateGun();
  void Report(const std::string& suffix) const;
  std::string Event(const std::string& suffix) const;
  static float LoadingWait();
  void StopActivity();

  void UnlockModes();
  void CountTowardRatePrompt();
  void SetCarKinematic(bool on);
  void RefillFuel();
  void RestartClockWithExtraTime();
  bool PayForRefill();
  void PollRewardFlags();

  bool resultPaid_ = false;
  bool enterLocked_ = false;
  bool entering_ = false;
};

}  // namespace game
