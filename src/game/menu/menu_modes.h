#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace game {

class MainMenuManager;

// The mode selection, the level lists and every scene launch from the menu.
// One of the menu's panel controllers; the menu keeps these operation names
// too ("MainMenuManager.LoadRacingScene"). The loading screen itself stays
// with the menu, which also shows it for the garage's view switches.
class MenuModes : public engine::Component {
  TR_COMPONENT(MenuModes, engine::Component)
 public:
  engine::Ref<engine::GameObject> modeSelectionCarer;
  engine::Ref<engine::GameObject> modepanel;
  engine::Ref<engine::GameObject> newModepanel;
  engine::Ref<engine::GameObject> normalLoading;
  engine::Ref<engine::GameObject> puzzleLoad;
  engine::Ref<engine::Slider> LoadingBar;
  float TimetoWait = 0.1f;
  engine::Ref<engine::GameObject> SelectfromStart;
  // Indexed by level number; entry 0 is not used.
  std::vector<engine::Ref<engine::Button>> HurdelLevels;
  std::vector<engine::Ref<engine::Button>> RaceLevelBTNs;
  std::vector<engine::Ref<engine::Button>> DerbyLevelBTNs;
  std::vector<engine::Ref<engine::GameObject>> HurdelLocks;
  std::vector<engine::Ref<engine::GameObject>> RaceLocks;
  std::vector<engine::Ref<engine::GameObject>> DerbyLocks;
  std::string currentLevel;  // marker picture of the furthest unlocked derby level
  int Day_Racing_Levels_Nu = 0;
  int Night_Racing_Levels_Nu = 0;
  std::string levelName;

  void OnDisable() override;

  void PlayButtonClicked(int mode);
  void EnableMode();
  void PlayBtn_clickOn();
  void Setvalues(int LevelNo);
  void LevelName(std::string LevelName);
  void CheckLockLevels();
  void CheckColor_For_SelectButton_In_LastPanel();
  void CheckColor_For_SelectButton();
  void HideNormalLoadingG();
  void HideNormalLoading();
  void LoadScene();
  void LoadScene_WithEnviornment(int EnvNu);
  void HurdelStuntMode(int Levelno);
  void LoadHurdleScene();
  void LoadRacingScene();
  void LoadDerbygScene();
  void OpenWorld_Mode();
  void ShowDrift_Mode();
  void Showing_Day_Race_Enviornment();
  void Showing_Night_Race_Enviornment();
  void Showing_day_Race_Level();
  void Showing_Night_Race_Level();
  void LoadBikeScene();
  void LoadBikeFreeModeScene();
  void YesPlayFromStart();
  void NoPlayFromStart();
  void FreeStuntMode();
  void Load_PuzzleScene();
  void StartLoadingScene();

 private:
  // The menu beside this controller; null (logged) when it is missing.
  MainMenuManager* Menu();
  void ShowLoadingPanel();
  bool SelectedColorOwned();
  void PlayButtonSound();
  void ShowInterstitialIfAny();
  void UnlockList(const std::vector<engine::Ref<engine::Button>>& buttons,
                  const std::vector<engine::Ref<engine::GameObject>>& locks, int unlocked,
                  const char* list);
  engine::Routine LoadAfter(float seconds, std::string scene, bool hideBannerOnLoad);
  engine::Routine StartScene();
  engine::Routine LoadStunt_Hurdel_Levls();
  engine::Routine startHurdleScene();
  engine::Routine StartRacingScene();
  engine::Routine StartDerbyScene();
  engine::Routine LoadOpenWorld();
  engine::Routine BikeScene();
  engine::Routine StartBikeFreeMode();
  engine::Routine LoadCarScene();
  engine::Routine StartPuzzle_Scene();
  engine::Routine loadingAd();
  engine::Routine ShowLoadingFor(float seconds);
};

}  // namespace game
