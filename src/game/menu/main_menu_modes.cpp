/*
 * Takes the menu's button presses for modes and levels and turns them into scene loads. Most
 * launches save the choice in PlayerPrefs or set a ModeLaunchFlags field, show a loading overlay
 * and then run a routine that ends in LoadAfter, which waits, starts the load and drives the
 * loading bar. Day and night races and the drift mission load their scenes directly instead.
 * Choices must be stored before the load starts, because the next scene can get them only from
 * saved keys and static flags. The select buttons first check that the colour on show is owned.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/engine.h"
#include "engine/device/screen.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/main_menu_manager.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/saved_keys.h"
#include "game/shell/scene_loading.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// Launch waits are seconds spent on the loading overlay before the scene load even begins; the
// load time comes on top.
constexpr float kModeLaunchWait = 4;
constexpr float kBikeLaunchWait = 1;
constexpr float kPuzzleLaunchWait = 2;
// Steps of loadingAd in seconds: the overlay appears at 0.5, the banner is requested at 1.0, and
// both go at 9.0, so the overlay stays up for 8.5.
constexpr float kAdvertLead = 0.5f;
constexpr float kAdvertBanner = 0.5f;
constexpr float kAdvertHold = 8;

constexpr char kStuntHurdle[] = "StuntHurdel";
// Launch kinds that start the mega-ramp sequence of the stunt scene.
constexpr const char* kMegaRampKinds[] = {"Stunt", "RaceMode", "RaceNight", "RaceDay", "DerbyMode"};

engine::SceneManager& Scenes() {
  return engine::Engine::Current().Scenes();
}

}  // namespace

// ---- mode selection -------------------------------------------------------------

void MainMenuManager::PlayButtonClicked(int /*mode*/) {
  // Written only while it is still 0, so a value already saved is kept on later presses.
  if (PlayerPrefs::GetInt(keys::kPlaybtnAd) == 0) PlayerPrefs::SetInt(keys::kPlaybtnAd, 1);
  EnableMode();
}

void MainMenuManager::EnableMode() {
  Show(modeSelectionCarer, true);
}

void MainMenuManager::PlayBtn_clickOn() {
  CustomAnalytics::eventMessage("playBtn_click");
}

void MainMenuManager::Setvalues(int LevelNo) {
  PlayerPrefs::SetInt(keys::kCurrentLevel, LevelNo);
}

// The kind is only remembered here; CheckColor_For_SelectButton_In_LastPanel compares it later to
// decide which launch to run.
void MainMenuManager::LevelName(std::string LevelName) {
  levelName = std::move(LevelName);
}

// ---- level lists -------------------------------------------------------------------

void MainMenuManager::CheckLockLevels() {
  UnlockList(HurdelLevels, HurdelLocks, PlayerPrefs::GetInt(keys::kUnlockedHudelLevels), "hurdle");
  UnlockList(RaceLevelBTNs, RaceLocks, PlayerPrefs::GetInt(keys::kUnlockedRaceLevels), "race");
  const int derby = PlayerPrefs::GetInt(keys::kUnlockedDerbyLevels);
  UnlockList(DerbyLevelBTNs, DerbyLocks, derby, "derby");
  // With fewer than two levels unlocked the marker picture is not set; from 2 on it goes to the
  // button whose index equals the count, as lists are indexed by level number.
  if (derby < 2) return;
  if (!InRange(derby, DerbyLevelBTNs.size(), "derby level button")) return;
  if (const auto& button = DerbyLevelBTNs[static_cast<size_t>(derby)])
    if (auto* image = button->GetComponent<engine::Image>()) image->SetPicture(currentLevel);
}

// Level 1 is never locked by code; a saved count beyond the list opens what exists.
void MainMenuManager::UnlockList(const std::vector<engine::Ref<engine::Button>>& buttons,
                                 const std::vector<engine::Ref<engine::GameObject>>& locks,
                                 int unlocked, const char* list) {
  // Index of the last entry of the longer list. The sizes become int before the subtraction, so
  // two empty lists give -1 and the loop below does not run, where an unsigned size would wrap
  // round.
  const int last = std::max(static_cast<int>(buttons.size()), static_cast<int>(locks.size())) - 1;
  // Counts of 0 and 1 open nothing here, so they are not reported even when the lists are empty.
  if (unlocked > last && unlocked >= 2)
    engine::Log::Errorf("MainMenuManager: {} levels up to {} are unlocked, but the list ends at {}",
                        list, unlocked, last);
  // With 4 unlocked and a last index of 10, levels 2, 3 and 4 open. The lists may differ in length
  // or have unset buttons, so each is checked on its own. Nothing is locked again here: a lower
  // count leaves levels that are already open as they are.
  for (int level = 2; level <= unlocked && level <= last; ++level) {
    const size_t i = static_cast<size_t>(level);
    if (i < buttons.size() && buttons[i]) buttons[i]->SetInteractable(true);
    if (i < locks.size()) Show(locks[i], false);
  }
}

// ---- launches through the colour check ------------------------------------------

bool MainMenuManager::SelectedColorOwned() {
  // A body entry that is not owned stops the launch and opens the purchase question; callers must
  // return on false.
  if (BodyEntryOwned(currentVehicle, currentcolor)) return true;
  Show(WantToBuyColorPanel, true);
  return false;
}

// Both stunt kinds end in the same scene but through different routines. Another levelName starts
// no routine and only switches the panels. The saved mode is not touched on this path, unlike in
// LoadScene.
void MainMenuManager::CheckColor_For_SelectButton_In_LastPanel() {
  if (!SelectedColorOwned()) return;
  if (levelName == kStuntHurdle) {
    StartRoutine(LoadStunt_Hurdel_Levls());
  } else if (std::find(std::begin(kMegaRampKinds), std::end(kMegaRampKinds), levelName) !=
             std::end(kMegaRampKinds)) {
    StartRoutine(StartScene());
  }
  Show(modepanel, true);
  Show(mainmenupanel, false);
}

void MainMenuManager::CheckColor_For_SelectButton() {
  if (!SelectedColorOwned()) return;
  StartRoutine(loadingAd());
}

// Runs entirely inside the menu: it loads no scene and ends by opening the next mode panel through
// HideNormalLoadingG.
engine::Routine MainMenuManager::loadingAd() {
  co_await engine::Wait(kAdvertLead);
  Show(normalLoading, true);
  co_await engine::Wait(kAdvertBanner);
  ShowBoxbanner();
  co_await engine::Wait(kAdvertHold);
  HideNormalLoadingG();
}

// Besides closing the overlay, this moves the player on to newModepanel; HideNormalLoading closes
// the overlay and banner without changing the panel.
void MainMenuManager::HideNormalLoadingG() {
  Show(normalLoading, false);
  Show(newModepanel, true);
  Show(mainmenupanel, false);
  HideBoxBanner();
}

void MainMenuManager::HideNormalLoading() {
  Show(normalLoading, false);
  HideBoxBanner();
}

// ---- scene launches -----------------------------------------------------------------

void MainMenuManager::ShowLoadingPanel() {
  // A view switch's pending close must not cut a launch's loading screen short.
  CancelInvoke("HideLoadingPanel");
  Show(LoadingPanel, true);
}

void MainMenuManager::HideLoadingPanel() {
  Show(LoadingPanel, false);
}

// The callback captures nothing and looks up the advert facade when the load completes. Capturing
// this would leave it pointing at a menu that the scene change has destroyed.
void MainMenuManager::HideBoxBannerWhenLoaded(const std::shared_ptr<engine::AsyncOperation>& load) {
  // The menu is gone by then; the facade lives on.
  if (load)
    load->completed = [] {
      if (admanager::Instance) admanager::Instance->hideBoxBanner();
    };
}

// The common tail of the routines. The scene name is taken by value, so the coroutine keeps its
// own copy while suspended. Zero seconds skips the wait, for callers that have already waited or
// want none.
engine::Routine MainMenuManager::LoadAfter(float seconds, std::string scene,
                                           bool hideBannerOnLoad) {
  if (seconds > 0) co_await engine::Wait(seconds);
  auto load = Scenes().LoadSceneAsync(scene);
  // Has to be attached before the bar is awaited: the routine stays suspended there during the
  // load and may not resume once the new scene has replaced the menu.
  if (hideBannerOnLoad) HideBoxBannerWhenLoaded(load);
  co_await AdvanceLoadingBar(load, LoadingBar);
}

// Time scale is put back to 1 so that a paused or slowed value does not carry over into the
// launched scene.
void MainMenuManager::LoadScene() {
  ModeLaunchFlags::StuntMode_New_Bool = false;
  engine::Time::SetTimeScale(1);
  PlayerPrefs::SetInt(keys::kMode, 0);
  StartRoutine(StartScene());
}

void MainMenuManager::LoadScene_WithEnviornment(int /*EnvNu*/) {
  engine::Time::SetTimeScale(1);
  PlayerPrefs::SetInt(keys::kMode, 0);
  StartRoutine(StartScene());
}

// The mega-ramp side of the "Game" scene. LoadStunt_Hurdel_Levls loads the same scene with the
// flag set to true, so the flag alone tells the two launches apart and must be written before the
// load.
engine::Routine MainMenuManager::StartScene() {
  ModeLaunchFlags::StuntMode_New_Bool = false;
  ShowLoadingPanel();
  co_await LoadAfter(kModeLaunchWait, "Game", true);
}

// The level number is saved before the routine starts, so it is in place well before the scene
// loads.
void MainMenuManager::HurdelStuntMode(int Levelno) {
  playButtonSound();
  PlayerPrefs::SetInt(keys::kCurrentLevel, Levelno);
  StartRoutine(LoadStunt_Hurdel_Levls());
}

engine::Routine MainMenuManager::LoadStunt_Hurdel_Levls() {
  ModeLaunchFlags::StuntMode_New_Bool = true;
  ShowLoadingPanel();
  co_await LoadAfter(kModeLaunchWait, "Game", true);
}

void MainMenuManager::LoadHurdleScene() {
  PlayerPrefs::SetInt(keys::kMode, 1);
  StartRoutine(startHurdleScene());
}

// Passes false, so no callback hides the box banner when this scene has loaded.
engine::Routine MainMenuManager::startHurdleScene() {
  ShowLoadingPanel();
  co_await LoadAfter(kModeLaunchWait, "HurdelMode", false);
}

void MainMenuManager::LoadRacingScene() {
  playButtonSound();
  ShowInterstitialIfAny();
  StartRoutine(StartRacingScene());
}

engine::Routine MainMenuManager::StartRacingScene() {
  ShowLoadingPanel();
  co_await LoadAfter(kModeLaunchWait, "SecondMode", true);
}

void MainMenuManager::LoadDerbygScene() {
  playButtonSound();
  ShowInterstitialIfAny();
  StartRoutine(StartDerbyScene());
}

engine::Routine MainMenuManager::StartDerbyScene() {
  ShowLoadingPanel();
  co_await LoadAfter(kModeLaunchWait, "DerbyMode", true);
}

void MainMenuManager::OpenWorld_Mode() {
  ShowLoadingPanel();
  StartRoutine(LoadOpenWorld());
}

engine::Routine MainMenuManager::LoadOpenWorld() {
  co_await LoadAfter(0, "OpenWorld", true);
}

// Opens the same scene as OpenWorld_Mode, but raises FromMainMenu first and loads directly,
// without the loading bar.
void MainMenuManager::ShowDrift_Mode() {
  ShowLoadingPanel();
  ModeLaunchFlags::FromMainMenu = true;
  Scenes().LoadScene("OpenWorld");
}

void MainMenuManager::Showing_Day_Race_Enviornment() {
  Showing_day_Race_Level();
}

void MainMenuManager::Showing_day_Race_Level() {
  ShowLoadingPanel();
  // Past the last day level the count starts again: with 10 levels, a saved 9 is kept and a saved
  // 10 becomes 0.
  if (PlayerPrefs::GetInt(keys::kRaceLevelNu2) >= Day_Racing_Levels_Nu)
    PlayerPrefs::SetInt(keys::kRaceLevelNu2, 0);
  // The key is read again after the wrap, so the event names the level about to start: a saved 3
  // gives "Racing_Day3_Start_From_Menu".
  CustomAnalytics::eventMessage(
      "Racing_Day" + std::to_string(PlayerPrefs::GetInt(keys::kRaceLevelNu2)) + "_Start_From_Menu");
  Scenes().LoadScene("Day TimeGreenLand");
}

void MainMenuManager::Showing_Night_Race_Enviornment() {
  Showing_Night_Race_Level();
}

void MainMenuManager::Showing_Night_Race_Level() {
  ShowLoadingPanel();
  // Night races wrap in the same way, but on their own key and level count, so progress in one
  // does not move the other.
  if (PlayerPrefs::GetInt(keys::kRaceLevelNu) >= Night_Racing_Levels_Nu)
    PlayerPrefs::SetInt(keys::kRaceLevelNu, 0);
  CustomAnalytics::eventMessage("Racing" + std::to_string(PlayerPrefs::GetInt(keys::kRaceLevelNu)) +
                                "_Start_From_Menu");
  Scenes().LoadScene("NightRaceTrack");
}

void MainMenuManager::LoadBikeScene() {
  StartRoutine(BikeScene());
}

// Starts the load without keeping its handle, so the loading bar is not driven here.
engine::Routine MainMenuManager::BikeScene() {
  ShowLoadingPanel();
  co_await engine::Wait(kBikeLaunchWait);
  Scenes().LoadSceneAsync("BikeMode");
}

// A saved 1 means the city part was reached, so the player is asked first and the launch is left
// to YesPlayFromStart or NoPlayFromStart.
void MainMenuManager::LoadBikeFreeModeScene() {
  if (PlayerPrefs::GetInt(keys::kMoveToCity) == 1) {
    Show(SelectfromStart, true);
    return;
  }
  StartRoutine(StartBikeFreeMode());
}

engine::Routine MainMenuManager::StartBikeFreeMode() {
  ShowLoadingPanel();
  co_await engine::Wait(kBikeLaunchWait);
  // Decides the scene from the saved key, which the Yes and No handlers write before they start
  // this routine: 0 loads "BikeFreeMode", other values load "Scene Day Bike".
  const bool city = PlayerPrefs::GetInt(keys::kMoveToCity) != 0;
  co_await LoadAfter(0, city ? "Scene Day Bike" : "BikeFreeMode", false);
}

void MainMenuManager::YesPlayFromStart() {
  PlayerPrefs::SetInt(keys::kMoveToCity, 0);
  StartRoutine(StartBikeFreeMode());
}

void MainMenuManager::NoPlayFromStart() {
  PlayerPrefs::SetInt(keys::kMoveToCity, 1);
  StartRoutine(StartBikeFreeMode());
}

void MainMenuManager::FreeStuntMode() {
  ShowInterstitialIfAny();
  carFreeStuntMode = true;
  ShowLoadingPanel();
  StartRoutine(LoadCarScene());
}

engine::Routine MainMenuManager::LoadCarScene() {
  co_await LoadAfter(0, "CarFreeMode", true);
}

void MainMenuManager::Load_PuzzleScene() {
  ModeLaunchFlags::bannershowbool = true;
  engine::Time::SetTimeScale(1);
  StartRoutine(StartPuzzle_Scene());
}

engine::Routine MainMenuManager::StartPuzzle_Scene() {
  Show(puzzleLoad, true);
  co_await engine::Wait(kPuzzleLaunchWait);
  // The turn to portrait comes after the two-second wait, with the puzzle overlay already up, and
  // just before the load starts.
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  co_await LoadAfter(0, "SelectPack", true);
}

// ---- loading overlays ------------------------------------------------------------------

void MainMenuManager::StartLoadingScene() {
  StartRoutine(ShowLoadingFor(TimetoWait));
}

// Opens and closes the panel by itself. The duration is copied when the routine starts, so
// changing TimetoWait afterwards does not affect a run in progress.
engine::Routine MainMenuManager::ShowLoadingFor(float seconds) {
  Show(LoadingPanel, true);
  co_await engine::Wait(seconds);
  Show(LoadingPanel, false);
}

}  // namespace game
