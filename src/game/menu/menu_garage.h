#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/menu/garage_car.h"
#include "game/menu/rotate_camera.h"

namespace game {

class ControllingCarCustomization;
class MainMenuManager;
class MenuCustomization;

// The garage: browsing the cars, buying and unlocking them, the coin balance and the coin reward,
// the rev, the garage camera and the switches between the garage and the menu's view. One of the
// menu's panel controllers; the menu keeps these operation names too ("MainMenuManager.NextCar").
class MenuGarage : public engine::Component {
  TR_COMPONENT(MenuGarage, engine::Component)
 public:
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
  engine::Ref<engine::GameObject> SelectButton;
  engine::Ref<engine::GameObject> RightArrows;
  engine::Ref<engine::GameObject> Leftarrows;
  // The neon underglow component of the garage.
  engine::Ref<ControllingCarCustomization> carCustomization;
  // When a view switch's loading panel closes again, by device memory.
  float garageSwitchSecondsLarge = 4;
  float garageSwitchSecondsSmall = 3;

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
  // The message over the garage after a purchase or a refused one.
  void ShowPurchaseMessage(const char* text);
  // The car on show; null while none is.
  GarageCar* DisplayCar() const;
  // Puts the current car on its stand.
  void SpawnDisplayCar();

 private:
  MainMenuManager* Menu();
  MenuCustomization& Looks();
  bool CurrentCarOwned() const;
  void ShowCar(int vehicle);
  void CloseLoadingAfterViewSwitch();
};

}  // namespace game
