/*
 * Runs the garage: it swaps the display car, sells or unlocks it, refreshes the coin labels and
 * switches between garage and menu views. ShowCar replaces the object and CheckVehicle then sets
 * buttons and panels from the car's saved ownership, loading saved looks for owned cars only. Both
 * ways of getting a car store the ownership key first and run CheckVehicle again. Currency,
 * ownership and selection live in saved values, while currentVehicle and Player describe what is
 * on show.
 */
#include <cmath>
#include <string>

#include "engine/device/system_info.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/controlling_car_customization.h"
#include "game/menu/main_menu_manager.h"
#include "game/shell/coins.h"
#include "game/shell/custom_analytics.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/saved_keys.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// Seconds the car's buy buttons stay hidden after a purchase fails for lack of coins.
constexpr float kBuyButtonsBackAfter = 1.5f;
constexpr int kLargeDeviceMB = memory::kHeavyEffectsMB;

}  // namespace

// ---- the car on show ---------------------------------------------------------------

void MainMenuManager::SpawnDisplayCar() {
  if (!InRange(currentVehicle, PlayerVehicles.size(), "display car")) return;
  engine::Scene* scene = gameObject().scene();
  if (!scene) return;
  // Without a spawn point the car stands at the origin, unrotated; the quaternion lists its w part
  // first.
  const engine::Vector3 position =
      SpawnObject ? SpawnObject->transform.Position() : engine::Vector3{};
  const engine::Quaternion rotation =
      SpawnObject ? SpawnObject->transform.Rotation() : engine::Quaternion{1, 0, 0, 0};
  engine::GameObject& car = engine::Instantiate(PlayerVehicles[static_cast<size_t>(currentVehicle)],
                                                *scene, position, rotation);
  car.name = "Player";
  Player = engine::Ref<engine::GameObject>(car);
}

GarageCar* MainMenuManager::DisplayCar() const {
  // Null while no car is shown or the car lacks the component, so callers test the result.
  return Player ? Player->GetComponent<GarageCar>() : nullptr;
}

// No wrap-around at either end of the list.
void MainMenuManager::ShowCar(int vehicle) {
  // The old car goes before Player is overwritten, as this is the handle used to destroy it.
  // currentVehicle must be set before the next two calls, which both read it.
  if (Player) engine::Destroy(Player.Get());
  currentVehicle = vehicle;
  SpawnDisplayCar();
  CheckVehicle();
  // Closed after CheckVehicle, so the new car starts with these customization panels shut whether
  // it is owned or locked.
  Show(ColorWindowPanel, false);
  Show(PaintPanel, false);
  Show(TyrePanel, false);
  Show(NeonPanel, false);
}

void MainMenuManager::NextCar() {
  // The size becomes an int before 1 is taken off, so an empty list gives -1 and not a huge
  // unsigned number. With five cars, index 4 is the last and the call does nothing there.
  if (currentVehicle < static_cast<int>(PlayerVehicles.size()) - 1) ShowCar(currentVehicle + 1);
}

void MainMenuManager::PreviousCar() {
  if (currentVehicle > 0) ShowCar(currentVehicle - 1);
}

bool MainMenuManager::CurrentCarOwned() const {
  // The first car counts as owned without any saved key.
  return currentVehicle <= 0 || PlayerPrefs::GetInt(keys::Car(currentVehicle)) != 0;
}

void MainMenuManager::CheckVehicle() {
  CheckWindowColor();
  if (!CurrentCarOwned()) {
    Show(PlayBTN, false);
    Show(CarSelect_button_of_CarSelectPanel, false);
    Show(BuyBTN, true);
    Show(VideoBtn, true);
    // A car without a price entry leaves the label's text unchanged.
    if (vehiclePrice && InRange(currentVehicle, CarUnlockingPoints.size(), "car price"))
      vehiclePrice->SetText(
          std::to_string(CarUnlockingPoints[static_cast<size_t>(currentVehicle)]));
    Show(ColorSelectionPanel, false);
    Show(TextureSelectionPanel, false);
    Show(CustomizationPanel, false);
    Show(ColorWindowPanel, false);
    Show(PaintPanel, false);
    Show(SkinPanel, true);
    // Ends here for a locked car, so its saved looks are not loaded until it is owned.
    return;
  }
  Show(PlayBTN, true);
  // For the first car the button is left as it was, neither shown nor hidden.
  if (currentVehicle > 0 && !carFreeStuntMode) Show(CarSelect_button_of_CarSelectPanel, true);
  Show(BuyBTN, false);
  Show(VideoBtn, false);
  Show(CustomizationPanel, true);
  Show(SkinPanel, true);
  LoadSavedLooks(currentVehicle);
}

// The car's saved body entry, tyre and neon become the ones previewed.
void MainMenuManager::LoadSavedLooks(int vehicle) {
  currentcolor = PlayerPrefs::GetInt(keys::VehicleBodyColor(vehicle));
  CurrentTyre = PlayerPrefs::GetInt(keys::VehicleTyre(vehicle));
  if (carCustomization) {
    // Set before ApplySavedNeon, so the neon index held there already belongs to this car when its
    // glow is applied.
    carCustomization->CurrentNeon = PlayerPrefs::GetInt(keys::VehicleNeon(vehicle));
    carCustomization->ApplySavedNeon();
  }
  // Called directly because ChangeColor returns early for the car with its own paint; this way its
  // buy buttons are refreshed too.
  CheckColor();
  if (vehicle != kOwnPaintVehicle) ChangeColor(currentcolor);
}

// ---- buying -------------------------------------------------------------------------

void MainMenuManager::ShowPurchaseMessage(const char* text) {
  // Success and failure share this panel, whatever its name suggests; only the text differs.
  Show(insufficeintCoinsPanel, true);
  if (VehiclePurchasingInfoText) VehiclePurchasingInfoText->SetText(text);
}

void MainMenuManager::BuyVehicle() {
  // A car without a price cannot be bought: the call ends before any coins or saved values are
  // touched.
  if (!InRange(currentVehicle, CarUnlockingPoints.size(), "car price")) return;
  const int price = CarUnlockingPoints[static_cast<size_t>(currentVehicle)];
  if (CoinBalance() < price) {
    Show(BuyBTN, false);
    Show(VideoBtn, false);
    ShowPurchaseMessage("Insufficient Points..!!");
    UpdatePoints();
    // Found by name after the delay, so the string must match the method.
    Invoke("ShowCarBuyButtonsAgain", kBuyButtonsBackAfter);
    return;
  }
  // Stored before CheckVehicle, which reads it to choose between the buy buttons and the play
  // button.
  PlayerPrefs::SetInt(keys::Car(currentVehicle), 1);
  AddCoins(-price);
  Show(BuyBTN, false);
  Show(VideoBtn, false);
  Show(PlayBTN, true);
  UpdatePoints();
  CheckVehicle();
  ShowPurchaseMessage("Car Purchased..!!");
}

void MainMenuManager::ShowCarBuyButtonsAgain() {
  Show(BuyBTN, true);
  Show(VideoBtn, true);
}

void MainMenuManager::Car_Buy_Video_Ad() {
  CarBuyRewardAd = true;
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::UnlockCar);
}

// The car on show when the reward arrives is the one unlocked.
void MainMenuManager::BuyCarAfterVideoAd() {
  // The same ownership key as a purchase, but no coins are taken.
  PlayerPrefs::SetInt(keys::Car(currentVehicle), 1);
  Show(BuyBTN, false);
  Show(VideoBtn, false);
  Show(PlayBTN, true);
  CheckVehicle();
}

void MainMenuManager::SelectCar() {
  if (MoveCameraToTyre) LeaveTyrePreview();
  PlayerPrefs::SetInt(keys::kSelectedVehicle, currentVehicle);
  CustomAnalytics::eventMessage("selectBtn_click");
}

// ---- coins ----------------------------------------------------------------------------

void MainMenuManager::UpdatePoints() {
  // Reads the balance when called, so it has to follow AddCoins for the labels to show the new
  // amount. Empty label slots are skipped.
  const std::string balance = std::to_string(CoinBalance());
  for (const auto* label : {&TotalCoins, &TotalCoins2, &TotalCoins3})
    if (*label) (*label)->SetText(balance);
  for (const auto& label : extraCoinLabels)
    if (label) label->SetText(balance);
}

void MainMenuManager::RewardAd_For_Coin() {
  ClearRewardMarkers();
  // Coins have a reward code of their own, apart from the one shared by the customization items.
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::CoinOffer);
}

void MainMenuManager::GetCoins() {
  AddCoins(kRewardCoins);
  UpdatePoints();
}

// ---- rev and camera ------------------------------------------------------------

void MainMenuManager::PerformRev() {
  if (GarageCar* car = DisplayCar()) car->Performrev();
}

void MainMenuManager::StopRev() {
  if (GarageCar* car = DisplayCar()) car->UndoRev();
}

void MainMenuManager::EnableCameraScript() {
  if (CameraScript) CameraScript->EnableTouch = true;
}

void MainMenuManager::DisableCameraScript() {
  if (CameraScript) CameraScript->EnableTouch = false;
}

// ---- garage and menu views ----------------------------------------------------------

void MainMenuManager::CloseLoadingAfterViewSwitch() {
  // Strictly more memory than the limit selects the large-device delay; a device exactly at the
  // limit gets the small-device one.
  const bool large = engine::SystemInfo::systemMemorySize() > kLargeDeviceMB;
  Invoke("HideLoadingPanel", large ? garageSwitchSecondsLarge : garageSwitchSecondsSmall);
}

void MainMenuManager::Hiding_GarageEnviornment() {
  // The loading panel is raised before the two views are swapped and stays up for the delay chosen
  // in CloseLoadingAfterViewSwitch.
  Show(LoadingPanel, true);
  Show(MainMenuEnviornment, false);
  Show(Garage, true);
  CloseLoadingAfterViewSwitch();
}

// The reverse switch: the main menu surroundings come back and the garage is hidden.
void MainMenuManager::Showing_GarageEnviornment_And_LoadingScreen() {
  Show(LoadingPanel, true);
  Show(MainMenuEnviornment, true);
  Show(Garage, false);
  CloseLoadingAfterViewSwitch();
}

void MainMenuManager::Changing_Car_Select_button_And_Back_Button_of_Car_Select_False() {
  Show(backbutton_of_CarSelect, true);
  // A locked car can only be bought or unlocked, never selected.
  Show(CarSelect_button_of_CarSelectPanel, CurrentCarOwned() && !carFreeStuntMode);
  Showing_GarageEnviornment_And_LoadingScreen();
}

void MainMenuManager::CarPlayNextButtonSound() {
  PlayOnce(carNextButtonClick);
}

}  // namespace game
