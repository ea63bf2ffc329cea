#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/engine.h"
#include "engine/graphics/colors.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/shell/finish_order.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace vehicle {
class VehicleButtons;
class VehicleCamera;
}  // namespace vehicle

namespace game {

class LevelDataRaceModeScript;
class RaceProgress;

// The "SecondMode" scene's controller: level set-up, the fly-over and the
// start lights, the timer, the finish and its rewards, the doubled reward,
// pause and every way out. Its code is split by concern over the
// race_mode_igm_*.cpp files of this folder.
class RaceModeIGM : public engine::Component {
  TR_COMPONENT(RaceModeIGM, engine::Component)
 public:
  // Set on creation unless a live one exists.
  static engine::Ref<RaceModeIGM> ins;
  // Set after moving on to the next race level; an interstitial follows.
  static bool LevelCompleteboolad;

  static constexpr float kIntroTime = 6;
  static constexpr int kHighAwardLevel = 4;  // from here on a win pays more
  static constexpr int kLowAward = 2000;
  static constexpr int kHighAward = 3000;
  static constexpr int kBikeUnlockLevel = 6;
  static constexpr int kRaceLocksLevel = 10;

  // ---- scene references ----------------------------------------------------
  std::vector<engine::Ref<LevelDataRaceModeScript>> LevlesScript;
  std::vector<engine::Prefab> PlayerVehicles;
  std::vector<engine::Prefab> OpponentPlayers;
  engine::Ref<vehicle::VehicleCamera> vehicleCamera;
  std::vector<engine::Ref<engine::GameObject>> OptionalItems;
  engine::Ref<engine::GameObject> controlButtons;
  engine::Ref<engine::GameObject> SkipButton;
  std::array<engine::Ref<engine::Image>, 4> Lights;
  engine::Color RedLight{0.9f, 0.1f, 0.1f, 1};
  engine::Color GreenLight{0.1f, 0.9f, 0.2f, 1};
  engine::Ref<engine::GameObject> LightsPanel;
  engine::Ref<engine::GameObject> MissionFailPanel, timeFinishedPanel, YouFailPanel,
      CongratulationPanel, modeDialogue;
  engine::Ref<engine::Text> LevelFailInfo;
  engine::Ref<engine::Text> TimeShow;
  engine::Ref<engine::Text> currentPoints;
  engine::Ref<engine::Text> TotalPoints;
  engine::Ref<engine::GameObject> loadingScreen, LoadingScreenLvl;
  engine::Ref<engine::Slider> LoadingBar;
  engine::Ref<engine::Camera> blurradial;
  engine::Ref<vehicle::VehicleButtons> mobilebuttons;
  engine::Ref<engine::AudioSource> BackGroundMusic, ButtonClickSound, ButtonBackSound;
  engine::Ref<engine::Slider> sound, music;
  engine::Ref<engine::GameObject> CameraObject;  // the intro fly-over
  // The rear-view and front-view buttons: one shows at a time, so the same
  // place (and the camera key) switches between the cameras.
  engine::Ref<engine::GameObject> BackCamButton, FrontCamButton;
  // The result panels' lines: finishing order, and time with the best.
  std::vector<engine::Ref<engine::Text>> ResultOrder, ResultTime;
  // Offered while the player's car is stuck.
  engine::Ref<engine::GameObject> StuckHint;
  // Where the scene puts the cars it makes; null puts them in the active scene.
  engine::Ref<engine::GameObject> carsParent;

  // ---- state ---------------------------------------------------------------
  int currentLevel = 0;
  engine::Ref<engine::GameObject> Player;
  std::vector<engine::Ref<engine::GameObject>> AICar;
  engine::Ref<engine::GameObject> spawnPoint;
  int points = 0;
  float timer = 120;
  int minutes = 0, seconds = 0;
  bool useTimer = false;
  bool GameFinished = false;
  bool IsAlreadyPaused = false;
  bool useNitro = false;
  bool useSteeringWheel = false;
  // The skip control's pulsing animation plays.
  bool SkipButtonAnimation = true;
  // The lights panel's animation flag.
  bool SlideDown = true;
  // The cars have been let go at the green light.
  bool released() const { return released_; }
  engine::GameObject* BackCam() const { return backCam_.Get(); }
  engine::GameObject* LevelFinishCam() const { return finishCam_.Get(); }
  LevelDataRaceModeScript* CurrentLevelData() const;

  // ---- standings (race_mode_igm_standings.cpp) -------------------------------
  // The start waits while the player cannot drive: an advert on screen.
  bool StartHeld() const;
  // Seconds since the green light, stopped when the player finishes.
  float RaceTime() const { return raceTime_; }
  // The player's place now (1 = leading) among all cars of the race.
  int PlayerPosition() const;
  // The same read from standings already taken this frame.
  int PlayerPosition(const std::vector<engine::GameObject*>& standings) const;
  int CarsInRace() const;
  // Every car of the race, the player's first.
  std::vector<engine::GameObject*> RaceCars() const;
  // Cars in finishing order so far, then the rest by how far they got.
  std::vector<engine::GameObject*> Standings() const;
  // Seconds to the car ahead at the player's pace, 0 when leading.
  float GapAhead() const;
  float GapAhead(const std::vector<engine::GameObject*>& standings) const;

  // ---- lifecycle -----------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  // ---- race flow (race_mode_igm_flow.cpp) ------------------------------------
  void SkipBtn();
  void CheckPosition(int PositionNo, int type, engine::GameObject* car);
  void LevelFail();
  void LevelFail_Race();
  void LevelFinished();
  void UseNitro();
  void UseNitroStop();
  void ResetCar();
  void ExtraTimeBTN();
  void DoubleReward_Button();
  // Reward code 5: the race's coins doubled, the doubled amount added again.
  void Doubling_Coinsafter_Reward();

  // ---- buttons and ways out (race_mode_igm_buttons.cpp) ----------------------
  void PauseButton(engine::GameObject* panel);
  void ResumeButton(engine::GameObject* panel);
  void RestartLevel();
  void NextLevel();
  void LoadScene(const std::string& SceneName);
  void modeSelectionClick();
  void ShowBackCamera();
  void ShowFrontCamera();
  void ActivatePanel(engine::GameObject* panel);
  void DeactivatePanel(engine::GameObject* panel);
  // The music / sound slider's new value.
  void Musicvalue(float value);
  void SoundValue(float value);
  void SetSteeringControls();
  void SettiltControls();
  void SetButtonControls();

 private:
  // race_mode_igm.cpp
  void ApplyControls();
  void SetUpLevel();
  void SpawnPlayer();
  void SpawnOpponents();
  void ApplySoundSetting();
  void ReportStart();
  void StartAdverts();
  void HideBoxBanner();
  void ShowInterstitial();
  void HideLoadingScreenLvl();
  void LevelCompleteAd();
  void MenuLoadAd();
  engine::GameObject& MakeCar(const engine::Prefab& prefab, const engine::GameObject& at);
  // race_mode_igm_flow.cpp
  engine::Routine StartLights();
  void ReleaseCars();
  void StepTimer(float dt);
  void TimeOver();
  void StepCameraAndNitro(float dt);
  void LevelComplete();
  void ShowCongratulation();
  void RaceLostAdvert();
  void ShowOptionalItems(bool shown);
  void StepRaceClock(float dt);
  void NoteFinish(engine::GameObject* car);
  void ShowResults();
  void ShowCameraButtons(bool rearOn);
  std::string Event(std::string_view what) const;
  // race_mode_igm_buttons.cpp
  engine::Routine Restart();
  engine::Routine GoHome();
  engine::Routine GoNext();
  engine::Routine LoadWithBar(std::shared_ptr<engine::AsyncOperation> load);

  engine::Ref<engine::GameObject> backCam_, finishCam_;
  bool released_ = false;
  bool leaving_ = false;  // a way out has been taken
  float raceTime_ = 0;
  FinishOrder finish_;
  // Each car's progress as last found, searched for again only once the
  // hierarchy has changed: the standings read it every frame.
  mutable std::vector<std::pair<const engine::GameObject*, const RaceProgress*>> progressOf_;
  mutable uint64_t progressVersion_ = 0;
  const RaceProgress* ProgressOf(const engine::GameObject* car) const;
  bool finishSeen_ = false;      // the player's first crossing decides
  bool levelCompleted_ = false;  // one win pays once
  bool startedUp_ = false;
  bool timeShowRed_ = false, timeShowGreen_ = false;
};

}  // namespace game
