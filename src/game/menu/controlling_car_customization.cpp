/*
 * Previews, sells and equips neon colours for the current vehicle. Two kinds of preference carry
 * the state: one flag per vehicle and colour for ownership, and one index per vehicle for the
 * chosen colour. ChangeNeon starts a preview that Update fades in, and CheckNeon either equips the
 * colour or offers it for sale. Buying with coins and the advert's reward both write the two
 * preferences for CurrentNeon and then run CheckNeon again.
 */
#include "game/menu/controlling_car_customization.h"

#include "engine/core/time.h"
#include "engine/graphics/colors.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/menu/menu_garage.h"
#include "game/shell/coins.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {
constexpr float kButtonsBackAfter = 1.7f;
constexpr float kFadeRate = 2;  // the glow fades in over half a second

bool Owned(int vehicle, int neon) {
  return engine::PlayerPrefs::GetInt(keys::VehicleNeon(vehicle, neon)) != 0;
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

TR_DEFINE_COMPONENT(ControllingCarCustomization) {
  ops.Add("ChangeNeon", &ControllingCarCustomization::ChangeNeon);
  ops.Add("CheckNeon", &ControllingCarCustomization::CheckNeon);
  ops.Add("BuyNeon", &ControllingCarCustomization::BuyNeon);
  ops.Add("No_ChangeNeon", &ControllingCarCustomization::No_ChangeNeon);
  ops.Add("RewardAD_For_Neon", &ControllingCarCustomization::RewardAD_For_Neon);
  // BuyNeon passes this name to Invoke as a string, so the two must be changed together.
  ops.Add("NeonBuyBtnAgain", &ControllingCarCustomization::NeonBuyBtnAgain);
  ops.Add("ApplySavedNeon", &ControllingCarCustomization::ApplySavedNeon);
}

void ControllingCarCustomization::Start() {
  // Keeps Fade idle until the first ChangeNeon, so it does not paint over the saved colour applied
  // next.
  ChangeNeonbool = false;
  ApplySavedNeon();
}

void ControllingCarCustomization::Update() {
  Fade();
  PollRewardGrant();
}

// A car that owns no neon colour shows entry 10 at alpha 0: no glow.
void ControllingCarCustomization::ApplySavedNeon() {
  const int vehicle = Vehicle();
  auto material = CurrentMaterial();
  NoNeonForCurrentbool = true;
  // With no vehicle (-1) the loop never runs, so it counts as owning nothing.
  for (int i = 0; vehicle >= 0 && i < static_cast<int>(colors.size()); ++i)
    if (Owned(vehicle, i)) {
      NoNeonForCurrentbool = false;
      break;
    }
  ShowButtons(false);
  if (NoNeonForCurrentbool) {
    if (!ColorInRange(kNoGlowEntry, "the no-glow colour")) return;
    // A reference, so the list's own entry becomes transparent, not just a copy.
    engine::Color& none = colors[kNoGlowEntry];
    none.a = 0;
    if (material) material->SetColor("_Color", none);
    return;
  }
  // Reached only when the loop found an owned colour, so the vehicle is valid here.
  const int saved = engine::PlayerPrefs::GetInt(keys::VehicleNeon(vehicle));
  if (!ColorInRange(saved, "the saved neon colour")) return;
  colors[static_cast<size_t>(saved)].a = 1;
  if (material) material->SetColor("_Color", colors[static_cast<size_t>(saved)]);
}

void ControllingCarCustomization::ChangeNeon(int NeonIndex) {
  // Checked before any state changes, so a bad index leaves the running preview as it was.
  if (!ColorInRange(NeonIndex, "a neon preview")) return;
  ChangeNeonbool = true;
  time = 0;
  // The fade works on its own colour, starting transparent, and leaves the list entry alone.
  clor = engine::WithAlpha(colors[static_cast<size_t>(NeonIndex)], 0);
  CurrentNeon = NeonIndex;
  CheckNeon();
}

// Previewing an owned colour also equips it. For one not owned the saved choice stays, which is
// what No_ChangeNeon returns to.
void ControllingCarCustomization::CheckNeon() {
  const int vehicle = Vehicle();
  if (vehicle < 0) return;
  if (Owned(vehicle, CurrentNeon)) {
    engine::PlayerPrefs::SetInt(keys::VehicleNeon(vehicle), CurrentNeon);
    ShowButtons(false);
  } else {
    ShowButtons(true);
  }
}

void ControllingCarCustomization::BuyNeon() {
  const int vehicle = Vehicle();
  if (vehicle < 0) return;
  // A balance equal to the price is enough: 500 coins buy a neon priced at 500.
  if (CoinBalance() < neonPrice) {
    CheckNeon();
    ShowMessage("Not enough coins...!");
    Invoke("NeonBuyBtnAgain", kButtonsBackAfter);
    return;
  }
  engine::PlayerPrefs::SetInt(keys::VehicleNeon(vehicle, CurrentNeon), 1);
  engine::PlayerPrefs::SetInt(keys::VehicleNeon(vehicle), CurrentNeon);
  AddCoins(-neonPrice);
  ShowMessage("Neon Purchased...!");
  if (mainmenu) mainmenu->PanelController<MenuGarage>().UpdatePoints();
  // Runs after ownership is written, so it now takes the owned branch and hides the buy buttons.
  CheckNeon();
}

void ControllingCarCustomization::No_ChangeNeon() {
  const int vehicle = Vehicle();
  if (vehicle < 0) return;
  // Runs the saved colour through the preview path, so it fades in again and the buttons are set
  // to match.
  ChangeNeon(engine::PlayerPrefs::GetInt(keys::VehicleNeon(vehicle)));
}

// The advert is the customization reward: the dispatch's grant reads the
// item markers and hands this one to "NeonBuy", which Update consumes.
void ControllingCarCustomization::RewardAD_For_Neon() {
  // The markers are static and shared with the other customization items, so the other three are
  // cleared and this one set before the advert is requested.
  MainMenuManager::NEON_RewardAd = true;
  MainMenuManager::SkinColorBuy_RewardAd = false;
  MainMenuManager::WindowColorBuy_RewardAd = false;
  MainMenuManager::TyreBuy_RewardAd = false;
  if (admanager::Instance)
    admanager::Instance->ShowRewardedVideAdGeneric(RewardCode::Customization);
}

void ControllingCarCustomization::NeonBuyBtnAgain() {
  ShowButtons(true);
}

// Prefers the component's own menu reference and falls back to the shared one. Callers take -1 as
// a sign to leave preferences and materials alone.
int ControllingCarCustomization::Vehicle() const {
  if (mainmenu) return mainmenu->currentVehicle();
  if (MainMenuManager::mainmenu) return MainMenuManager::mainmenu->currentVehicle();
  engine::Log::Error("ControllingCarCustomization: no main menu; neon skipped");
  return -1;
}

std::shared_ptr<engine::Material> ControllingCarCustomization::CurrentMaterial() const {
  const int vehicle = Vehicle();
  if (vehicle < 0) return nullptr;
  // The list is indexed by vehicle number, so a vehicle beyond its end gets no material, and
  // callers skip painting on null.
  if (vehicle >= static_cast<int>(NeonMaterial.size())) {
    engine::Log::Errorf(
        "ControllingCarCustomization: no neon material for vehicle {} (there are {})", vehicle,
        NeonMaterial.size());
    return nullptr;
  }
  return NeonMaterial[static_cast<size_t>(vehicle)];
}

// Logs and returns false for an index outside the list; callers must then return before indexing
// colors.
bool ControllingCarCustomization::ColorInRange(int index, const char* what) const {
  if (index >= 0 && index < static_cast<int>(colors.size())) return true;
  engine::Log::Errorf(
      "ControllingCarCustomization: {} is neon colour {}, but there are {}; skipped", what, index,
      colors.size());
  return false;
}

void ControllingCarCustomization::ShowButtons(bool shown) {
  Show(NeonBuyBtn, shown);
  Show(RewardAd_For_NeonBtn, shown);
}

void ControllingCarCustomization::ShowMessage(const char* text) {
  MainMenuManager* menu = mainmenu ? mainmenu.Get() : MainMenuManager::mainmenu.Get();
  if (!menu) return;
  menu->PanelController<MenuGarage>().ShowPurchaseMessage(text);
}

void ControllingCarCustomization::Fade() {
  // The fade ends once time reaches 1. A frame of 0.02 s adds 0.04, so it takes about 25 frames,
  // and ChangeNeon restarts it by setting time to 0.
  if (!ChangeNeonbool || time >= 1) return;
  time += kFadeRate * engine::Time::deltaTime();
  clor.a = engine::Lerp(0, 1, time);
  if (auto material = CurrentMaterial()) material->SetColor("_Color", clor);
}

void ControllingCarCustomization::PollRewardGrant() {
  if (engine::PlayerPrefs::GetInt(keys::kNeonBuy) != 1) return;
  const int vehicle = Vehicle();
  if (vehicle >= 0) {
    // The reward goes to CurrentNeon as it stands in the frame that sees the flag.
    engine::PlayerPrefs::SetInt(keys::VehicleNeon(vehicle, CurrentNeon), 1);
    engine::PlayerPrefs::SetInt(keys::VehicleNeon(vehicle), CurrentNeon);
    CheckNeon();
  }
  // Cleared so that one grant is handled once; left at 1, it would be applied again every frame.
  engine::PlayerPrefs::SetInt(keys::kNeonBuy, 0);
}

}  // namespace game
