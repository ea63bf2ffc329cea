#include "game/menu/menu_modes.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/engine.h"
#include "engine/device/screen.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_customization.h"
#include "game/menu/menu_garage.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/saved_keys.h"
#include "game/shell/scene_loading.h"

namespace game {

using engine::PlayerPrefs;

namespace {

constexpr float kModeLaunchWait = 4;
constexpr float kBikeLaunchWait = 1;
constexpr float kPuzzleLaunchWait = 2;
constexpr float kAdvertLead = 0.5f;
constexpr float kAdvertBanner = 0.5f;
constexpr float kAdvertHold = 8;

constexpr char kStuntHurdle[] = "StuntHurdel";
// Launch kinds that start the mega-ramp sequence of the stunt scene.
constexpr const char* kMegaRampKinds[] = {"Stunt", "RaceMode", "RaceNight", "RaceDay", "DerbyMode"};

engine::SceneManager& Scenes() {
  return engine::Engine::Current().Scenes();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void HideBoxBanner() {
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
}

void HideBoxBannerWhenLoaded(const std::shared_ptr<engine::AsyncOperation>& load) {
  // The menu is gone by then; the facade lives on.
  if (load) load->completed = [] { HideBoxBanner(); };
}

}  // namespace

TR_DEFINE_COMPONENT(MenuModes) {
  using M = MenuModes;
  ops.Add("PlayButtonClicked", &M::PlayButtonClicked);
  ops.Add("EnableMode", &M::EnableMode);
  ops.Add("PlayBtn_clickOn", &M::PlayBtn_clickOn);
  ops.Add("Setvalues", &M::Setvalues);
  ops.Add("LevelName", &M::LevelName);
  ops.Add("CheckLockLevels", &M::CheckLockLevels);
  ops.Add("CheckColor_For_SelectButton_In_LastPanel", &M::CheckColor_For_SelectButton_In_LastPanel);
  ops.Add("CheckColor_For_SelectButton", &M::CheckColor_For_SelectButton);
  ops.Add("HideNormalLoadingG", &M::HideNormalLoadingG);
  ops.Add("HideNormalLoading", &M::HideNormalLoading);
  ops.Add("LoadScene", &M::LoadScene);
  ops.Add("LoadScene_WithEnviornment", &M::LoadScene_WithEnviornment);
  ops.Add("HurdelStuntMode", &M::HurdelStuntMode);
  ops.Add("LoadHurdleScene", &M::LoadHurdleScene);
  ops.Add("LoadRacingScene", &M::LoadRacingScene);
  ops.Add("LoadDerbygScene", &M::LoadDerbygScene);
  ops.Add("OpenWorld_Mode", &M::OpenWorld_Mode);
  ops.Add("ShowDrift_Mode", &M::ShowDrift_Mode);
  ops.Add("Showing_Day_Race_Enviornment", &M::Showing_Day_Race_Enviornment);
  ops.Add("Showing_Night_Race_Enviornment", &M::Showing_Night_Race_Enviornment);
  ops.Add("Showing_day_Race_Level", &M::Showing_day_Race_Level);
  ops.Add("Showing_Night_Race_Level", &M::Showing_Night_Race_Level);
  ops.Add("LoadBikeScene", &M::LoadBikeScene);
  ops.Add("LoadBikeFreeModeScene", &M::LoadBikeFreeModeScene);
  ops.Add("YesPlayFromStart", &M::YesPlayFromStart);
  ops.Add("NoPlayFromStart", &M::NoPlayFromStart);
  ops.Add("FreeStuntMode", &M::FreeStuntMode);
  ops.Add("Load_PuzzleScene", &M::Load_PuzzleScene);
  ops.Add("StartLoadingScene", &M::StartLoadingScene);
}

// The launches run as routines of this controller; like the menu's own, they
// end with the scene.
void MenuModes::OnDisable() {
  StopAllRoutines();
}

// ---- the menu beside this controller ----------------------------------------------

MainMenuManager* MenuModes::Menu() {
  auto* menu = gameObject().GetComponent<MainMenuManager>();
  if (!menu) engine::Log::Error("MenuModes: no MainMenuManager beside the mode panels");
  return menu;
}

void MenuModes::ShowLoadingPanel() {
  if (auto* menu = Menu()) menu->ShowLoadingPanel();
}

bool MenuModes::SelectedColorOwned() {
  auto* menu = Menu();
  return menu && menu->PanelController<MenuCustomization>().SelectedColorOwned();
}

void MenuModes::PlayButtonSound() {
  if (auto* menu = Menu()) menu->playButtonSound();
}

void MenuModes::ShowInterstitialIfAny() {
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
}

// ---- mode selection -------------------------------------------------------------

void MenuModes::PlayButtonClicked(int /*mode*/) {
  if (PlayerPrefs::GetInt(keys::kPlaybtnAd) == 0) PlayerPrefs::SetInt(keys::kPlaybtnAd, 1);
  EnableMode();
}

void MenuModes::EnableMode() {
  Show(modeSelectionCarer, true);
}

void MenuModes::PlayBtn_clickOn() {
  CustomAnalytics::eventMessage("playBtn_click");
}

void MenuModes::Setvalues(int LevelNo) {
  PlayerPrefs::SetInt(keys::kCurrentLevel, LevelNo);
}

void MenuModes::LevelName(std::string LevelName) {
  levelName = std::move(LevelName);
}

// ---- level lists -------------------------------------------------------------------

void MenuModes::CheckLockLevels() {
  UnlockList(HurdelLevels, HurdelLocks, PlayerPrefs::GetInt(keys::kUnlockedHudelLevels), "hurdle");
  UnlockList(RaceLevelBTNs, RaceLocks, PlayerPrefs::GetInt(keys::kUnlockedRaceLevels), "race");
  const int derby = PlayerPrefs::GetInt(keys::kUnlockedDerbyLevels);
  UnlockList(DerbyLevelBTNs, DerbyLocks, derby, "derby");
  if (derby < 2) return;
  if (!MainMenuManager::InRange(derby, DerbyLevelBTNs.size(), "derby level button")) return;
  if (const auto& button = DerbyLevelBTNs[static_cast<size_t>(derby)])
    if (auto* image = button->GetComponent<engine::Image>()) image->SetPicture(currentLevel);
}

// Level 1 is never locked by code; a saved count beyond the list opens what exists.
void MenuModes::UnlockList(const std::vector<engine::Ref<engine::Button>>& buttons,
                           const std::vector<engine::Ref<engine::GameObject>>& locks, int unlocked,
                           const char* list) {
  const int last = std::max(static_cast<int>(buttons.size()), static_cast<int>(locks.size())) - 1;
  if (unlocked > last && unlocked >= 2)
    engine::Log::Errorf("MainMenuManager: {} levels up to {} are unlocked, but the list ends at {}",
                        list, unlocked, last);
  for (int level = 2; level <= unlocked && level <= last; ++level) {
    const size_t i = static_cast<size_t>(level);
    if (i < buttons.size() && buttons[i]) buttons[i]->SetInteractable(true);
    if (i < locks.size()) Show(locks[i], false);
  }
}

// ---- launches through the colour check ------------------------------------------

void MenuModes::CheckColor_For_SelectButton_In_LastPanel() {
  if (!SelectedColorOwned()) return;
  if (levelName == kStuntHurdle) {
    StartRoutine(LoadStunt_Hurdel_Levls());
  } else if (std::find(std::begin(kMegaRampKinds), std::end(kMegaRampKinds), levelName) !=
             std::end(kMegaRampKinds)) {
    StartRoutine(StartScene());
  }
  Show(modepanel, true);
  if (auto* menu = Menu()) Show(menu->mainmenupanel, false);
}

void MenuModes::CheckColor_For_SelectButton() {
  if (!SelectedColorOwned()) return;
  StartRoutine(loadingAd());
}

engine::Routine MenuModes::loadingAd() {
  co_await engine::Wait(kAdvertLead);
  Show(normalLoading, true);
  co_await engine::Wait(kAdvertBanner);
  if (admanager::Instance) admanager::Instance->showBoxBanner();
  co_await engine::Wait(kAdvertHold);
  HideNormalLoadingG();
}

void MenuModes::HideNormalLoadingG() {
  Show(normalLoading, false);
  Show(newModepanel, true);
  if (auto* menu = Menu()) Show(menu->mainmenupanel, false);
  HideBoxBanner();
}

void MenuModes::HideNormalLoading() {
  Show(normalLoading, false);
  HideBoxBanner();
}

// ---- scene launches -----------------------------------------------------------------

engine::Routine MenuModes::LoadAfter(float seconds, std::string scene, bool hideBannerOnLoad) {
  if (seconds > 0) co_await engine::Wait(seconds);
  auto load = Scenes().LoadSceneAsync(scene);
  if (hideBannerOnLoad) HideBoxBannerWhenLoaded(load);
  co_await AdvanceLoadingBar(load, LoadingBar);
}

void MenuModes::LoadScene() {
  ModeLaunchFlags::StuntMode_New_Bool = false;
  engine::Time::SetTimeScale(1);
  PlayerPrefs::SetInt(keys::kMode, 0);
  StartRoutine(StartScene());
}

void MenuModes::LoadScene_WithEnviornment(int /*EnvNu*/) {
  engine::Time::SetTimeScale(1);
  PlayerPrefs::SetInt(keys::kMode, 0);
  StartRoutine(StartScene());
}

engine::Routine MenuModes::StartScene() {
  ModeLaunchFlags::StuntMode_New_Bool = false;
  ShowLoadingPanel();
  co_await LoadAfter(kModeLaunchWait, "Game", true);
}

void MenuModes::HurdelStuntMode(int Levelno) {
  PlayButtonSound();
  PlayerPrefs::SetInt(keys::kCurrentLevel, Levelno);
  StartRoutine(LoadStunt_Hurdel_Levls());
}

engine::Routine MenuModes::LoadStunt_Hurdel_Levls() {
  ModeLaunchFlags::StuntMode_New_Bool = true;
  ShowLoadingPanel();
  co_await LoadAfter(kModeLaunchWait, "Game", true);
}

void MenuModes::LoadHurdleScene() {
  PlayerPrefs::SetInt(keys::kMode, 1);
  StartRoutine(startHurdleScene());
}

engine::Routine MenuModes::startHurdleScene() {
  ShowLoadingPanel();
  co_await LoadAfter(kModeLaunchWait, "HurdelMode", false);
}

void MenuModes::LoadRacingScene() {
  PlayButtonSound();
  ShowInterstitialIfAny();
  StartRoutine(StartRacingScene());
}

engine::Routine MenuModes::StartRacingScene() {
  ShowLoadingPanel();
  co_await LoadAfter(kModeLaunchWait, "SecondMode", true);
}

void MenuModes::LoadDerbygScene() {
  PlayButtonSound();
  ShowInterstitialIfAny();
  StartRoutine(StartDerbyScene());
}

engine::Routine MenuModes::StartDerbyScene() {
  ShowLoadingPanel();
  co_await LoadAfter(kModeLaunchWait, "DerbyMode", true);
}

void MenuModes::OpenWorld_Mode() {
  ShowLoadingPanel();
  StartRoutine(LoadOpenWorld());
}

engine::Routine MenuModes::LoadOpenWorld() {
  co_await LoadAfter(0, "OpenWorld", true);
}

void MenuModes::ShowDrift_Mode() {
  ShowLoadingPanel();
  ModeLaunchFlags::FromMainMenu = true;
  Scenes().LoadScene("OpenWorld");
}

void MenuModes::Showing_Day_Race_Enviornment() {
  Showing_day_Race_Level();
}

void MenuModes::Showing_day_Race_Level() {
  ShowLoadingPanel();
  if (PlayerPrefs::GetInt(keys::kRaceLevelNu2) >= Day_Racing_Levels_Nu)
    PlayerPrefs::SetInt(keys::kRaceLevelNu2, 0);
  CustomAnalytics::eventMessage(
      "Racing_Day" + std::to_string(PlayerPrefs::GetInt(keys::kRaceLevelNu2)) + "_Start_From_Menu");
  Scenes().LoadScene("Day TimeGreenLand");
}

void MenuModes::Showing_Night_Race_Enviornment() {
  Showing_Night_Race_Level();
}

void MenuModes::Showing_Night_Race_Level() {
  ShowLoadingPanel();
  if (PlayerPrefs::GetInt(keys::kRaceLevelNu) >= Night_Racing_Levels_Nu)
    PlayerPrefs::SetInt(keys::kRaceLevelNu, 0);
  CustomAnalytics::eventMessage("Racing" + std::to_string(PlayerPrefs::GetInt(keys::kRaceLevelNu)) +
                                "_Start_From_Menu");
  Scenes().LoadScene("NightRaceTrack");
}

void MenuModes::LoadBikeScene() {
  StartRoutine(BikeScene());
}

engine::Routine MenuModes::BikeScene() {
  ShowLoadingPanel();
  co_await engine::Wait(kBikeLaunchWait);
  Scenes().LoadSceneAsync("BikeMode");
}

void MenuModes::LoadBikeFreeModeScene() {
  if (PlayerPrefs::GetInt(keys::kMoveToCity) == 1) {
    Show(SelectfromStart, true);
    return;
  }
  StartRoutine(StartBikeFreeMode());
}

engine::Routine MenuModes::StartBikeFreeMode() {
  ShowLoadingPanel();
  co_await engine::Wait(kBikeLaunchWait);
  const bool city = PlayerPrefs::GetInt(keys::kMoveToCity) != 0;
  co_await LoadAfter(0, city ? "Scene Day Bike" : "BikeFreeMode", false);
}

void MenuModes::YesPlayFromStart() {
  PlayerPrefs::SetInt(keys::kMoveToCity, 0);
  StartRoutine(StartBikeFreeMode());
}

void MenuModes::NoPlayFromStart() {
  PlayerPrefs::SetInt(keys::kMoveToCity, 1);
  StartRoutine(StartBikeFreeMode());
}

void MenuModes::FreeStuntMode() {
  ShowInterstitialIfAny();
  if (auto* menu = Menu()) menu->PanelController<MenuGarage>().carFreeStuntMode = true;
  ShowLoadingPanel();
  StartRoutine(LoadCarScene());
}

engine::Routine MenuModes::LoadCarScene() {
  co_await LoadAfter(0, "CarFreeMode", true);
}

void MenuModes::Load_PuzzleScene() {
  ModeLaunchFlags::bannershowbool = true;
  engine::Time::SetTimeScale(1);
  StartRoutine(StartPuzzle_Scene());
}

engine::Routine MenuModes::StartPuzzle_Scene() {
  Show(puzzleLoad, true);
  co_await engine::Wait(kPuzzleLaunchWait);
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  co_await LoadAfter(0, "SelectPack", true);
}

// ---- loading overlays ------------------------------------------------------------------

void MenuModes::StartLoadingScene() {
  StartRoutine(ShowLoadingFor(TimetoWait));
}

engine::Routine MenuModes::ShowLoadingFor(float seconds) {
  auto* menu = Menu();
  if (!menu) co_return;
  engine::Ref<engine::GameObject> panel = menu->LoadingPanel;
  Show(panel, true);
  co_await engine::Wait(seconds);
  Show(panel, false);
}

}  // namespace game
