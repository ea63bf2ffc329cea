/*
 * Runs the main menu from the moment its scene starts. The operation table binds button names to
 * methods, either here or in panel controllers that sit on the same object and are made on first
 * use. Start restores the saved state in a fixed order: the selected car comes first, because the
 * colour, display and lighting steps after it work on that car. From then on Update polls saved
 * keys, which is how other code hands the menu new coins and advert grants. Banners are driven by
 * delayed and repeating calls that go by operation name.
 */
#include "game/menu/main_menu_manager.h"

#include <initializer_list>

#include "game/menu/menu_customization.h"
#include "game/menu/menu_drivers.h"
#include "game/menu/menu_garage.h"
#include "game/menu/menu_garage_light.h"
#include "game/menu/menu_links.h"
#include "game/menu/menu_modes.h"
#include "game/menu/menu_settings.h"

#include "engine/audio/audio_listener.h"
#include "engine/device/screen.h"
#include "engine/device/system_info.h"
#include "engine/graphics/quality_settings.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/controlling_car_customization.h"
#include "game/shell/coins.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/pause_controller.h"
#include "game/shell/saved_keys.h"
#include "game/shell/volume_settings.h"

namespace game {

using engine::PlayerPrefs;

engine::Ref<MainMenuManager> MainMenuManager::mainmenu;
bool MainMenuManager::CarBuyRewardAd = false;
bool MainMenuManager::SkinColorBuy_RewardAd = false;
bool MainMenuManager::WindowColorBuy_RewardAd = false;
bool MainMenuManager::TyreBuy_RewardAd = false;
bool MainMenuManager::NEON_RewardAd = false;

bool ModeLaunchFlags::StuntMode_New_Bool = false;
bool ModeLaunchFlags::FromMainMenu = false;
bool ModeLaunchFlags::bannershowbool = false;
bool ModeLaunchFlags::LoadAdBool = false;

namespace {
// A new game starts with no advert reward pending and no launch under way.
const engine::ResetWithEachEngine kResetMenuStatics([] {
  // These statics outlive a scene and an engine instance, so without this reset a marker from one
  // game would steer the first grant of the next one.
  MainMenuManager::CarBuyRewardAd = false;
  MainMenuManager::SkinColorBuy_RewardAd = false;
  MainMenuManager::WindowColorBuy_RewardAd = false;
  MainMenuManager::TyreBuy_RewardAd = false;
  MainMenuManager::NEON_RewardAd = false;
  ModeLaunchFlags::StuntMode_New_Bool = false;
  ModeLaunchFlags::FromMainMenu = false;
  ModeLaunchFlags::bannershowbool = false;
});
}  // namespace

namespace {

// With a delay of 0.01 and an interval of 2, the checks fall at about 0.01, 2.01 and 4.01 after
// the menu is enabled.
constexpr float kBannerCheckDelay = 0.01f;
constexpr float kBannerCheckEvery = 2;
constexpr float kBoxBannerHideAgain = 1;
constexpr float kPortraitBannerHideAgain = 2;
// Start compares with a strict greater-than, so a device with exactly this much memory does not
// get the reward button.
constexpr int kRewardButtonMemoryMB = memory::kFullDetailMB;
// One constant serves the registration, the repeating call and its cancel, so the three cannot
// drift apart.
constexpr char kBannerCheck[] = "HideBoxBannerUnderNoPanel";

// The default body entry of cars 0 to 10 on the first run.
constexpr int kFirstRunBodyColor[] = {30, 8, 31, 32, 29, 0, 1, 2, 0, 1, 2};
// Cars whose default entry lies beyond the free ones own it from the start.
constexpr int kFirstRunOwnedDefaults = 5;
// Cars 5 to 10 default to entries 0, 1 or 2, which are below this limit. Cars 0 to 4 default to
// 30, 8, 31, 32 and 29, so they need an ownership key of their own.
constexpr int kFreeBodyEntries = 7;  // entries 0 to 6

}  // namespace

// A panel's controller lives beside the menu, and the menu keeps its
// operation names, so buttons, qa scripts and tests that name the menu
// ("MainMenuManager.RateUs") reach the controller.
template <typename Panel>
void Forward(engine::OpList<MainMenuManager>& ops, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const engine::Operation* op = Panel::StaticType().FindOperation(name);
    // A name the panel does not register is logged and skipped, and the names after it are still
    // forwarded.
    if (!op) {
      engine::Log::Errorf("MainMenuManager: {} has no operation '{}' to forward",
                          Panel::StaticType().Name(), name);
      continue;
    }
    // The lambda keeps its own copy of the name and looks the operation up again when called. The
    // argument kind is taken from the panel's operation, so a forwarded button passes the same
    // kind of value as a direct one.
    ops.AddCustom(name, op->arg,
                  [op = std::string(name)](MainMenuManager& m, const engine::Arg& a) {
                    // The controller is resolved per call, since no menu object is at hand while
                    // the table is built. The first forwarded call creates the controller if
                    // nothing else has.
                    m.PanelController<Panel>().Call(op, a);
                  });
  }
}

TR_DEFINE_COMPONENT(MainMenuManager) {
  using M = MainMenuManager;
  // Calls that name the type rather than an object go to the menu that Awake published last.
  ops.SetSingleInstance([] { return M::mainmenu.Get(); });
  // Life cycle and shared buttons.
  ops.Add("EventMessage", &M::EventMessage);
  ops.Add("ShowInterAD", &M::ShowInterAD);
  ops.Add("ShowBoxbanner", &M::ShowBoxbanner);
  ops.Add("HideBoxBanner", &M::HideBoxBanner);
  // StartBanners schedules this one and HidePotraitbanner by these exact strings, so renaming an
  // entry means renaming it there too.
  ops.Add("DelayHideBanner", &M::DelayHideBanner);
  ops.Add("HidePotraitbanner", &M::HidePotraitbanner);
  ops.Add(kBannerCheck, &M::HideBoxBannerUnderNoPanel);
  ops.Add("ActivatePanel", &M::ActivatePanel);
  ops.Add("DeactivatePanel", &M::DeactivatePanel);
  ops.Add("playButtonSound", &M::playButtonSound);
  ops.Add("playButtonBackSound", &M::playButtonBackSound);
  ops.Add("HideLoadingPanel", &M::HideLoadingPanel);
  // Characters and settings.
  ops.Add("ExitBtnClick", &M::ExitBtnClick);
  ops.Add("ExitYesClick", &M::ExitYesClick);
  ops.Add("ExitNoClick", &M::ExitNoClick);
  // The panels' own controllers.
  Forward<MenuGarage>(
      ops,
      {"NextCar", "PreviousCar", "CheckVehicle", "BuyVehicle", "ShowCarBuyButtonsAgain",
       "Car_Buy_Video_Ad", "BuyCarAfterVideoAd", "SelectCar", "UpdatePoints", "RewardAd_For_Coin",
       "GetCoins", "PerformRev", "StopRev", "EnableCameraScript", "DisableCameraScript",
       "Hiding_GarageEnviornment", "Showing_GarageEnviornment_And_LoadingScreen",
       "Changing_Car_Select_button_And_Back_Button_of_Car_Select_False", "CarPlayNextButtonSound"});
  Forward<MenuDrivers>(ops, {"CheckCharacters", "NextCharacter", "PreviousCharacter", "SetChar",
                             "SelectChar", "BuyCharacter", "UnlockChar", "WatchVideoChar",
                             "RewardAd_For_CoinNew", "GetCoinsNew", "CharacterPlayNextSound"});
  Forward<MenuSettings>(
      ops, {"SetButtonControls", "SetSteeringControls", "SettiltControls", "ControlSound",
            "Musicvalue", "SoundValue", "NextQuaity", "PrevQuality", "SetQuailtySettins"});
  Forward<MenuGarageLight>(ops, {"CheckGarageLights", "Controlling_Light"});
  Forward<MenuModes>(ops, {"PlayButtonClicked",
                           "EnableMode",
                           "PlayBtn_clickOn",
                           "Setvalues",
                           "LevelName",
                           "CheckLockLevels",
                           "CheckColor_For_SelectButton_In_LastPanel",
                           "CheckColor_For_SelectButton",
                           "HideNormalLoadingG",
                           "HideNormalLoading",
                           "LoadScene",
                           "LoadScene_WithEnviornment",
                           "HurdelStuntMode",
                           "LoadHurdleScene",
                           "LoadRacingScene",
                           "LoadDerbygScene",
                           "OpenWorld_Mode",
                           "ShowDrift_Mode",
                           "Showing_Day_Race_Enviornment",
                           "Showing_Night_Race_Enviornment",
                           "Showing_day_Race_Level",
                           "Showing_Night_Race_Level",
                           "LoadBikeScene",
                           "LoadBikeFreeModeScene",
                           "YesPlayFromStart",
                           "NoPlayFromStart",
                           "FreeStuntMode",
                           "Load_PuzzleScene",
                           "StartLoadingScene"});
  Forward<MenuCustomization>(ops, {"ChangeColor",
                                   "CheckColor",
                                   "BuyColor",
                                   "No_BuyColor",
                                   "RewardAD_For_BuyColor",
                                   "checkvehicleBody",
                                   "WindowChangeColor",
                                   "CheckWindowColor",
                                   "BuyWindow",
                                   "RewardAD_For_BuyWindowColor",
                                   "ChangeTyreTexture",
                                   "ChangeRim",
                                   "CheckCarTyres",
                                   "BuyTyreTextures",
                                   "ShowBuyTyreButtonAgain",
                                   "No_BuyTyreTexture",
                                   "RewardAD_For_BuyTyre",
                                   "GetTyrereward",
                                   "MovingCameraToColorPosition",
                                   "Cross_Button"});
  Forward<MenuLinks>(ops, {"RateUs", "FBBTN", "privacypolicylink", "OpenURL", "MoreGames",
                           "Promotion1", "Promotion2", "Promotion3", "APromo"});
}

// ---- shared helpers -----------------------------------------------------------

void MainMenuManager::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  // A reference that was never assigned is skipped, so a scene may leave out a panel or button.
  if (object) object->SetActive(shown);
}

// Looks at the whole hierarchy, so a panel that is switched on under a hidden parent counts as not
// active.
bool MainMenuManager::Active(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

// With no marker set, a customization reward falls through to the tyre in
// MenuCustomization::GetTyrereward.
void MainMenuManager::ClearRewardMarkers() {
  CarBuyRewardAd = false;
  SkinColorBuy_RewardAd = false;
  WindowColorBuy_RewardAd = false;
  TyreBuy_RewardAd = false;
  NEON_RewardAd = false;
}

bool MainMenuManager::InRange(int index, size_t size, const char* what) {
  // The sign is tested before the cast to an unsigned size. For a list of 11, index 10 passes
  // while 11 and -1 are logged and refused; an empty list refuses any index.
  if (index >= 0 && static_cast<size_t>(index) < size) return true;
  engine::Log::Errorf("MainMenuManager: {} {} does not exist (there are {}); skipped", what, index,
                      size);
  return false;
}

// Returns a reference into the garage controller, so assigning through it changes the car for the
// panels that read it there.
int& MainMenuManager::currentVehicle() {
  return PanelController<MenuGarage>().currentVehicle;
}

void MainMenuManager::PlayOnce(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}

// ---- life cycle -----------------------------------------------------------------

void MainMenuManager::Awake() {
  // Published in Awake, ahead of Start, so it is in place before the start-up work below runs. A
  // later menu replaces it.
  mainmenu = engine::Ref<MainMenuManager>(*this);
  // The time scale is global and may still be 0 from a pause in the previous scene, which would
  // hold up scaled time here.
  engine::Time::SetTimeScale(1);
}

void MainMenuManager::OnEnable() {
  InvokeRepeating(kBannerCheck, kBannerCheckDelay, kBannerCheckEvery);
}

// The repeating check is tied to the enabled state: OnEnable starts it again, so leaving it
// running here would stack a second one.
void MainMenuManager::OnDisable() {
  StopAllRoutines();
  CancelInvoke(kBannerCheck);
}

void MainMenuManager::OnApplicationPause(bool paused) {
  // Resuming sets the scale to 1 and not to whatever it was before the pause.
  engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void MainMenuManager::Start() {
  auto& garage = PanelController<MenuGarage>();
  ClearRewardMarkers();
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetVolume(1);
  // Has to come before the car steps below: it writes the first-run defaults if needed and then
  // picks the garage's current car.
  SetValues();
  engine::Screen::SetSleepTimeout(engine::Device::kNeverSleep);
  // A one-shot request to open on the mode selection. It is cleared as it is read, so the next
  // start of the menu opens on the home panel.
  if (PlayerPrefs::GetInt(keys::kModeSelection) == 1) {
    PlayerPrefs::SetInt(keys::kModeSelection, 0);
    Show(modeSelection, true);
    Show(MainMenuPanel, false);
    garage.DisableCameraScript();
  }
  OpenReturnList();
  garage.UpdatePoints();
  PanelController<MenuModes>().CheckLockLevels();
  auto& looks = PanelController<MenuCustomization>();
  // The saved one-argument key holds the selected entry of this car. Car 11 is left out because
  // its paint is not built from the shared entries.
  if (garage.currentVehicle != kOwnPaintVehicle)
    looks.ChangeColor(PlayerPrefs::GetInt(keys::VehicleBodyColor(garage.currentVehicle)));
  garage.SpawnDisplayCar();
  // Runs once per installation, because the key is set in the same step that tests it.
  if (PlayerPrefs::GetInt(keys::kFirstTimePolicy) == 0) {
    PlayerPrefs::SetInt(keys::kFirstTimePolicy, 1);
    garage.DisableCameraScript();
  }
  // Current can give null, in which case there is no activity indicator to stop.
  if (auto* device = engine::Device::Current("MainMenuManager")) device->StopActivityIndicator();
  garage.CheckVehicle();
  // Goes through the saved paint again and adds the window tint, which the ChangeColor call above
  // does not touch.
  if (garage.currentVehicle != kOwnPaintVehicle) looks.checkvehicleBody();
  Show(RewardAd_MainMenu_Btn, engine::SystemInfo::systemMemorySize() > kRewardButtonMemoryMB);
  MenuSettings::ApplyDefaultQuality();
  PanelController<MenuGarageLight>().CheckGarageLights();
  PanelController<MenuSettings>().ApplySavedVolume();
  StartBanners();
}

void MainMenuManager::SetValues() {
  // The defaults must be written before anything below reads a key, otherwise the first run would
  // start from empty settings.
  if (PlayerPrefs::GetInt(keys::kFirstTime) == 0) WriteFirstRunDefaults();
  PanelController<MenuSettings>().ApplyControlIcons();
  auto& garage = PanelController<MenuGarage>();
  // A saved index can point past the list. With 12 cars, a saved 12 is logged and car 0 is shown;
  // the saved key itself is left as it is.
  garage.currentVehicle = PlayerPrefs::GetInt(keys::kSelectedVehicle);
  // A car that is not in the list is not shown; the first one is.
  if (!InRange(garage.currentVehicle, garage.PlayerVehicles.size(), "selected vehicle"))
    garage.currentVehicle = 0;
  PanelController<MenuSettings>().ApplySoundSwitch();
}

// HOME from a mode comes back to where the player chose it: the mode
// selection, with the mode's level list in front when it has one.
void MainMenuManager::OpenReturnList() {
  // Zero means that no return was asked for, so the menu stays on the panel it has.
  const int list = PlayerPrefs::GetInt(keys::kMenuReturnList);
  if (list == 0) return;
  // Cleared before the value is checked, so a number without a list is reported once and not on
  // each start.
  PlayerPrefs::SetInt(keys::kMenuReturnList, 0);
  Show(modeSelection, true);
  Show(MainMenuPanel, false);
  PanelController<MenuGarage>().DisableCameraScript();
  // With three lists, value 2 opens returnLists[2], while value 5 is logged unless it is
  // MenuList::Modes, which needs no list beyond the mode selection shown above.
  if (list > 0 && list < static_cast<int>(returnLists.size())) {
    Show(returnLists[static_cast<size_t>(list)], true);
  } else if (list != static_cast<int>(MenuList::Modes)) {
    engine::Log::Errorf("MainMenuManager: no level list {} to return to", list);
  }
}

void MainMenuManager::WriteFirstRunDefaults() {
  const auto& garage = PanelController<MenuGarage>();
  const auto& carCustomization = garage.carCustomization;
  PlayerPrefs::SetInt(keys::kFirstTime, 1);
  PlayerPrefs::SetInt(keys::kSoundControl, 1);
  // Adds the difference to 700 and not 700 itself: a balance of 0 gains 700, one of 200 gains 500
  // and one of 1000 loses 300, so each ends at 700.
  AddCoins(kFirstRunCoins - CoinBalance());  // a first run starts from this gift
  const int defaults = static_cast<int>(std::size(kFirstRunBodyColor));
  // The key with one argument holds which entry a car wears; the key with two arguments holds
  // whether the car owns that entry. This loop writes the first kind, giving car 0 entry 30.
  for (int v = 0; v < defaults; ++v)
    PlayerPrefs::SetInt(keys::VehicleBodyColor(v), kFirstRunBodyColor[v]);
  const int cars = static_cast<int>(garage.PlayerVehicles.size());
  // Ownership is kept per car, so the free entries are written for each car in the list, and a
  // longer list is covered without a change here.
  for (int v = 0; v < cars; ++v)
    for (int c = 0; c < kFreeBodyEntries; ++c) PlayerPrefs::SetInt(keys::VehicleBodyColor(v, c), 1);
  // Without these keys the default would count as locked: car 0 would wear entry 30 and still show
  // the buy buttons.
  for (int v = 0; v < kFirstRunOwnedDefaults; ++v)
    PlayerPrefs::SetInt(keys::VehicleBodyColor(v, kFirstRunBodyColor[v]), 1);
  // Variant 0 is owned by each car, which gives the tyre panel an owned variant to fall back to.
  for (int v = 0; v < cars; ++v) PlayerPrefs::SetInt(keys::VehicleTyre(v, 0), 1);
  const int neonCars =
      carCustomization ? static_cast<int>(carCustomization->NeonMaterial.size()) : 0;
  if (!carCustomization)
    engine::Log::Error("MainMenuManager: no neon component; no car owns a neon colour yet");
  for (int v = 0; v < neonCars; ++v) PlayerPrefs::SetInt(keys::VehicleNeon(v, 0), 1);
  PlayerPrefs::SetFloat(keys::kTorchLight, 0.5f);
  PanelController<MenuDrivers>().WriteFirstRunDefaults();
}

void MainMenuManager::StartBanners() {
  if (!admanager::Instance) return;
  // Both banners are hidden now and again after a delay, 1 for the box and 2 for the portrait one,
  // which takes down a banner that came up in between.
  admanager::Instance->hideBoxBanner();
  Invoke("DelayHideBanner", kBoxBannerHideAgain);
  admanager::Instance->showBannerTop();
  admanager::Instance->HideBannerTopPotrait();
  Invoke("HidePotraitbanner", kPortraitBannerHideAgain);
}

void MainMenuManager::Update() {
  // Other code raises this key after changing the balance. Lowering it here makes the coin display
  // refresh once per change and not on each frame.
  if (PlayerPrefs::GetInt(keys::kTotalPointsAdded) == 1) {
    PanelController<MenuGarage>().UpdatePoints();
    PlayerPrefs::SetInt(keys::kTotalPointsAdded, 0);
  }
  auto& looks = PanelController<MenuCustomization>();
  // Grants are taken first, so a reward that has arrived changes the car and its buttons before
  // the offer and the camera are handled in the same frame.
  looks.PollGrants();
  looks.HideCoinOfferWithItsPanels();
  looks.GlideCamera();
}

// ---- banners, analytics and shared buttons ------------------------------------------

void MainMenuManager::EventMessage(std::string message) {
  CustomAnalytics::eventMessage(message);
}

void MainMenuManager::ShowInterAD() {
  // Without an ad manager the banner and advert calls do nothing, so the menu works the same
  // without adverts.
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
}

void MainMenuManager::ShowBoxbanner() {
  if (admanager::Instance) admanager::Instance->showBoxBanner();
}

void MainMenuManager::HideBoxBanner() {
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
}

// Gives the delayed hide a name of its own, separate from the HideBoxBanner operation that buttons
// use.
void MainMenuManager::DelayHideBanner() {
  HideBoxBanner();
}

void MainMenuManager::HidePotraitbanner() {
  if (admanager::Instance) admanager::Instance->HideBannerTopPotrait();
}

void MainMenuManager::HideBoxBannerUnderNoPanel() {
  // The second panel belongs to the modes controller. A box banner shown while none of these three
  // is open is taken down at the next check, at most one interval later.
  if (Active(LoadingPanel) || Active(PanelController<MenuModes>().normalLoading) ||
      Active(settingPanel))
    return;
  HideBoxBanner();
}

void MainMenuManager::ActivatePanel(engine::GameObject* Panel) {
  if (Panel) Panel->SetActive(true);
}

void MainMenuManager::DeactivatePanel(engine::GameObject* Panel) {
  if (Panel) Panel->SetActive(false);
}

void MainMenuManager::ShowLoadingPanel() {
  // The cancel goes by operation name and does nothing harmful when no close is pending.
  CancelInvoke("HideLoadingPanel");
  Show(LoadingPanel, true);
}

void MainMenuManager::HideLoadingPanel() {
  Show(LoadingPanel, false);
}

void MainMenuManager::playButtonSound() {
  if (!ButtonClickSound) return;
  // An empty name plays the clip already set on the source; otherwise the named clip is played as
  // a one-shot on the same source.
  if (buttonSound.empty())
    ButtonClickSound->Play();
  else
    ButtonClickSound->PlayOneShot(buttonSound);
}

void MainMenuManager::playButtonBackSound() {
  PlayOnce(ButtonBackSound);
}

}  // namespace game
