/*
 * Applies body paint, window tint and tyre choices to the car at currentVehicle, and steers the
 * close-up camera. The Change methods put a look on the car, remember its index and hand over to a
 * Check method, which saves it and, for paint and tyres, first tests ownership and sets the buy
 * buttons. Purchases write an ownership mark beside the selection in PlayerPrefs. Advert requests
 * share one reward code, so a marker set beforehand tells GetTyrereward which item was meant.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/time.h"
#include "engine/graphics/colors.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/main_menu_manager.h"
#include "game/shell/coins.h"
#include "game/shell/saved_keys.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// Seconds the tyre buy buttons stay hidden after a purchase fails for lack of coins.
constexpr float kTyreButtonsBackAfter = 1.7f;
// Body entries, tints and neon colours are granted through the tyre's reward
// code: the grant hands the reward to whichever item's marker is set.
constexpr float kGlideSpeed = 10;        // units per second
constexpr float kGlideTurnDegrees = 60;  // degrees per second
// Compared with the panel object's name in MovingCameraToColorPosition, so renaming the panel in
// the scene without changing this loses its close-up.
constexpr char kTyrePanelName[] = "CarTyresPanel";
constexpr char kNeonPanelName[] = "NeonPanel";

// The tint number is appended to the car's selection key, which gives each tint its own mark; the
// key without the number holds the selected tint.
std::string WindowTintKey(int vehicle, int tint) {
  return keys::VehicleWindowColor(vehicle) + std::to_string(tint);
}

bool TyreOwned(int vehicle, int tyre) {
  return PlayerPrefs::GetInt(keys::VehicleTyre(vehicle, tyre)) != 0;
}

void AskCustomizationReward() {
  if (admanager::Instance)
    admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::Customization);
}

// Moves at most step along the straight line. Within one step the target itself is returned, so
// the motion ends exactly there without overshooting, and a zero distance is never divided by.
engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float step) {
  const engine::Vector3 delta = to - from;
  const float distance = glm::length(delta);
  if (distance <= step || distance == 0) return to;
  return from + delta / distance * step;
}

// Turns by at most maxDegrees: with 90 degrees left and a limit of 1, slerp gets the fraction
// 1/90. When the rest fits within the limit, the target is returned exactly.
engine::Quaternion RotateTowards(const engine::Quaternion& from, const engine::Quaternion& to,
                                 float maxDegrees) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped. The cap at 1 keeps rounding errors out of acos, which would give NaN.
  const float dot = std::min(1.0f, std::fabs(glm::dot(from, to)));
  const float angle = glm::degrees(2.0f * std::acos(dot));
  if (angle <= maxDegrees || angle == 0) return to;
  return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace

// ---- body -----------------------------------------------------------------------------

bool MainMenuManager::ColorPresets(int vehicle, const char* what) const {
  // False for a missing slot and for an empty one, so a caller may dereference the material after
  // a true result.
  if (!InRange(vehicle, CarsMAterial.size(), what)) return false;
  return CarsMAterial[static_cast<size_t>(vehicle)] != nullptr;
}

void MainMenuManager::ChangeColor(int colorIndex) {
  if (currentVehicle == kOwnPaintVehicle) {
    engine::Log::Infof("MainMenuManager: car {} keeps its own paint", kOwnPaintVehicle);
    return;
  }
  // Both checks come before any change, so a rejected index leaves the car's paint and
  // currentcolor as they were.
  if (!InRange(colorIndex, vehiclebodyTexture.size(), "body entry")) return;
  if (!ColorPresets(currentVehicle, "car body material")) return;
  engine::Material& body = *CarsMAterial[static_cast<size_t>(currentVehicle)];
  const BodyTexture& entry = vehiclebodyTexture[static_cast<size_t>(colorIndex)];
  // An entry with a texture is drawn with a white colour, which leaves the texture untinted. An
  // entry without one puts the car's default texture back and tints it with the entry's colour.
  if (entry.bodytexture) {
    body.SetMainTexture(entry.bodytexture);
    body.SetColor(engine::kWhite);
  } else {
    // The default list may be shorter than the car list; a car beyond its end gets no main
    // texture.
    const bool hasDefault = currentVehicle < static_cast<int>(CarsDefaultTextures.size());
    body.SetMainTexture(hasDefault ? CarsDefaultTextures[static_cast<size_t>(currentVehicle)]
                                   : nullptr);
    body.SetColor("_Color", entry.bodyclor);
    body.SetTexture("_mainTexture", nullptr);
  }
  currentcolor = colorIndex;
  CheckColor();
}

// More than a query: for a locked entry it also opens the panel that offers the purchase.
bool MainMenuManager::SelectedColorOwned() {
  if (BodyEntryOwned(currentVehicle, currentcolor)) return true;
  Show(WantToBuyColorPanel, true);
  return false;
}

// A preview of an owned entry is saved at once; a locked one is not.
void MainMenuManager::CheckColor() {
  const bool owned = BodyEntryOwned(currentVehicle, currentcolor);
  // The key with only the car holds the selected entry; the key with car and entry, written in
  // BuyColor, marks that entry as bought.
  if (owned) PlayerPrefs::SetInt(keys::VehicleBodyColor(currentVehicle), currentcolor);
  Show(BuySkinBtn, !owned);
  Show(Reward_BuyColorBtn, !owned);
}

void MainMenuManager::BuyColor() {
  // A balance equal to the price is enough: 500 coins buy an item of 500 and leave 0, while 499
  // are refused.
  if (CoinBalance() < itemPrice) {
    CheckColor();
    // Must follow CheckColor, which shows both offers for a locked entry; the coin button stays
    // and the advert button goes.
    Show(Reward_BuyColorBtn, false);
    ShowPurchaseMessage("Insufficient Points..!!");
    UpdatePoints();
    return;
  }
  // The mark has to be stored before CheckColor runs below, or the entry would still count as
  // locked and its buy buttons would come back.
  PlayerPrefs::SetInt(keys::VehicleBodyColor(currentVehicle, currentcolor), 1);
  PlayerPrefs::SetInt(keys::VehicleBodyColor(currentVehicle), currentcolor);
  AddCoins(-itemPrice);
  UpdatePoints();
  CheckColor();
  ShowPurchaseMessage("Color Purchased...!");
}

// Drops the preview by applying the saved entry again, through ChangeColor so that the index and
// the buttons follow.
void MainMenuManager::No_BuyColor() {
  ChangeColor(PlayerPrefs::GetInt(keys::VehicleBodyColor(currentVehicle)));
  carFreeStuntMode = false;
}

// Sets its own marker and clears the other three, since GetTyrereward takes the first one it finds
// set. A marker left from an earlier request could otherwise claim this reward.
void MainMenuManager::RewardAD_For_BuyColor() {
  SkinColorBuy_RewardAd = true;
  WindowColorBuy_RewardAd = false;
  TyreBuy_RewardAd = false;
  NEON_RewardAd = false;
  AskCustomizationReward();
}

void MainMenuManager::checkvehicleBody() {
  // Leaves before the tint as well, so this car gets neither saved look from here.
  if (currentVehicle == kOwnPaintVehicle) return;
  ChangeColor(PlayerPrefs::GetInt(keys::VehicleBodyColor(currentVehicle)));
  WindowChangeColor(PlayerPrefs::GetInt(keys::VehicleWindowColor(currentVehicle)));
}

// ---- window tint ----------------------------------------------------------------------

void MainMenuManager::WindowChangeColor(int windowcolorIndex) {
  if (!InRange(windowcolorIndex, WindowColors.size(), "window tint")) return;
  if (InRange(currentVehicle, WindowCarsMAterial.size(), "car window material"))
    if (const auto& glass = WindowCarsMAterial[static_cast<size_t>(currentVehicle)])
      glass->SetColor(WindowColors[static_cast<size_t>(windowcolorIndex)]);
  // Reached even when the car has no window material: the tint is then remembered and saved
  // without being drawn.
  currentwindowcolor = windowcolorIndex;
  CheckWindowColor();
}

// Tints need no purchase: the one held by the menu is the shown car's.
void MainMenuManager::CheckWindowColor() {
  PlayerPrefs::SetInt(keys::VehicleWindowColor(currentVehicle), currentwindowcolor);
}

// Takes no coins; it stores the mark for this tint and makes it the selection.
void MainMenuManager::BuyWindow() {
  PlayerPrefs::SetInt(WindowTintKey(currentVehicle, currentwindowcolor), 1);
  PlayerPrefs::SetInt(keys::VehicleWindowColor(currentVehicle), currentwindowcolor);
  CheckWindowColor();
}

void MainMenuManager::RewardAD_For_BuyWindowColor() {
  WindowColorBuy_RewardAd = true;
  SkinColorBuy_RewardAd = false;
  TyreBuy_RewardAd = false;
  NEON_RewardAd = false;
  AskCustomizationReward();
}

// ---- tyres -------------------------------------------------------------------------------

void MainMenuManager::ChangeRim() {
  // SetNewRim takes no index, so ChangeTyreTexture writes the wanted variant into the saved
  // selection before it calls this.
  if (GarageCar* car = DisplayCar())
    for (const auto& rims : car->rimsScript)
      if (rims) rims->SetNewRim();
}

// The variants of the display car's wheels; any number while no car is shown.
size_t MainMenuManager::TyreVariantCount() const {
  // The first rim present speaks for the whole car, so its wheels need equally long variant lists.
  // A car with only empty rim slots counts as no car.
  if (GarageCar* car = DisplayCar())
    for (const auto& rims : car->rimsScript)
      if (rims) return rims->rims.size();
  return static_cast<size_t>(std::numeric_limits<int>::max());
}

// The rims show the previewed variant at once; only an owned variant stays
// the car's tyre, so a locked one can still be bought.
void MainMenuManager::ChangeTyreTexture(int TyreTextureIndex) {
  if (!InRange(TyreTextureIndex, TyreVariantCount(), "tyre variant")) return;
  const std::string selection = keys::VehicleTyre(currentVehicle);
  const int saved = PlayerPrefs::GetInt(selection);
  // The selection key is borrowed for the preview. With tyre 0 saved and locked tyre 2 tapped, it
  // goes from 0 to 2, the rims refresh, and it returns to 0 while CurrentTyre stays 2 for a
  // purchase. Had tyre 2 been owned, the key would stay at 2.
  PlayerPrefs::SetInt(selection, TyreTextureIndex);
  ChangeRim();
  CurrentTyre = TyreTextureIndex;
  if (!TyreOwned(currentVehicle, TyreTextureIndex)) PlayerPrefs::SetInt(selection, saved);
  CheckCarTyres();
}

void MainMenuManager::ShowTyreButtons(bool shown) {
  Show(CarTyreBuyBtn, shown);
  Show(Reward_BuyTyreBtn, shown);
}

void MainMenuManager::CheckCarTyres() {
  if (TyreOwned(currentVehicle, CurrentTyre)) {
    PlayerPrefs::SetInt(keys::VehicleTyre(currentVehicle), CurrentTyre);
    ShowTyreButtons(false);
    return;
  }
  Show(CarTyreBuyBtn, true);
  if (CarTyrePrice) CarTyrePrice->SetText(std::to_string(itemPrice));
  Show(Reward_BuyTyreBtn, true);
}

void MainMenuManager::BuyTyreTextures() {
  if (CoinBalance() < itemPrice) {
    CheckCarTyres();
    // CheckCarTyres has just shown the buttons of a locked tyre, so hiding them must come second.
    // They return through the delayed call below.
    ShowTyreButtons(false);
    ShowPurchaseMessage("Not enough coins...!");
    // The method is looked up by name, so renaming it means changing this string too.
    Invoke("ShowBuyTyreButtonAgain", kTyreButtonsBackAfter);
    return;
  }
  // Stored before CheckCarTyres, which reads this mark and would otherwise offer the tyre again.
  PlayerPrefs::SetInt(keys::VehicleTyre(currentVehicle, CurrentTyre), 1);
  PlayerPrefs::SetInt(keys::VehicleTyre(currentVehicle), CurrentTyre);
  AddCoins(-itemPrice);
  ShowTyreButtons(false);
  ShowPurchaseMessage("Tyre Purchased...!");
  UpdatePoints();
  CheckCarTyres();
}

void MainMenuManager::ShowBuyTyreButtonAgain() {
  ShowTyreButtons(true);
}

// An unbought rim is only a preview: every way out of the close-up shows the
// owned one again.
void MainMenuManager::LeaveTyrePreview() {
  if (!TyreOwned(currentVehicle, CurrentTyre)) No_BuyTyreTexture();
}

void MainMenuManager::No_BuyTyreTexture() {
  // Going through ChangeTyreTexture also brings CurrentTyre and the buy buttons back in line with
  // the saved tyre.
  ChangeTyreTexture(PlayerPrefs::GetInt(keys::VehicleTyre(currentVehicle)));
}

void MainMenuManager::RewardAD_For_BuyTyre() {
  TyreBuy_RewardAd = true;
  SkinColorBuy_RewardAd = false;
  WindowColorBuy_RewardAd = false;
  NEON_RewardAd = false;
  AskCustomizationReward();
}

// Reward code 3: the item whose advert was asked for is granted on the next
// frame; without an item marker it is the tyre.
void MainMenuManager::GetTyrereward() {
  // Only a flag is stored here; no ownership key is written. The tests run in a fixed order, so
  // the first marker set wins.
  const char* grant = keys::kTyreBuy;
  if (SkinColorBuy_RewardAd)
    grant = keys::kSkinBuy;
  else if (WindowColorBuy_RewardAd)
    grant = keys::kWindowColorBuy;
  else if (NEON_RewardAd)
    grant = keys::kNeonBuy;
  PlayerPrefs::SetInt(grant, 1);
}

// ---- close-up camera ----------------------------------------------------------------------

void MainMenuManager::MovingCameraToColorPosition(engine::GameObject* panel) {
  // All four panels close first and the requested one opens at the end, so it may be one of them.
  // A null panel takes the ordinary branch and just leaves the close-up.
  Show(NeonPanel, false);
  Show(TyrePanel, false);
  Show(ColorWindowPanel, false);
  Show(SkinPanel, false);
  const std::string name = panel ? panel->name : std::string();
  const bool tyre = name == kTyrePanelName;
  const bool neon = name == kNeonPanelName;
  // Has to run while MoveCameraToTyre still tells of the view being left. Going from tyres to
  // tyres keeps the preview.
  if (MoveCameraToTyre && !tyre) LeaveTyrePreview();
  if (tyre || neon) {
    // Switched off so that GlideCamera alone places the camera during a close-up.
    if (CameraScript) CameraScript->SetEnabled(false);
    MoveCameraToTyre = tyre;
    MoveCameraToNeon = neon;
    Show(RightArrows, false);
    Show(Leftarrows, false);
    Show(tyre ? TyrePanelbackBtn : NeonPanelBackBtn, true);
    Show(SelectButton, false);
    Show(CarSelect_button_of_CarSelectPanel, false);
  } else {
    Show(TyrePanelbackBtn, false);
    Show(NeonPanelBackBtn, false);
    Show(CarSelect_btn_Panel_Bool ? CarSelect_button_of_CarSelectPanel : SelectButton, true);
    if (CameraScript) CameraScript->SetEnabled(true);
    MoveCameraToTyre = false;
    MoveCameraToNeon = false;
    Show(RightArrows, true);
    Show(Leftarrows, true);
  }
  if (panel) panel->SetActive(true);
  Show(RewardAdShow_Btn, true);
}

// The coin offer belongs to the customization panels: it goes with the last
// of them, however that one was closed.
void MainMenuManager::HideCoinOfferWithItsPanels() {
  if (!RewardAdShow_Btn || !RewardAdShow_Btn->activeSelf()) return;
  // One visible panel is enough to keep the offer. Visibility in the hierarchy is tested, so a
  // panel hidden through its parent counts as closed.
  for (const auto* panel : {&NeonPanel, &TyrePanel, &ColorWindowPanel, &SkinPanel, &PaintPanel})
    if (*panel && (*panel)->activeInHierarchy()) return;
  Show(RewardAdShow_Btn, false);
}

void MainMenuManager::GlideCamera() {
  const engine::Ref<engine::GameObject>& target =
      MoveCameraToTyre ? TyreCameraTarget : (MoveCameraToNeon ? NeonCameraTarget : nullptr);
  if (!target || !CameraScript) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& camera = CameraScript->transform();
  // Scaled by frame time to keep the speed even: at 60 frames per second a frame covers about 0.17
  // units and 1 degree. Position and rotation may arrive at different times.
  camera.SetPosition(
      MoveTowards(camera.Position(), target->transform.Position(), kGlideSpeed * dt));
  camera.SetRotation(
      RotateTowards(camera.Rotation(), target->transform.Rotation(), kGlideTurnDegrees * dt));
}

void MainMenuManager::Cross_Button(bool showCar_SelectBtn_In_GaragePanel) {
  // Changes nothing on screen by itself; MovingCameraToColorPosition reads it later to pick which
  // select button returns.
  CarSelect_btn_Panel_Bool = showCar_SelectBtn_In_GaragePanel;
}

}  // namespace game
