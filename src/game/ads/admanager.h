#pragma once

#include "engine/core/engine.h"
#include "game/ads/admob_ads.h"
#include "game/ads/reward_code.h"

namespace game {

// The facade every scene asks for adverts: one call per advert action, a
// loading overlay around full-screen adverts, and the reward dispatch.
class admanager : public engine::Component {
  TR_COMPONENT(admanager, engine::Component)
 public:
  // The first facade created wins.
  static engine::Ref<admanager> Instance;

  engine::Ref<AdmobAds> admob;
  engine::Ref<engine::GameObject> LoadingCanvas;

  void Awake() override;

  void ShowGenericVideoAd();
  void ShowRewardedVideAdGeneric(RewardCode code);
  // The number form, for buttons and the automation driver.
  void ShowRewardedVideAdGeneric(int code);
  void showBannerTop();
  void HideBannerTop();
  void ShowbannerTopPotrait();
  void HideBannerTopPotrait();
  void showBoxBanner();
  void hideBoxBanner();
  void rewardOfRewardedVideo();
  void GetAdmobReference();

 private:
  engine::Routine InterstitialSequence();
  engine::Routine RewardedSequence();
  void SetLoadingCanvas(bool shown);
};

}  // namespace game
