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

namespace game {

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

// The "MainMenu" scene's controller: start-up and first-run defaults, the
// home panels, the loading screen, the banners and the exit dialogue. The other panels have
// controllers of their own beside it (see PanelController); their operation names stay the menu's
// too. Its own code is split by concern over the main_menu_*.cpp files of this folder.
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

  // ---- home and the panels the life cycle opens --------------------------------
  engine::Ref<engine::GameObject> MainMenuPanel;
  engine::Ref<engine::GameObject> modeSelection;
  engine::Ref<engine::GameObject> mainmenupanel;
  // The one loading screen of launches and of the garage's view switches.
  engine::Ref<engine::GameObject> LoadingPanel;
  engine::Ref<engine::GameObject> settingPanel;
  // The level lists HOME from a mode opens, by game::MenuList.
  std::vector<engine::Ref<engine::GameObject>> returnLists;
  engine::Ref<engine::GameObject> RewardAd_MainMenu_Btn;
  engine::Ref<engine::AudioSource> ButtonClickSound;
  std::string buttonSound;
  engine::Ref<engine::AudioSource> ButtonBackSound;

  // ---- shared sounds ----------------------------------------------------------
  engine::Ref<engine::AudioSource> BackGroundMusic;

  // ---- panel controllers ---------------------------------------------------------
  // Each panel with a controller of its own (the garage: MenuGarage, drivers: MenuDrivers,
  // settings: MenuSettings, the garage light: MenuGarageLight, links: MenuLinks, modes,
  // levels and launches: MenuModes, the customization: MenuCustomization) has it beside
  // the menu on the same object, made the first time it is asked for.
  template <typename Panel>
  Panel& PanelController() {
    if (auto* panel = gameObject().GetComponent<Panel>()) return *panel;
    return gameObject().AddComponent<Panel>();
  }
  // The car on show, which most panels read: the garage's.
  int& currentVehicle();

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

  // ---- loading screen and the colour check of launches --------------------------
  // A view switch's pending close must not cut a launch's loading screen short.
  void ShowLoadingPanel();
  void HideLoadingPanel();

  // ---- exit dialogue (main_menu_settings.cpp) ---------------------------------------
  void ExitBtnClick(engine::GameObject* MainMenu);
  void ExitYesClick();
  void ExitNoClick(engine::GameObject* MainMenu);

  // Logs and refuses an index outside a list that a saved value or a button
  // chose; every panel controller of the menu checks its lists with it.
  static bool InRange(int index, size_t size, const char* what);

 private:
  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
  static bool Active(const engine::Ref<engine::GameObject>& object);

  // Life cycle.
  void WriteFirstRunDefaults();
  void OpenReturnList();
  void StartBanners();
  void PlayOnce(const engine::Ref<engine::AudioSource>& source);

  // The panel the exit dialogue hid, to show again on No.
  engine::Ref<engine::GameObject> hiddenByExit_;
};

}  // namespace game
