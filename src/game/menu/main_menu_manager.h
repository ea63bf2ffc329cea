#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menu/garage_car.h"
#include "game/menu/rotate_camera.h"

namespace game {

class ControllingCarCustomization;

// One body entry of the paint shop: a plain colour, or a skin (a texture on
// a white base) when it has a texture.
struct BodyTexture {
  engine::Color bodyclor{1, 1, 1, 1};
  std::shared_ptr<engine::Texture> bodytexture;
};

// Process-wide flags that the modes' controllers read when their scenes
// start; the menu sets them just before it launches a scene.
struct ModeLaunchFlags {
  // The stunt scene plays hurdle levels (true) or mega-ramp levels (false).
  static bool StuntMode_New_Bool;
  // The open world opens its drift mission at once.
  static bool FromMainMenu;
  // The puzzle shows its banner.
  static bool bannershowbool;
  // The next mode scene's first level load shows an interstitial.
  static bool LoadAdBool;
};

// The "MainMenu" scene's controller: start-up and first-run defaults, mode
// and level selection and every launch, the garage and its purchases, the
// customization of the car on show, characters, settings and links. Its
// code is split by concern over the main_menu_*.cpp files of this folder.
class MainMenuManager : public engine::Component {
  TR_COMPONENT(MainMenuManager, engine::Component)
 public:
  // The latest menu created; stale once its scene is gone.
  static engine::Ref<MainMenuManager> mainmenu;

  // The car that keeps its own paint: the menu skips its colour steps.
  static constexpr int kOwnPaintVehicle = 11;
  static constexpr int kRewardCoins = 1000;
  static constexpr int kFirstRunCoins = 700;

  // Which item a rewarded advert was asked for.
  static bool CarBuyRewardAd;
  static bool SkinColorBuy_RewardAd;
  static bool WindowColorBuy_RewardAd;
  static bool TyreBuy_RewardAd;
  static bool NEON_RewardAd;
  // No rewarded advert is waiting for an item.
  static void ClearRewardMarkers();

  // ---- mode and level selection --------------------------------------------
  engine::Ref<engine::GameObject> MainMenuPanel;
  engine::Ref<engine::GameObject> modeSelection;
  engine::Ref<engine::GameObject> modeSelectionCarer;
  engine::Ref<engine::GameObject> modepanel;
  engine::Ref<engine::GameObject> mainmenupanel;
  engine::Ref<engine::GameObject> newModepanel;
  engine::Ref<engine::GameObject> LoadingPanel;
  engine::Ref<engine::GameObject> normalLoading;
  engine::Ref<engine::GameObject> puzzleLoad;
  engine::Ref<engine::GameObject> settingPanel;
  engine::Ref<engine::Slider> LoadingBar;
  float TimetoWait = 0.1f;
  engine::Ref<engine::GameObject> SelectfromStart;
  // The level lists HOME from a mode opens, by game::MenuList.
  std::vector<engine::Ref<engine::GameObject>> returnLists;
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
  engine::Ref<engine::GameObject> RewardAd_MainMenu_Btn;
  engine::Ref<engine::AudioSource> ButtonClickSound;
  std::string buttonSound;
  engine::Ref<engine::AudioSource> ButtonBackSound;
  // When a view switch's loading panel closes again, by device memory.
  float garageSwitchSecondsLarge = 4;
  float garageSwitchSecondsSmall = 3;

  // ---- garage ----------------------------------------------------------------
  std::vector<engine::Prefab> PlayerVehicles;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> SpawnObject;
  int currentVehicle = 0;
  std::vector<int> CarUnlockingPoints;
  int itemPrice = 0;  // coins for a body entry or a tyre (scene data)
  engine::Ref<engine::Text> vehiclePrice;
  engine::Ref<engine::Text> TotalCoins;
  engine::Ref<engine::Text> TotalCoins2;
  engine::Ref<engine::Text> TotalCoins3;
  // Further balance labels (the mode selection a level's MODES opens).
  std::vector<engine::Ref<engine::Text>> extraCoinLabels;
  engine::Ref<engine::GameObject> insufficeintCoinsPanel;
  engine::Ref<engine::Text> VehiclePurchasingInfoText;
  engine::Ref<engine::GameObject> PlayBTN;
  engine::Ref<engine::GameObject> BuyBTN;
  engine::Ref<engine::GameObject> VideoBtn;
  engine::Ref<engine::GameObject> CarSelect_button_of_CarSelectPanel;
  engine::Ref<engine::GameObject> backbutton_of_CarSelect;
  engine::Ref<engine::GameObject> CustomizationPanel;
  engine::Ref<engine::GameObject> SkinPanel;
  engine::Ref<engine::GameObject> ColorWindowPanel;
  engine::Ref<engine::GameObject> PaintPanel;
  engine::Ref<engine::GameObject> TyrePanel;
  engine::Ref<engine::GameObject> NeonPanel;
  engine::Ref<engine::GameObject> ColorSelectionPanel;
  engine::Ref<engine::GameObject> TextureSelectionPanel;
  bool carFreeStuntMode = false;
  engine::Ref<RotateCamera> CameraScript;
  engine::Ref<engine::GameObject> MainMenuEnviornment;
  engine::Ref<engine::GameObject> Garage;
  engine::Ref<engine::AudioSource> carNextButtonClick;

  // ---- customization ---------------------------------------------------------
  int currentcolor = 0;
  int currentwindowcolor = 0;
  int CurrentTyre = 0;
  std::vector<BodyTexture> vehiclebodyTexture;
  std::vector<std::shared_ptr<engine::Material>> CarsMAterial;
  std::vector<std::shared_ptr<engine::Texture>> CarsDefaultTextures;
  std::vector<std::shared_ptr<engine::Material>> WindowCarsMAterial;
  std::vector<engine::Color> WindowColors;
  engine::Ref<engine::GameObject> BuySkinBtn;
  engine::Ref<engine::GameObject> Reward_BuyColorBtn;
  engine::Ref<engine::GameObject> CarTyreBuyBtn;
  engine::Ref<engine::GameObject> Reward_BuyTyreBtn;
  engine::Ref<engine::Text> CarTyrePrice;
  engine::Ref<engine::GameObject> WantToBuyColorPanel;
  engine::Ref<engine::GameObject> TyreCameraTarget;
  engine::Ref<engine::GameObject> NeonCameraTarget;
  bool MoveCameraToTyre = false;
  bool MoveCameraToNeon = false;
  engine::Ref<engine::GameObject> TyrePanelbackBtn;
  engine::Ref<engine::GameObject> NeonPanelBackBtn;
  engine::Ref<engine::GameObject> SelectButton;
  bool CarSelect_btn_Panel_Bool = false;
  engine::Ref<engine::GameObject> RewardAdShow_Btn;
  engine::Ref<engine::GameObject> RightArrows;
  engine::Ref<engine::GameObject> Leftarrows;
  // The neon underglow component of the garage.
  engine::Ref<ControllingCarCustomization> carCustomization;

  // ---- shared sounds ----------------------------------------------------------
  engine::Ref<engine::AudioSource> BackGroundMusic;

  // ---- panel controllers ---------------------------------------------------------
  // Each panel with a controller of its own (drivers: MenuDrivers, settings:
  // MenuSettings, the garage light: MenuGarageLight, links: MenuLinks) has it beside
  // the menu on the same object, made the first time it is asked for.
  template <typename Panel>
  Panel& PanelController() {
    if (auto* panel = gameObject().GetComponent<Panel>()) return *panel;
    return gameObject().AddComponent<Panel>();
  }

  // ---- life cycle (main_menu_manager.cpp) --------------------------------------
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void SetValues();
  void EventMessage(std::string message);
  void ShowInterAD();
  void ShowBoxbanner();
  void HideBoxBanner();
  void DelayHideBanner();
  void HidePotraitbanner();
  // The repeating check: the box banner stays up only under a loading or settings panel.
  void HideBoxBannerUnderNoPanel();
  void ActivatePanel(engine::GameObject* Panel);
  void DeactivatePanel(engine::GameObject* Panel);
  void playButtonSound();
  void playButtonBackSound();

  // ---- modes and levels (main_menu_modes.cpp) ---------------------------------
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
  void HideLoadingPanel();

  // ---- garage (main_menu_garage.cpp) --------------------------------------------
  void NextCar();
  void PreviousCar();
  void CheckVehicle();
  void BuyVehicle();
  void ShowCarBuyButtonsAgain();
  void Car_Buy_Video_Ad();
  void BuyCarAfterVideoAd();
  void SelectCar();
  void UpdatePoints();
  void RewardAd_For_Coin();
  void GetCoins();
  void PerformRev();
  void StopRev();
  void EnableCameraScript();
  void DisableCameraScript();
  void Hiding_GarageEnviornment();
  void Showing_GarageEnviornment_And_LoadingScreen();
  void Changing_Car_Select_button_And_Back_Button_of_Car_Select_False();
  void CarPlayNextButtonSound();

  // ---- customization (main_menu_customization.cpp) -------------------------------
  void ChangeColor(int colorIndex);
  void CheckColor();
  void BuyColor();
  void No_BuyColor();
  void RewardAD_For_BuyColor();
  void checkvehicleBody();
  void WindowChangeColor(int windowcolorIndex);
  void CheckWindowColor();
  void BuyWindow();
  void RewardAD_For_BuyWindowColor();
  void ChangeTyreTexture(int TyreTextureIndex);
  void ChangeRim();
  void CheckCarTyres();
  void BuyTyreTextures();
  void ShowBuyTyreButtonAgain();
  void No_BuyTyreTexture();
  void RewardAD_For_BuyTyre();
  void GetTyrereward();
  void MovingCameraToColorPosition(engine::GameObject* panel);
  void Cross_Button(bool showCar_SelectBtn_In_GaragePanel);

  // ---- exit dialogue (main_menu_settings.cpp) ---------------------------------------
  void ExitBtnClick(engine::GameObject* MainMenu);
  void ExitYesClick();
  void ExitNoClick(engine::GameObject* MainMenu);

 private:
  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
  static bool Active(const engine::Ref<engine::GameObject>& object);
  static bool BodyEntryOwned(int vehicle, int entry);
  // Logs and refuses an index outside a list that a saved value or a button chose.
  static bool InRange(int index, size_t size, const char* what);
  bool CurrentCarOwned() const;
  void LeaveTyrePreview();

  // Life cycle.
  void WriteFirstRunDefaults();
  void OpenReturnList();
  void HideCoinOfferWithItsPanels();
  void StartBanners();
  void PollGrants();
  void PlayOnce(const engine::Ref<engine::AudioSource>& source);

  // Launches.
  bool SelectedColorOwned();
  void ShowLoadingPanel();
  void HideBoxBannerWhenLoaded(const std::shared_ptr<engine::AsyncOperation>& load);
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

  // Garage.
  void ShowCar(int vehicle);
  void SpawnDisplayCar();
  void LoadSavedLooks(int vehicle);
  void ShowPurchaseMessage(const char* text);
  void CloseLoadingAfterViewSwitch();
  GarageCar* DisplayCar() const;

  // Customization.
  bool ColorPresets(int vehicle, const char* what) const;
  void GlideCamera();
  void ShowTyreButtons(bool shown);
  size_t TyreVariantCount() const;

  // The panel the exit dialogue hid, to show again on No.
  engine::Ref<engine::GameObject> hiddenByExit_;
};

}  // namespace game
