#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/modes/derby_race/level_data_derby_mode_script.h"
#include "game/shell/memory_tiers.h"

namespace vehicle {
class VehicleCamera;
}

namespace game {

// The "DerbyMode" scene's controller: the current level's set-up, the
// player's car and the opponents, the countdown, timer, counters, health
// pickups, win and loss with coins and unlocks, pause and every way out.
// Split by concern over derby_mode_igm*.cpp: start-up and frame, the level
// flow, the buttons.
class DerbyModeIGM : public engine::Component {
  TR_COMPONENT(DerbyModeIGM, engine::Component)
 public:
  // The latest controller created.
  static engine::Ref<DerbyModeIGM> ins;
  // App-run flags: set when the player moves on to the next derby level;
  // cleared by the first derby start-up of the run.
  static bool LevelCompleteboolad;
  static bool FirstTimelevelPlayedDerby;

  static constexpr int kLevelCoins = 100;
  static constexpr float kExtraTime = 60;
  static constexpr int kExtraTimeMemoryMB = memory::kExtraTimeAdvertMB;
  static constexpr int kRestartFlagMemoryMB = memory::kFullDetailMB;

  // ---- scene references ---------------------------------------------------
  std::vector<engine::Ref<LevelDataDerbyModeScript>> LevlesScript;
  std::vector<engine::Prefab> PlayerVehicles;
  std::vector<engine::Prefab> OpponentPlayers;
  engine::Prefab position;  // the floating opponent marker
  engine::Ref<engine::GameObject> positionCanvas;
  engine::Ref<vehicle::VehicleCamera> vehicleCamera;
  engine::Ref<engine::GameObject> OptionalItems;
  engine::Ref<engine::GameObject> MissionCompletePanel;
  engine::Ref<engine::GameObject> MissionFailPanel;
  engine::Ref<engine::GameObject> timeFinishedPanel;
  engine::Ref<engine::GameObject> noRewardPanel;
  engine::Ref<engine::GameObject> CrackPanel;
  engine::Ref<engine::GameObject> loadingScreen;
  engine::Ref<engine::GameObject> LoadingScreenLvl;
  engine::Ref<engine::Slider> LoadingBar;
  engine::Ref<engine::Text> StartRaceText;
  engine::Ref<engine::Text> TimeShow;
  engine::Ref<engine::Text> CarsLeftText;
  engine::Ref<engine::Text> ChancesLeftText;
  engine::Ref<engine::Text> currentPoints;
  engine::Ref<engine::Text> TotalPoints;
  engine::Ref<engine::Image> HealthImage;
  // Beside the bar: the player's health as a number, or that the next hit wrecks.
  engine::Ref<engine::Text> HealthText;
  // The win panel's lines: wrecks, damage dealt and time; the level's best.
  engine::Ref<engine::Text> ResultStats;
  engine::Ref<engine::Text> ResultRecord;
  // Offered while the player's car has been stuck for a while.
  engine::Ref<engine::GameObject> StuckHint;
  engine::Prefab healthobject;  // tag "life"
  std::vector<engine::Ref<engine::MeshRenderer>> enviornmentMeshRenderer;
  std::vector<std::shared_ptr<engine::Material>> enviornmentMaterial;
  engine::Ref<engine::AudioSource> BackGroundMusic;
  engine::Ref<engine::AudioSource> ButtonClickSound;
  engine::Ref<engine::AudioSource> ButtonBackSound;
  engine::Ref<engine::Slider> sound;
  engine::Ref<engine::Slider> music;

  // ---- state ----------------------------------------------------------------
  int currentLevel = 0;
  engine::Ref<engine::GameObject> Player;
  std::vector<engine::Ref<engine::GameObject>> AICar;
  std::vector<engine::Ref<engine::GameObject>> positionpanel;
  engine::Ref<engine::GameObject> spawnPoint;
  int TotalChancesleft = 1000;
  int points = 0;
  float timer = 120;
  int minutes = 0;
  int seconds = 0;
  bool useTimer = true;
  bool startGame = false;
  bool GameFinished = false;
  bool showad = false;
  float respawingtime = 10;
  bool useSteeringWheel = false;
  // The clock ran out; a removal then only counts down until extra time is granted.
  bool timeOver = false;
  // The level was cleared once in this scene: a second report pays nothing.
  bool levelCleared = false;
  // For the results: opponents taken out of play, health knocked off them.
  int wrecksMade = 0;
  int damageDealt = 0;
  float fightTime = 0;  // seconds the clock ran

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // ---- buttons --------------------------------------------------------------
  void startTheRace();
  void PauseButton(engine::GameObject* panel);
  void ResumeButton(engine::GameObject* panel);
  void RestartLevel();
  void NextLevel();
  void LoadScene(const std::string& SceneName);
  void modeSelectionClick();
  void ExtraTimeBTN();
  void ResetCar();
  void ActivatePanel(engine::GameObject* panel);
  void DeactivatePanel(engine::GameObject* panel);
  void Musicvalue();
  void SoundValue();
  void SetSteeringControls();
  void SettiltControls();
  void SetButtonControls();

  // ---- called by the cars ---------------------------------------------------
  void RemoveCar(engine::GameObject* car);
  void playerHit();
  void MissionFail();
  void StartChasing();
  void showCarckPanel();
  void startSpawnHealthObj();
  void CountDamageDealt(int damage);

  // The level's data component, or null for an index outside the list.
  LevelDataDerbyModeScript* Level() const;
  // The rewarded advert answered the extra-time request.
  void ExtraTimeGranted();

 private:
  // Start-up.
  void SetUpLevel();
  void SpawnPlayer(const LevelDataDerbyModeScript& level);
  void SpawnOpponents(const LevelDataDerbyModeScript& level);
  void SpawnOpponent(const LevelDataDerbyModeScript& level, int i);
  void ApplyEnviornmentMaterial(const LevelDataDerbyModeScript& level);
  void ApplySoundSetting();
  void RefreshCounters();
  // Each frame.
  void ReadRewardAnswer();
  void ReadExtraTimeRequest();
  void TimerStep();
  void ShowTime();
  // Flow.
  engine::Routine Countdown();
  void StartRace();
  void Release(engine::GameObject& car);
  void PickChaser();
  void SpawnHealthObj();
  void LevelFinished();
  void LevelComplete();
  void TimeOver();
  void ShowFailPanel();
  void ClearStartRaceText();
  void HideCrackPanel();
  void HideLoadingScreenLvl();
  void HideBoxBanner();
  void ClearLoadAdFlags();
  void Announce(const std::string& text);
  void PutPlayerOnStart();
  void ShowStuckHint();
  void ShowResults();
  void SetOptionalItems(bool shown);
  std::string Event(std::string_view suffix) const;
  // Leaving.
  engine::Routine HomeSequence();
  void LoadAsync(std::string_view scene);
  engine::Routine ExtraTimeAdvert();

  // The level's own draws (chasers, pickups), seeded from the engine's
  // source at start-up, so effects drawing from that source do not change
  // how a level plays.
  int Pick(int count);
  std::mt19937 levelRandom_;
  bool extraTimeAnswered_ = false;
};

}  // namespace game
