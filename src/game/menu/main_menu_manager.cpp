#include "game/menu/main_menu_manager.h"

#include <initializer_list>

#include "game/menu/menu_drivers.h"
#include "game/menu/menu_garage_light.h"
#include "game/menu/menu_links.h"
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

constexpr float kBannerCheckDelay = 0.01f;
constexpr float kBannerCheckEvery = 2;
constexpr float kBoxBannerHideAgain = 1;
constexpr float kPortraitBannerHideAgain = 2;
constexpr int kRewardButtonMemoryMB = memory::kFullDetailMB;
constexpr char kBannerCheck[] = "HideBoxBannerUnderNoPanel";

// The default body entry of cars 0 to 10 on the first run.
constexpr int kFirstRunBodyColor[] = {30, 8, 31, 32, 29, 0, 1, 2, 0, 1, 2};
// Cars whose default entry lies beyond the free ones own it from the start.
constexpr int kFirstRunOwnedDefaults = 5;
constexpr int kFreeBodyEntries = 7;  // entries 0 to 6

}  // namespace

// A panel's controller lives beside the menu, and the menu keeps its
// operation names, so buttons, qa scripts and tests that name the menu
// ("MainMenuManager.RateUs") reach the controller.
template <typename Panel>
void Forward(engine::OpList<MainMenuManager>& ops, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const engine::Operation* op = Panel::StaticType().FindOperation(name);
    if (!op) {
      engine::Log::Errorf("MainMenuManager: {} has no operation '{}' to forward",
                          Panel::StaticType().Name(), name);
      continue;
    }
    ops.AddCustom(name, op->arg,
                  [op = std::string(name)](MainMenuManager& m, const engine::Arg& a) {
                    m.PanelController<Panel>().Call(op, a);
                  });
  }
}

TR_DEFINE_COMPONENT(MainMenuManager) {
  using M = MainMenuManager;
  ops.SetSingleInstance([] { return M::mainmenu.Get(); });
  // Life cycle and shared buttons.
  ops.Add("EventMessage", &M::EventMessage);
  ops.Add("ShowInterAD", &M::ShowInterAD);
  ops.Add("ShowBoxbanner", &M::ShowBoxbanner);
  ops.Add("HideBoxBanner", &M::HideBoxBanner);
  ops.Add("DelayHideBanner", &M::DelayHideBanner);
  ops.Add("HidePotraitbanner", &M::HidePotraitbanner);
  ops.Add(kBannerCheck, &M::HideBoxBannerUnderNoPanel);
  ops.Add("ActivatePanel", &M::ActivatePanel);
  ops.Add("DeactivatePanel", &M::DeactivatePanel);
  ops.Add("playButtonSound", &M::playButtonSound);
  ops.Add("playButtonBackSound", &M::playButtonBackSound);
  // Modes and levels.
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
  ops.Add("HideLoadingPanel", &M::HideLoadingPanel);
  // Garage.
  ops.Add("NextCar", &M::NextCar);
  ops.Add("PreviousCar", &M::PreviousCar);
  ops.Add("CheckVehicle", &M::CheckVehicle);
  ops.Add("BuyVehicle", &M::BuyVehicle);
  ops.Add("ShowCarBuyButtonsAgain", &M::ShowCarBuyButtonsAgain);
  ops.Add("Car_Buy_Video_Ad", &M::Car_Buy_Video_Ad);
  ops.Add("BuyCarAfterVideoAd", &M::BuyCarAfterVideoAd);
  ops.Add("SelectCar", &M::SelectCar);
  ops.Add("UpdatePoints", &M::UpdatePoints);
  ops.Add("RewardAd_For_Coin", &M::RewardAd_For_Coin);
  ops.Add("GetCoins", &M::GetCoins);
  ops.Add("PerformRev", &M::PerformRev);
  ops.Add("StopRev", &M::StopRev);
  ops.Add("EnableCameraScript", &M::EnableCameraScript);
  ops.Add("DisableCameraScript", &M::DisableCameraScript);
  ops.Add("Hiding_GarageEnviornment", &M::Hiding_GarageEnviornment);
  ops.Add("Showing_GarageEnviornment_And_LoadingScreen",
          &M::Showing_GarageEnviornment_And_LoadingScreen);
  ops.Add("Changing_Car_Select_button_And_Back_Button_of_Car_Select_False",
          &M::Changing_Car_Select_button_And_Back_Button_of_Car_Select_False);
  ops.Add("CarPlayNextButtonSound", &M::CarPlayNextButtonSound);
  // Customization.
  ops.Add("ChangeColor", &M::ChangeColor);
  ops.Add("CheckColor", &M::CheckColor);
  ops.Add("BuyColor", &M::BuyColor);
  ops.Add("No_BuyColor", &M::No_BuyColor);
  ops.Add("RewardAD_For_BuyColor", &M::RewardAD_For_BuyColor);
  ops.Add("checkvehicleBody", &M::checkvehicleBody);
  ops.Add("WindowChangeColor", &M::WindowChangeColor);
  ops.Add("CheckWindowColor", &M::CheckWindowColor);
  ops.Add("BuyWindow", &M::BuyWindow);
  ops.Add("RewardAD_For_BuyWindowColor", &M::RewardAD_For_BuyWindowColor);
  ops.Add("ChangeTyreTexture", &M::ChangeTyreTexture);
  ops.Add("ChangeRim", &M::ChangeRim);
  ops.Add("CheckCarTyres", &M::CheckCarTyres);
  ops.Add("BuyTyreTextures", &M::BuyTyreTextures);
  ops.Add("ShowBuyTyreButtonAgain", &M::ShowBuyTyreButtonAgain);
  ops.Add("No_BuyTyreTexture", &M::No_BuyTyreTexture);
  ops.Add("RewardAD_For_BuyTyre", &M::RewardAD_For_BuyTyre);
  ops.Add("GetTyrereward", &M::GetTyrereward);
  ops.Add("MovingCameraToColorPosition", &M::MovingCameraToColorPosition);
  ops.Add("Cross_Button", &M::Cross_Button);
  // Characters and settings.
  ops.Add("ExitBtnClick", &M::ExitBtnClick);
  ops.Add("ExitYesClick", &M::ExitYesClick);
  ops.Add("ExitNoClick", &M::ExitNoClick);
  // The panels' own controllers.
  Forward<MenuDrivers>(ops, {"CheckCharacters", "NextCharacter", "PreviousCharacter", "SetChar",
                             "SelectChar", "BuyCharacter", "UnlockChar", "WatchVideoChar",
                             "RewardAd_For_CoinNew", "GetCoinsNew", "CharacterPlayNextSound"});
  Forward<MenuSettings>(
      ops, {"SetButtonControls", "SetSteeringControls", "SettiltControls", "ControlSound",
            "Musicvalue", "SoundValue", "NextQuaity", "PrevQuality", "SetQuailtySettins"});
  Forward<MenuGarageLight>(ops, {"CheckGarageLights", "Controlling_Light"});
  Forward<MenuLinks>(ops, {"RateUs", "FBBTN", "privacypolicylink", "OpenURL", "MoreGames",
                           "Promotion1", "Promotion2", "Promotion3", "APromo"});
}

// ---- shared helpers -----------------------------------------------------------

void MainMenuManager::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool MainMenuManager::Active(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

void MainMenuManager::ClearRewardMarkers() {
  CarBuyRewardAd = false;
  SkinColorBuy_RewardAd = false;
  WindowColorBuy_RewardAd = false;
  TyreBuy_RewardAd = false;
  NEON_RewardAd = false;
}

bool MainMenuManager::BodyEntryOwned(int vehicle, int entry) {
  return PlayerPrefs::GetInt(keys::VehicleBodyColor(vehicle, entry)) != 0;
}

bool MainMenuManager::InRange(int index, size_t size, const char* what) {
  if (index >= 0 && static_cast<size_t>(index) < size) return true;
  engine::Log::Errorf("MainMenuManager: {} {} does not exist (there are {}); skipped", what, index,
                      size);
  return false;
}

void MainMenuManager::PlayOnce(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}

// ---- life cycle -----------------------------------------------------------------

void MainMenuManager::Awake() {
  mainmenu = engine::Ref<MainMenuManager>(*this);
  engine::Time::SetTimeScale(1);
}

void MainMenuManager::OnEnable() {
  InvokeRepeating(kBannerCheck, kBannerCheckDelay, kBannerCheckEvery);
}

void MainMenuManager::OnDisable() {
  StopAllRoutines();
  CancelInvoke(kBannerCheck);
}

void MainMenuManager::OnApplicationPause(bool paused) {
  engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void MainMenuManager::Start() {
  ClearRewardMarkers();
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetVolume(1);
  SetValues();
  engine::Screen::SetSleepTimeout(engine::Device::kNeverSleep);
  if (PlayerPrefs::GetInt(keys::kModeSelection) == 1) {
    PlayerPrefs::SetInt(keys::kModeSelection, 0);
    Show(modeSelection, true);
    Show(MainMenuPanel, false);
    DisableCameraScript();
  }
  OpenReturnList();
  UpdatePoints();
  CheckLockLevels();
  if (currentVehicle != kOwnPaintVehicle)
    ChangeColor(PlayerPrefs::GetInt(keys::VehicleBodyColor(currentVehicle)));
  SpawnDisplayCar();
  if (PlayerPrefs::GetInt(keys::kFirstTimePolicy) == 0) {
    PlayerPrefs::SetInt(keys::kFirstTimePolicy, 1);
    DisableCameraScript();
  }
  if (auto* device = engine::Device::Current("MainMenuManager")) device->StopActivityIndicator();
  CheckVehicle();
  if (currentVehicle != kOwnPaintVehicle) checkvehicleBody();
  Show(RewardAd_MainMenu_Btn, engine::SystemInfo::systemMemorySize() > kRewardButtonMemoryMB);
  MenuSettings::ApplyDefaultQuality();
  PanelController<MenuGarageLight>().CheckGarageLights();
  PanelController<MenuSettings>().ApplySavedVolume();
  StartBanners();
}

void MainMenuManager::SetValues() {
  if (PlayerPrefs::GetInt(keys::kFirstTime) == 0) WriteFirstRunDefaults();
  PanelController<MenuSettings>().ApplyControlIcons();
  currentVehicle = PlayerPrefs::GetInt(keys::kSelectedVehicle);
  // A car that is not in the list is not shown; the first one is.
  if (!InRange(currentVehicle, PlayerVehicles.size(), "selected vehicle")) currentVehicle = 0;
  PanelController<MenuSettings>().ApplySoundSwitch();
}

// HOME from a mode comes back to where the player chose it: the mode
// selection, with the mode's level list in front when it has one.
void MainMenuManager::OpenReturnList() {
  const int list = PlayerPrefs::GetInt(keys::kMenuReturnList);
  if (list == 0) return;
  PlayerPrefs::SetInt(keys::kMenuReturnList, 0);
  Show(modeSelection, true);
  Show(MainMenuPanel, false);
  DisableCameraScript();
  if (list > 0 && list < static_cast<int>(returnLists.size())) {
    Show(returnLists[static_cast<size_t>(list)], true);
  } else if (list != static_cast<int>(MenuList::Modes)) {
    engine::Log::Errorf("MainMenuManager: no level list {} to return to", list);
  }
}

void MainMenuManager::WriteFirstRunDefaults() {
  PlayerPrefs::SetInt(keys::kFirstTime, 1);
  PlayerPrefs::SetInt(keys::kSoundControl, 1);
  AddCoins(kFirstRunCoins - CoinBalance());  // a first run starts from this gift
  const int defaults = static_cast<int>(std::size(kFirstRunBodyColor));
  for (int v = 0; v < defaults; ++v)
    PlayerPrefs::SetInt(keys::VehicleBodyColor(v), kFirstRunBodyColor[v]);
  const int cars = static_cast<int>(PlayerVehicles.size());
  for (int v = 0; v < cars; ++v)
    for (int c = 0; c < kFreeBodyEntries; ++c) PlayerPrefs::SetInt(keys::VehicleBodyColor(v, c), 1);
  for (int v = 0; v < kFirstRunOwnedDefaults; ++v)
    PlayerPrefs::SetInt(keys::VehicleBodyColor(v, kFirstRunBodyColor[v]), 1);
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
  admanager::Instance->hideBoxBanner();
  Invoke("DelayHideBanner", kBoxBannerHideAgain);
  admanager::Instance->showBannerTop();
  admanager::Instance->HideBannerTopPotrait();
  Invoke("HidePotraitbanner", kPortraitBannerHideAgain);
}

void MainMenuManager::Update() {
  if (PlayerPrefs::GetInt(keys::kTotalPointsAdded) == 1) {
    UpdatePoints();
    PlayerPrefs::SetInt(keys::kTotalPointsAdded, 0);
  }
  PollGrants();
  HideCoinOfferWithItsPanels();
  GlideCamera();
}

// Grants of watched adverts arrive as keys and land on the next frame.
void MainMenuManager::PollGrants() {
  if (PlayerPrefs::GetInt(keys::kSkinBuy) == 1) {
    PlayerPrefs::SetInt(keys::VehicleBodyColor(currentVehicle, currentcolor), 1);
    PlayerPrefs::SetInt(keys::VehicleBodyColor(currentVehicle), currentcolor);
    CheckColor();
    PlayerPrefs::SetInt(keys::kSkinBuy, 0);
  }
  if (PlayerPrefs::GetInt(keys::kWindowColorBuy) == 1) {
    PlayerPrefs::SetInt(
        keys::VehicleWindowColor(currentVehicle) + std::to_string(currentwindowcolor), 1);
    PlayerPrefs::SetInt(keys::VehicleWindowColor(currentVehicle), currentwindowcolor);
    CheckWindowColor();
    PlayerPrefs::SetInt(keys::kWindowColorBuy, 0);
  }
  if (PlayerPrefs::GetInt(keys::kTyreBuy) == 1) {
    PlayerPrefs::SetInt(keys::VehicleTyre(currentVehicle, CurrentTyre), 1);
    PlayerPrefs::SetInt(keys::VehicleTyre(currentVehicle), CurrentTyre);
    ChangeRim();
    CheckCarTyres();
    PlayerPrefs::SetInt(keys::kTyreBuy, 0);
  }
}

// ---- banners, analytics and shared buttons ------------------------------------------

void MainMenuManager::EventMessage(std::string message) {
  CustomAnalytics::eventMessage(message);
}

void MainMenuManager::ShowInterAD() {
  ShowInterstitialIfAny();
}

void MainMenuManager::ShowInterstitialIfAny() {
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
}

void MainMenuManager::ShowBoxbanner() {
  if (admanager::Instance) admanager::Instance->showBoxBanner();
}

void MainMenuManager::HideBoxBanner() {
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
}

void MainMenuManager::DelayHideBanner() {
  HideBoxBanner();
}

void MainMenuManager::HidePotraitbanner() {
  if (admanager::Instance) admanager::Instance->HideBannerTopPotrait();
}

void MainMenuManager::HideBoxBannerUnderNoPanel() {
  if (Active(LoadingPanel) || Active(normalLoading) || Active(settingPanel)) return;
  HideBoxBanner();
}

void MainMenuManager::ActivatePanel(engine::GameObject* Panel) {
  if (Panel) Panel->SetActive(true);
}

void MainMenuManager::DeactivatePanel(engine::GameObject* Panel) {
  if (Panel) Panel->SetActive(false);
}

void MainMenuManager::playButtonSound() {
  if (!ButtonClickSound) return;
  if (buttonSound.empty())
    ButtonClickSound->Play();
  else
    ButtonClickSound->PlayOneShot(buttonSound);
}

void MainMenuManager::playButtonBackSound() {
  PlayOnce(ButtonBackSound);
}

}  // namespace game
