#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/ui/text.h"

namespace game {

class MenuGarage;

// One body entry of the paint shop: a plain colour, or a skin (a texture on
// a white base) when it has a texture.
struct BodyTexture {
  engine::Color bodyclor{1, 1, 1, 1};
  std::shared_ptr<engine::Texture> bodytexture;
};

// The customization of the car on show: paint and skins, window tints, rims,
// their purchases and adverts, and the close-up camera of the rims and neon.
// One of the menu's panel controllers; the menu keeps these operation names
// too ("MainMenuManager.ChangeColor"). The panels themselves, the car on show
// and the garage camera are the garage's (MenuGarage).
class MenuCustomization : public engine::Component {
  TR_COMPONENT(MenuCustomization, engine::Component)
 public:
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
  bool CarSelect_btn_Panel_Bool = false;
  engine::Ref<engine::GameObject> RewardAdShow_Btn;

  static bool BodyEntryOwned(int vehicle, int entry);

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

  // Whether the car on show wears a body entry it owns; if not, offers to buy it.
  bool SelectedColorOwned();
  // The car's saved body entry, tyre and neon become the ones previewed.
  void LoadSavedLooks(int vehicle);
  // An unbought rim is only a preview: every way out of the close-up shows
  // the owned one again.
  void LeaveTyrePreview();
  // The menu's frame: advert grants, the coin offer, the close-up glide.
  void PollGrants();
  void HideCoinOfferWithItsPanels();
  void GlideCamera();

 private:
  // The menu beside this controller; null (logged) when it is missing.
  MenuGarage* Garage() const;
  int Vehicle() const;
  bool ColorPresets(int vehicle, const char* what) const;
  void ShowTyreButtons(bool shown);
  size_t TyreVariantCount() const;
};

}  // namespace game
