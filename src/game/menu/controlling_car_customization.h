#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/graphics/material.h"
#include "game/menu/main_menu_manager.h"

namespace game {

// The neon underglow of the garage car: preview with a fade-in, buy for
// coins or by a rewarded advert, save per car.
class ControllingCarCustomization : public engine::Component {
  TR_COMPONENT(ControllingCarCustomization, engine::Component)
 public:
  static constexpr int kNoGlowEntry = 10;
  int neonPrice = 0;  // coins (scene data)

  std::vector<std::shared_ptr<engine::Material>> NeonMaterial;  // by vehicle index
  std::vector<engine::Color> colors;
  int CurrentNeon = 0;
  engine::Ref<MainMenuManager> mainmenu;
  engine::Ref<engine::GameObject> NeonBuyBtn;
  engine::Ref<engine::GameObject> RewardAd_For_NeonBtn;
  engine::Color clor{0, 0, 0, 0};
  float time = 0;
  bool ChangeNeonbool = false;
  bool NoNeonForCurrentbool = true;

  void Start() override;
  void Update() override;

  void ChangeNeon(int NeonIndex);
  void CheckNeon();
  void BuyNeon();
  void No_ChangeNeon();
  void RewardAD_For_Neon();
  void NeonBuyBtnAgain();
  // Shows the saved glow of the car on show (or none): what the first frame does.
  void ApplySavedNeon();

 private:
  int Vehicle() const;
  std::shared_ptr<engine::Material> CurrentMaterial() const;
  bool ColorInRange(int index, const char* what) const;
  void ShowButtons(bool shown);
  void ShowMessage(const char* text);
  void Fade();
  void PollRewardGrant();
};

}  // namespace game
