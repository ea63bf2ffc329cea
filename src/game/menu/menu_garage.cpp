/*
 * Drives the garage around currentVehicle, the index shared by the car prefabs, their prices and
 * the saved ownership keys. Browsing goes through ShowCar, which replaces the displayed car and
 * lets CheckVehicle set the buttons and panels for a locked or an owned one. Both ways of
 * unlocking save the ownership key first and then run CheckVehicle again, since it reads that key.
 * Paint, rims and tints are left to MenuCustomization, and the loading panel to MainMenuManager,
 * both looked up on the same object.
 */
#include "game/menu/menu_garage.h"

#include <cmath>
#include <string>

#include "engine/device/system_info.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/controlling_car_customization.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_customization.h"
#include "game/shell/coins.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/saved_keys.h"

namespace game {

using engine::PlayerPrefs;

namespace {

constexpr float kBuyButtonsBackAfter = 1.5f;
constexpr int kLargeDeviceMB = memory::kHeavyEffectsMB;

// References the scene leaves unset are skipped, so callers can switch whole groups of panels
// without testing each one.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

TR_DEFINE_COMPONENT(MenuGarage) {
  using G = MenuGarage;
  ops.Add("NextCar", &G::NextCar);
  ops.Add("PreviousCar", &G::PreviousCar);
  ops.Add("CheckVehicle", &G::CheckVehicle);
  ops.Add("BuyVehicle", &G::BuyVehicle);
  // BuyVehicle passes this same string to Invoke, so the two have to change together.
  ops.Add("ShowCarBuyButtonsAgain", &G::ShowCarBuyButtonsAgain);
  ops.Add("Car_Buy_Video_Ad", &G::Car_Buy_Video_Ad);
  ops.Add("BuyCarAfterVideoAd", &G::BuyCarAfterVideoAd);
  ops.Add("SelectCar", &G::SelectCar);
  ops.Add("UpdatePoints", &G::UpdatePoints);
  ops.Add("RewardAd_For_Coin", &G::RewardAd_For_Coin);
  ops.Add("GetCoins", &G::GetCoins);
  ops.Add("PerformRev", &G::PerformRev);
  ops.Add("StopRev", &G::StopRev);
  ops.Add("EnableCameraScript", &G::EnableCameraScript);
  ops.Add("DisableCameraScript", &G::DisableCameraScript);
  ops.Add("Hiding_GarageEnviornment", &G::Hiding_GarageEnviornment);
  ops.Add("Showing_GarageEnviornment_And_LoadingScreen",
          &G::Showing_GarageEnviornment_And_LoadingScreen);
  ops.Add("Changing_Car_Select_button_And_Back_Button_of_Car_Select_False",
          &G::Changing_Car_Select_button_And_Back_Button_of_Car_Select_False);
  ops.Add("CarPlayNextButtonSound", &G::CarPlayNextButtonSound);
}

MenuCustomization& MenuGarage::Looks() {
  // Adding the component on first use lets this return a reference, so callers need no null test,
  // unlike those of Menu.
  if (auto* looks = gameObject().GetComponent<MenuCustomization>()) return *looks;
  return gameObject().AddComponent<MenuCustomization>();
}

MainMenuManager* MenuGarage::Menu() {
  auto* menu = gameObject().GetComponent<MainMenuManager>();
  if (!menu) engine::Log::Error("MenuGarage: no MainMenuManager beside the garage");
  return menu;
}

// ---- the car on show ---------------------------------------------------------------

void MenuGarage::SpawnDisplayCar() {
  // A bad index or a missing scene returns before Player is touched. Nothing here removes an
  // earlier car; ShowCar destroys it before calling.
  if (!MainMenuManager::InRange(currentVehicle, PlayerVehicles.size(), "display car")) return;
  engine::Scene* scene = gameObject().scene();
  if (!scene) return;
  // Without a stand the car appears at the origin, unrotated: 1, 0, 0, 0 is the identity
  // quaternion, w first.
  const engine::Vector3 position =
      SpawnObject ? SpawnObject->transform.Position() : engine::Vector3{};
  const engine::Quaternion rotation =
      SpawnObject ? SpawnObject->transform.Rotation() : engine::Quaternion{1, 0, 0, 0};
  engine::GameObject& car = engine::Instantiate(PlayerVehicles[static_cast<size_t>(currentVehicle)],
                                                *scene, position, rotation);
  car.name = "Player";
  Player = engine::Ref<engine::GameObject>(car);
}

GarageCar* MenuGarage::DisplayCar() const {
  // Also null when the displayed car carries no GarageCar, which is why the rev methods test the
  // result.
  return Player ? Player->GetComponent<GarageCar>() : nullptr;
}

// No wrap-around at either end of the list.
void MenuGarage::ShowCar(int vehicle) {
  // The old car goes before SpawnDisplayCar overwrites Player, the reference through which it is
  // reached. currentVehicle must be set before the spawn and CheckVehicle, as both read it.
  if (Player) engine::Destroy(Player.Get());
  currentVehicle = vehicle;
  SpawnDisplayCar();
  CheckVehicle();
  // CheckVehicle does not touch the tyre and neon panels, and closes the other two only for a
  // locked car, so all four are closed here for every newly shown car.
  Show(ColorWindowPanel, false);
  Show(PaintPanel, false);
  Show(TyrePanel, false);
  Show(NeonPanel, false);
}

void MenuGarage::NextCar() {
  // The size is cast to int before the subtraction, so an empty list gives -1 rather than a huge
  // unsigned number. With 5 cars, 3 moves to 4 and 4 stays.
  if (currentVehicle < static_cast<int>(PlayerVehicles.size()) - 1) ShowCar(currentVehicle + 1);
}

void MenuGarage::PreviousCar() {
  if (currentVehicle > 0) ShowCar(currentVehicle - 1);
}

bool MenuGarage::CurrentCarOwned() const {
  // Car 0 is owned without any saved key; for the others any value but 0 counts.
  return currentVehicle <= 0 || PlayerPrefs::GetInt(keys::Car(currentVehicle)) != 0;
}

void MenuGarage::CheckVehicle() {
  auto& looks = Looks();
  looks.CheckWindowColor();
  if (!CurrentCarOwned()) {
    Show(PlayBTN, false);
    Show(CarSelect_button_of_CarSelectPanel, false);
    Show(BuyBTN, true);
    Show(VideoBtn, true);
    // Without a price entry for this car the label keeps its previous text, but the rest of the
    // locked view is still set up.
    if (vehiclePrice &&
        MainMenuManager::InRange(currentVehicle, CarUnlockingPoints.size(), "car price"))
      vehiclePrice->SetText(
          std::to_string(CarUnlockingPoints[static_cast<size_t>(currentVehicle)]));
    Show(ColorSelectionPanel, false);
    Show(TextureSelectionPanel, false);
    Show(CustomizationPanel, false);
    Show(ColorWindowPanel, false);
    Show(PaintPanel, false);
    Show(SkinPanel, true);
    return;
  }
  Show(PlayBTN, true);
  if (currentVehicle > 0 && !carFreeStuntMode) Show(CarSelect_button_of_CarSelectPanel, true);
  Show(BuyBTN, false);
  Show(VideoBtn, false);
  Show(CustomizationPanel, true);
  Show(SkinPanel, true);
  // Reached only for an owned car; the locked branch has already returned, so a locked car's saved
  // looks are not loaded here.
  looks.LoadSavedLooks(currentVehicle);
}

// ---- buying -------------------------------------------------------------------------

void MenuGarage::ShowPurchaseMessage(const char* text) {
  Show(insufficeintCoinsPanel, true);
  if (VehiclePurchasingInfoText) VehiclePurchasingInfoText->SetText(text);
}

void MenuGarage::BuyVehicle() {
  // A car without a price entry cannot be bought: this returns before the balance or the ownership
  // is touched.
  if (!MainMenuManager::InRange(currentVehicle, CarUnlockingPoints.size(), "car price")) return;
  const int price = CarUnlockingPoints[static_cast<size_t>(currentVehicle)];
  // At a price of 500, a balance of 500 buys the car and 499 is refused. A refusal hides both
  // buttons while the message appears and brings them back 1.5 seconds later.
  if (CoinBalance() < price) {
    Show(BuyBTN, false);
    Show(VideoBtn, false);
    ShowPurchaseMessage("Insufficient Points..!!");
    UpdatePoints();
    Invoke("ShowCarBuyButtonsAgain", kBuyButtonsBackAfter);
    return;
  }
  // Saved before CheckVehicle runs below; otherwise the car would still be treated as locked and
  // the buy buttons would return.
  PlayerPrefs::SetInt(keys::Car(currentVehicle), 1);
  AddCoins(-price);
  Show(BuyBTN, false);
  Show(VideoBtn, false);
  Show(PlayBTN, true);
  UpdatePoints();
  CheckVehicle();
  ShowPurchaseMessage("Car Purchased..!!");
}

void MenuGarage::ShowCarBuyButtonsAgain() {
  Show(BuyBTN, true);
  Show(VideoBtn, true);
}

void MenuGarage::Car_Buy_Video_Ad() {
  // Set before the advert is requested, so the marker is already in place when a reward arrives.
  MainMenuManager::CarBuyRewardAd = true;
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::UnlockCar);
}

// The car on show when the reward arrives is the one unlocked.
void MenuGarage::BuyCarAfterVideoAd() {
  PlayerPrefs::SetInt(keys::Car(currentVehicle), 1);
  Show(BuyBTN, false);
  Show(VideoBtn, false);
  Show(PlayBTN, true);
  CheckVehicle();
}

void MenuGarage::SelectCar() {
  auto& looks = Looks();
  // The close-up may be showing a rim that was never bought, so the owned one is put back before
  // the car is selected.
  if (looks.MoveCameraToTyre) looks.LeaveTyrePreview();
  PlayerPrefs::SetInt(keys::kSelectedVehicle, currentVehicle);
  CustomAnalytics::eventMessage("selectBtn_click");
}

// ---- coins ----------------------------------------------------------------------------

void MenuGarage::UpdatePoints() {
  const std::string balance = std::to_string(CoinBalance());
  // The loop runs over pointers to the references, hence the double dereference: the first reaches
  // the reference, the second its label.
  for (const auto* label : {&TotalCoins, &TotalCoins2, &TotalCoins3})
    if (*label) (*label)->SetText(balance);
  for (const auto& label : extraCoinLabels)
    if (label) label->SetText(balance);
}

void MenuGarage::RewardAd_For_Coin() {
  MainMenuManager::ClearRewardMarkers();
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::CoinOffer);
}

void MenuGarage::GetCoins() {
  AddCoins(MainMenuManager::kRewardCoins);
  UpdatePoints();
}

// ---- rev and camera ------------------------------------------------------------

void MenuGarage::PerformRev() {
  if (GarageCar* car = DisplayCar()) car->Performrev();
}

void MenuGarage::StopRev() {
  if (GarageCar* car = DisplayCar()) car->UndoRev();
}

void MenuGarage::EnableCameraScript() {
  if (CameraScript) CameraScript->EnableTouch = true;
}

void MenuGarage::DisableCameraScript() {
  if (CameraScript) CameraScript->EnableTouch = false;
}

// ---- garage and menu views ----------------------------------------------------------

void MenuGarage::CloseLoadingAfterViewSwitch() {
  // The comparison is strict, so a device with exactly kLargeDeviceMB uses the small-device delay.
  // The defaults are 4 seconds for large and 3 for small.
  const bool large = engine::SystemInfo::systemMemorySize() > kLargeDeviceMB;
  // On the menu, so that a launch's loading screen cancels it.
  if (auto* menu = Menu())
    menu->Invoke("HideLoadingPanel", large ? garageSwitchSecondsLarge : garageSwitchSecondsSmall);
}

void MenuGarage::Hiding_GarageEnviornment() {
  // The loading panel goes up first to cover the swap. A missing menu is logged, and the views are
  // still exchanged.
  if (auto* menu = Menu()) Show(menu->LoadingPanel, true);
  Show(MainMenuEnviornment, false);
  Show(Garage, true);
  CloseLoadingAfterViewSwitch();
}

// Despite its name, this hides the garage and shows the main menu's surroundings, the reverse of
// Hiding_GarageEnviornment.
void MenuGarage::Showing_GarageEnviornment_And_LoadingScreen() {
  if (auto* menu = Menu()) Show(menu->LoadingPanel, true);
  Show(MainMenuEnviornment, true);
  Show(Garage, false);
  CloseLoadingAfterViewSwitch();
}

void MenuGarage::Changing_Car_Select_button_And_Back_Button_of_Car_Select_False() {
  Show(backbutton_of_CarSelect, true);
  // A locked car can only be bought or unlocked, never selected.
  Show(CarSelect_button_of_CarSelectPanel, CurrentCarOwned() && !carFreeStuntMode);
  Showing_GarageEnviornment_And_LoadingScreen();
}

void MenuGarage::CarPlayNextButtonSound() {
  if (carNextButtonClick) carNextButtonClick->Play();
}

}  // namespace game
