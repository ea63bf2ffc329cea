/*
 * Previews, sells and saves the looks of the garage's current car: body paint, window tint and
 * tyres. A Change method applies an item and remembers its index, then hands over to a Check
 * method, which saves what may be kept and, for paint and tyres, shows the buy buttons for a
 * locked item. Buying writes the ownership key, then the selection key, takes the coins and runs
 * the check again. An advert takes a longer way: a marker names the item, GetTyrereward turns it
 * into a saved key, and PollGrants, run from the menu's Update, delivers it. The last part moves
 * the camera to the tyre or neon view and back.
 */
#include "game/menu/menu_customization.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/time.h"
#include "engine/graphics/colors.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/controlling_car_customization.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_garage.h"
#include "game/shell/coins.h"
#include "game/shell/saved_keys.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// How long the failed-purchase message stands alone before the tyre buy buttons return.
constexpr float kTyreButtonsBackAfter = 1.7f;
// Body entries, tints and neon colours are granted through the tyre's reward
// code: the grant hands the reward to whichever item's marker is set.
constexpr float kGlideSpeed = 10;        // units per second
constexpr float kGlideTurnDegrees = 60;  // degrees per second
// Compared with the name of the panel object a button passes in. Renaming that object in the scene
// would send it down the ordinary panel branch, without the close-up.
constexpr char kTyrePanelName[] = "CarTyresPanel";
constexpr char kNeonPanelName[] = "NeonPanel";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string WindowTintKey(int vehicle, int tint) {
  // The tint number is appended to the car's selection key, so if that key were K, tint 3 would be
  // stored under K3 and the selection under K.
  return keys::VehicleWindowColor(vehicle) + std::to_string(tint);
}

bool TyreOwned(int vehicle, int tyre) {
  // The two-argument key records ownership of one variant; the one-argument key used elsewhere
  // records which variant the car wears.
  return PlayerPrefs::GetInt(keys::VehicleTyre(vehicle, tyre)) != 0;
}

void AskCustomizationReward() {
  if (admanager::Instance)
    admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::Customization);
}

engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float step) {
  const engine::Vector3 delta = to - from;
  const float distance = glm::length(delta);
  // Within one step of the target the target itself is returned, so the camera lands exactly and
  // does not swing past it. This also keeps a zero distance out of the division.
  if (distance <= step || distance == 0) return to;
  return from + delta / distance * step;
}

engine::Quaternion RotateTowards(const engine::Quaternion& from, const engine::Quaternion& to,
                                 float maxDegrees) {
  // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
  // push the product just above 1, where acos would give NaN, hence the cap.
  const float dot = std::min(1.0f, std::fabs(glm::dot(from, to)));
  // The dot product is the cosine of half the angle: 0.866 stands for about 30 degrees, so the
  // full turn is 60.
  const float angle = glm::degrees(2.0f * std::acos(dot));
  if (angle <= maxDegrees || angle == 0) return to;
  // The fraction is the allowed turn over the whole turn: 1.2 of 60 degrees gives 0.02 of the way.
  return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace

// MainMenuManager forwards these operations by the same strings. A name changed here alone is
// logged there as missing, and buttons that go through the menu lose it.
TR_DEFINE_COMPONENT(MenuCustomization) {
  using C = MenuCustomization;
  ops.Add("ChangeColor", &C::ChangeColor);
  ops.Add("CheckColor", &C::CheckColor);
  ops.Add("BuyColor", &C::BuyColor);
  ops.Add("No_BuyColor", &C::No_BuyColor);
  ops.Add("RewardAD_For_BuyColor", &C::RewardAD_For_BuyColor);
  ops.Add("checkvehicleBody", &C::checkvehicleBody);
  ops.Add("WindowChangeColor", &C::WindowChangeColor);
  ops.Add("CheckWindowColor", &C::CheckWindowColor);
  ops.Add("BuyWindow", &C::BuyWindow);
  ops.Add("RewardAD_For_BuyWindowColor", &C::RewardAD_For_BuyWindowColor);
  ops.Add("ChangeTyreTexture", &C::ChangeTyreTexture);
  ops.Add("ChangeRim", &C::ChangeRim);
  ops.Add("CheckCarTyres", &C::CheckCarTyres);
  ops.Add("BuyTyreTextures", &C::BuyTyreTextures);
  // Also the target of the delayed call in BuyTyreTextures, which finds it by this string.
  ops.Add("ShowBuyTyreButtonAgain", &C::ShowBuyTyreButtonAgain);
  ops.Add("No_BuyTyreTexture", &C::No_BuyTyreTexture);
  ops.Add("RewardAD_For_BuyTyre", &C::RewardAD_For_BuyTyre);
  ops.Add("GetTyrereward", &C::GetTyrereward);
  ops.Add("MovingCameraToColorPosition", &C::MovingCameraToColorPosition);
  ops.Add("Cross_Button", &C::Cross_Button);
}

// ---- the garage beside this controller ----------------------------------------------

MenuGarage* MenuCustomization::Garage() const {
  if (auto* garage = gameObject().GetComponent<MenuGarage>()) return garage;
  // When the garage does not exist yet, the menu makes it. Null comes back only if there is no
  // menu on this object either, so callers test the result.
  if (auto* menu = gameObject().GetComponent<MainMenuManager>())
    return &menu->PanelController<MenuGarage>();
  engine::Log::Error("MenuCustomization: no MainMenuManager beside the garage");
  return nullptr;
}

// The car on show. Without a menu nothing is on show; the first car stands in.
int MenuCustomization::Vehicle() const {
  const MenuGarage* garage = Garage();
  return garage ? garage->currentVehicle : 0;
}

bool MenuCustomization::BodyEntryOwned(int vehicle, int entry) {
  return PlayerPrefs::GetInt(keys::VehicleBodyColor(vehicle, entry)) != 0;
}

// ---- body -----------------------------------------------------------------------------

bool MenuCustomization::ColorPresets(int vehicle, const char* what) const {
  // An index outside the list is logged, while an empty slot inside it is refused quietly. After
  // true the material can be dereferenced.
  if (!MainMenuManager::InRange(vehicle, CarsMAterial.size(), what)) return false;
  return CarsMAterial[static_cast<size_t>(vehicle)] != nullptr;
}

void MenuCustomization::ChangeColor(int colorIndex) {
  const int currentVehicle = Vehicle();
  // This car has no entries to choose from, so neither its material nor the remembered entry is
  // touched.
  if (currentVehicle == MainMenuManager::kOwnPaintVehicle) {
    engine::Log::Infof("MainMenuManager: car {} keeps its own paint",
                       MainMenuManager::kOwnPaintVehicle);
    return;
  }
  if (!MainMenuManager::InRange(colorIndex, vehiclebodyTexture.size(), "body entry")) return;
  if (!ColorPresets(currentVehicle, "car body material")) return;
  engine::Material& body = *CarsMAterial[static_cast<size_t>(currentVehicle)];
  const BodyTexture& entry = vehiclebodyTexture[static_cast<size_t>(colorIndex)];
  if (entry.bodytexture) {
    // The colour is set to white because it multiplies the texture; the tint of an earlier plain
    // entry would otherwise stay on it.
    body.SetMainTexture(entry.bodytexture);
    body.SetColor(engine::kWhite);
  } else {
    // A plain colour goes over the car's own default texture. With 8 default textures, car 7 gets
    // its own, while car 9 gets none and shows the bare colour.
    const bool hasDefault = currentVehicle < static_cast<int>(CarsDefaultTextures.size());
    body.SetMainTexture(hasDefault ? CarsDefaultTextures[static_cast<size_t>(currentVehicle)]
                                   : nullptr);
    body.SetColor("_Color", entry.bodyclor);
    // Clears this second texture slot, so that it holds no texture while a plain colour is shown.
    body.SetTexture("_mainTexture", nullptr);
  }
  // Set after the checks above, so a refused index leaves the previous preview as the one that can
  // be bought.
  currentcolor = colorIndex;
  CheckColor();
}

bool MenuCustomization::SelectedColorOwned() {
  if (BodyEntryOwned(Vehicle(), currentcolor)) return true;
  // A locked colour also opens the purchase question, so a caller that gets false can simply stop
  // and wait for the answer.
  Show(WantToBuyColorPanel, true);
  return false;
}

// A preview of an owned entry is saved at once; a locked one is not.
void MenuCustomization::CheckColor() {
  const int currentVehicle = Vehicle();
  const bool owned = BodyEntryOwned(currentVehicle, currentcolor);
  // Since a locked entry never reaches this key, it keeps the last owned choice, which No_BuyColor
  // relies on to go back.
  if (owned) PlayerPrefs::SetInt(keys::VehicleBodyColor(currentVehicle), currentcolor);
  Show(BuySkinBtn, !owned);
  Show(Reward_BuyColorBtn, !owned);
}

void MenuCustomization::BuyColor() {
  MenuGarage* garage = Garage();
  if (!garage) return;
  // A balance equal to the price is enough: 500 coins buy an item of 500 and leave 0.
  if (CoinBalance() < garage->itemPrice) {
    CheckColor();
    // Has to follow CheckColor, which shows both buttons for a locked entry; in the other order
    // the advert button would be back at once.
    Show(Reward_BuyColorBtn, false);
    garage->ShowPurchaseMessage("Insufficient Points..!!");
    garage->UpdatePoints();
    return;
  }
  // Ownership is written before the CheckColor below, which reads it to decide whether the buy
  // buttons go away.
  PlayerPrefs::SetInt(keys::VehicleBodyColor(garage->currentVehicle, currentcolor), 1);
  PlayerPrefs::SetInt(keys::VehicleBodyColor(garage->currentVehicle), currentcolor);
  AddCoins(-garage->itemPrice);
  garage->UpdatePoints();
  CheckColor();
  garage->ShowPurchaseMessage("Color Purchased...!");
}

void MenuCustomization::No_BuyColor() {
  MenuGarage* garage = Garage();
  if (!garage) return;
  // The saved entry is the last owned one, so this takes a locked preview off the car again.
  ChangeColor(PlayerPrefs::GetInt(keys::VehicleBodyColor(garage->currentVehicle)));
  garage->carFreeStuntMode = false;
}

void MenuCustomization::RewardAD_For_BuyColor() {
  // GetTyrereward tests the markers in the order skin, window, neon. The others are cleared so
  // that an earlier request cannot claim this reward.
  MainMenuManager::SkinColorBuy_RewardAd = true;
  MainMenuManager::WindowColorBuy_RewardAd = false;
  MainMenuManager::TyreBuy_RewardAd = false;
  MainMenuManager::NEON_RewardAd = false;
  AskCustomizationReward();
}

void MenuCustomization::checkvehicleBody() {
  const int currentVehicle = Vehicle();
  if (currentVehicle == MainMenuManager::kOwnPaintVehicle) return;
  ChangeColor(PlayerPrefs::GetInt(keys::VehicleBodyColor(currentVehicle)));
  WindowChangeColor(PlayerPrefs::GetInt(keys::VehicleWindowColor(currentVehicle)));
}

// The argument picks the saved keys, while CheckColor and ChangeColor work on the garage's current
// car, so the two must be the same car when this is called.
void MenuCustomization::LoadSavedLooks(int vehicle) {
  currentcolor = PlayerPrefs::GetInt(keys::VehicleBodyColor(vehicle));
  CurrentTyre = PlayerPrefs::GetInt(keys::VehicleTyre(vehicle));
  const MenuGarage* garage = Garage();
  if (garage && garage->carCustomization) {
    garage->carCustomization->CurrentNeon = PlayerPrefs::GetInt(keys::VehicleNeon(vehicle));
    garage->carCustomization->ApplySavedNeon();
  }
  // Needed for the car with its own paint, which skips the ChangeColor below and would otherwise
  // keep the buttons of the car shown before.
  CheckColor();
  if (vehicle != MainMenuManager::kOwnPaintVehicle) ChangeColor(currentcolor);
}

// ---- window tint ----------------------------------------------------------------------

void MenuCustomization::WindowChangeColor(int windowcolorIndex) {
  const int currentVehicle = Vehicle();
  if (!MainMenuManager::InRange(windowcolorIndex, WindowColors.size(), "window tint")) return;
  // A car without a glass material still remembers and saves the chosen tint; there is just
  // nothing to colour.
  if (MainMenuManager::InRange(currentVehicle, WindowCarsMAterial.size(), "car window material"))
    if (const auto& glass = WindowCarsMAterial[static_cast<size_t>(currentVehicle)])
      glass->SetColor(WindowColors[static_cast<size_t>(windowcolorIndex)]);
  currentwindowcolor = windowcolorIndex;
  CheckWindowColor();
}

// Tints need no purchase: the one held by the menu is the shown car's.
void MenuCustomization::CheckWindowColor() {
  PlayerPrefs::SetInt(keys::VehicleWindowColor(Vehicle()), currentwindowcolor);
}

void MenuCustomization::BuyWindow() {
  const int currentVehicle = Vehicle();
  // Records the single tint as owned, apart from the selection key on the next line. No coins are
  // taken.
  PlayerPrefs::SetInt(WindowTintKey(currentVehicle, currentwindowcolor), 1);
  PlayerPrefs::SetInt(keys::VehicleWindowColor(currentVehicle), currentwindowcolor);
  CheckWindowColor();
}

void MenuCustomization::RewardAD_For_BuyWindowColor() {
  MainMenuManager::WindowColorBuy_RewardAd = true;
  MainMenuManager::SkinColorBuy_RewardAd = false;
  MainMenuManager::TyreBuy_RewardAd = false;
  MainMenuManager::NEON_RewardAd = false;
  AskCustomizationReward();
}

// ---- tyres -------------------------------------------------------------------------------

void MenuCustomization::ChangeRim() {
  const MenuGarage* garage = Garage();
  // Without a garage or a display car there are no wheels to change, and empty wheel slots are
  // passed over.
  if (GarageCar* car = garage ? garage->DisplayCar() : nullptr)
    for (const auto& rims : car->rimsScript)
      if (rims) rims->SetNewRim();
}

// The variants of the display car's wheels; any number while no car is shown.
size_t MenuCustomization::TyreVariantCount() const {
  const MenuGarage* garage = Garage();
  // The first wheel that is set answers for the whole car, so the wheels of one car are expected
  // to carry the same number of variants.
  if (GarageCar* car = garage ? garage->DisplayCar() : nullptr)
    for (const auto& rims : car->rimsScript)
      if (rims) return rims->rims.size();
  return static_cast<size_t>(std::numeric_limits<int>::max());
}

// The rims show the previewed variant at once; only an owned variant stays
// the car's tyre, so a locked one can still be bought.
void MenuCustomization::ChangeTyreTexture(int TyreTextureIndex) {
  if (!MainMenuManager::InRange(TyreTextureIndex, TyreVariantCount(), "tyre variant")) return;
  const int currentVehicle = Vehicle();
  const std::string selection = keys::VehicleTyre(currentVehicle);
  // Kept so that a locked preview can be undone. With variant 0 saved and locked variant 3 tried,
  // the key goes from 0 to 3 for the rims and back to 0, while CurrentTyre stays 3.
  const int saved = PlayerPrefs::GetInt(selection);
  // Must come before ChangeRim, which passes no index: the wheels learn the variant from the saved
  // selection.
  PlayerPrefs::SetInt(selection, TyreTextureIndex);
  ChangeRim();
  CurrentTyre = TyreTextureIndex;
  if (!TyreOwned(currentVehicle, TyreTextureIndex)) PlayerPrefs::SetInt(selection, saved);
  // Runs last because it judges CurrentTyre: an owned variant is saved and hides the buttons, a
  // locked one brings up the price and both buttons.
  CheckCarTyres();
}

void MenuCustomization::ShowTyreButtons(bool shown) {
  Show(CarTyreBuyBtn, shown);
  Show(Reward_BuyTyreBtn, shown);
}

void MenuCustomization::CheckCarTyres() {
  const MenuGarage* garage = Garage();
  if (!garage) return;
  if (TyreOwned(garage->currentVehicle, CurrentTyre)) {
    PlayerPrefs::SetInt(keys::VehicleTyre(garage->currentVehicle), CurrentTyre);
    ShowTyreButtons(false);
    return;
  }
  Show(CarTyreBuyBtn, true);
  // The label is filled from the same garage price that BuyTyreTextures charges, and it is
  // refreshed each time a locked variant is checked.
  if (CarTyrePrice) CarTyrePrice->SetText(std::to_string(garage->itemPrice));
  Show(Reward_BuyTyreBtn, true);
}

void MenuCustomization::BuyTyreTextures() {
  MenuGarage* garage = Garage();
  if (!garage) return;
  if (CoinBalance() < garage->itemPrice) {
    CheckCarTyres();
    // CheckCarTyres has just shown the buttons for the locked variant; hiding them after it leaves
    // the message alone on the screen until the delayed call.
    ShowTyreButtons(false);
    garage->ShowPurchaseMessage("Not enough coins...!");
    Invoke("ShowBuyTyreButtonAgain", kTyreButtonsBackAfter);
    return;
  }
  // Ownership goes first, so the CheckCarTyres at the end finds the variant owned and leaves the
  // buttons hidden.
  PlayerPrefs::SetInt(keys::VehicleTyre(garage->currentVehicle, CurrentTyre), 1);
  PlayerPrefs::SetInt(keys::VehicleTyre(garage->currentVehicle), CurrentTyre);
  AddCoins(-garage->itemPrice);
  ShowTyreButtons(false);
  garage->ShowPurchaseMessage("Tyre Purchased...!");
  garage->UpdatePoints();
  CheckCarTyres();
}

void MenuCustomization::ShowBuyTyreButtonAgain() {
  ShowTyreButtons(true);
}

void MenuCustomization::LeaveTyrePreview() {
  // An owned variant is already saved, so there is nothing to undo; a locked one is replaced by
  // the saved tyre.
  if (!TyreOwned(Vehicle(), CurrentTyre)) No_BuyTyreTexture();
}

void MenuCustomization::No_BuyTyreTexture() {
  // ChangeTyreTexture put the saved selection back after the locked preview, so this key still
  // names the tyre worn before.
  ChangeTyreTexture(PlayerPrefs::GetInt(keys::VehicleTyre(Vehicle())));
}

void MenuCustomization::RewardAD_For_BuyTyre() {
  // Sets one marker and clears the other three customization markers before asking, so the reward
  // is matched to the tyre.
  MainMenuManager::TyreBuy_RewardAd = true;
  MainMenuManager::SkinColorBuy_RewardAd = false;
  MainMenuManager::WindowColorBuy_RewardAd = false;
  MainMenuManager::NEON_RewardAd = false;
  AskCustomizationReward();
}

// Reward code 3: the item whose advert was asked for is granted on the next
// frame; without an item marker it is the tyre.
void MenuCustomization::GetTyrereward() {
  const char* grant = keys::kTyreBuy;
  if (MainMenuManager::SkinColorBuy_RewardAd)
    grant = keys::kSkinBuy;
  else if (MainMenuManager::WindowColorBuy_RewardAd)
    grant = keys::kWindowColorBuy;
  else if (MainMenuManager::NEON_RewardAd)
    grant = keys::kNeonBuy;
  // The reward is left as a saved key and not applied here. PollGrants consumes the skin, window
  // and tyre keys; it does not read the neon one.
  PlayerPrefs::SetInt(grant, 1);
}

// Grants of watched adverts arrive as keys and land on the next frame.
void MenuCustomization::PollGrants() {
  // A grant goes to the car on show and the item in preview at the time of polling, as the key
  // carries neither of them.
  const int currentVehicle = Vehicle();
  if (PlayerPrefs::GetInt(keys::kSkinBuy) == 1) {
    PlayerPrefs::SetInt(keys::VehicleBodyColor(currentVehicle, currentcolor), 1);
    PlayerPrefs::SetInt(keys::VehicleBodyColor(currentVehicle), currentcolor);
    CheckColor();
    // Lowered once the grant is written, so the same advert is not delivered again on the next
    // frame.
    PlayerPrefs::SetInt(keys::kSkinBuy, 0);
  }
  if (PlayerPrefs::GetInt(keys::kWindowColorBuy) == 1) {
    PlayerPrefs::SetInt(WindowTintKey(currentVehicle, currentwindowcolor), 1);
    PlayerPrefs::SetInt(keys::VehicleWindowColor(currentVehicle), currentwindowcolor);
    CheckWindowColor();
    PlayerPrefs::SetInt(keys::kWindowColorBuy, 0);
  }
  if (PlayerPrefs::GetInt(keys::kTyreBuy) == 1) {
    PlayerPrefs::SetInt(keys::VehicleTyre(currentVehicle, CurrentTyre), 1);
    PlayerPrefs::SetInt(keys::VehicleTyre(currentVehicle), CurrentTyre);
    // Follows the selection key for the same reason as in ChangeTyreTexture: the wheels read it.
    ChangeRim();
    CheckCarTyres();
    PlayerPrefs::SetInt(keys::kTyreBuy, 0);
  }
}

// ---- close-up camera ----------------------------------------------------------------------

void MenuCustomization::MovingCameraToColorPosition(engine::GameObject* panel) {
  MenuGarage* garage = Garage();
  if (!garage) return;
  // The four panels are closed before the requested one is opened at the end, so switching between
  // them leaves one open.
  Show(garage->NeonPanel, false);
  Show(garage->TyrePanel, false);
  Show(garage->ColorWindowPanel, false);
  Show(garage->SkinPanel, false);
  // A null panel gives an empty name and takes the ordinary branch, which leaves the close-up
  // without opening anything.
  const std::string name = panel ? panel->name : std::string();
  const bool tyre = name == kTyrePanelName;
  const bool neon = name == kNeonPanelName;
  // Tests the flag of the view being left, so it has to run before the flags are changed below.
  // Going from tyres to neon drops a locked tyre; opening the tyre panel again keeps it.
  if (MoveCameraToTyre && !tyre) LeaveTyrePreview();
  if (tyre || neon) {
    // The normal camera script is switched off so that it does not pull against GlideCamera, which
    // moves the same transform.
    if (garage->CameraScript) garage->CameraScript->SetEnabled(false);
    MoveCameraToTyre = tyre;
    MoveCameraToNeon = neon;
    Show(garage->RightArrows, false);
    Show(garage->Leftarrows, false);
    Show(tyre ? TyrePanelbackBtn : NeonPanelBackBtn, true);
    Show(garage->SelectButton, false);
    Show(garage->CarSelect_button_of_CarSelectPanel, false);
  } else {
    Show(TyrePanelbackBtn, false);
    Show(NeonPanelBackBtn, false);
    // Two select buttons share this place; Cross_Button stored which of them belongs to the way
    // the player came in.
    Show(CarSelect_btn_Panel_Bool ? garage->CarSelect_button_of_CarSelectPanel
                                  : garage->SelectButton,
         true);
    if (garage->CameraScript) garage->CameraScript->SetEnabled(true);
    // With both flags down GlideCamera has no target and stops, which leaves the camera to its
    // re-enabled script.
    MoveCameraToTyre = false;
    MoveCameraToNeon = false;
    Show(garage->RightArrows, true);
    Show(garage->Leftarrows, true);
  }
  if (panel) panel->SetActive(true);
  Show(RewardAdShow_Btn, true);
}

// The coin offer belongs to the customization panels: it goes with the last
// of them, however that one was closed.
void MenuCustomization::HideCoinOfferWithItsPanels() {
  // Called on each frame, so the usual case of no visible offer ends here before any panel is
  // looked at.
  if (!RewardAdShow_Btn || !RewardAdShow_Btn->activeSelf()) return;
  const MenuGarage* garage = Garage();
  if (!garage) return;
  // One panel still visible is enough to keep the offer. Visibility is read through the hierarchy,
  // so a panel hidden along with its parent counts as closed.
  for (const auto* panel : {&garage->NeonPanel, &garage->TyrePanel, &garage->ColorWindowPanel,
                            &garage->SkinPanel, &garage->PaintPanel})
    if (*panel && (*panel)->activeInHierarchy()) return;
  Show(RewardAdShow_Btn, false);
}

void MenuCustomization::GlideCamera() {
  const engine::Ref<engine::GameObject>& target =
      MoveCameraToTyre ? TyreCameraTarget : (MoveCameraToNeon ? NeonCameraTarget : nullptr);
  const MenuGarage* garage = Garage();
  // The script is disabled during a close-up but must still exist, because its transform is the
  // camera that gets moved.
  if (!target || !garage || !garage->CameraScript) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& camera = garage->CameraScript->transform();
  // Starts from the present position on each frame and needs no stored progress. A change of
  // target halfway simply bends the path.
  camera.SetPosition(
      MoveTowards(camera.Position(), target->transform.Position(), kGlideSpeed * dt));
  camera.SetRotation(
      RotateTowards(camera.Rotation(), target->transform.Rotation(), kGlideTurnDegrees * dt));
}

// Stores the choice and changes no button by itself; it shows the next time
// MovingCameraToColorPosition takes its ordinary branch.
void MenuCustomization::Cross_Button(bool showCar_SelectBtn_In_GaragePanel) {
  CarSelect_btn_Panel_Bool = showCar_SelectBtn_In_GaragePanel;
}

}  // namespace game
