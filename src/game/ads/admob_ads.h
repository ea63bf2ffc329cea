#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "kits/adnet/ad_network.h"

namespace game {

// The one component that talks to the mobile ads platform: it keeps at most
// one loaded advert of each full-screen kind and three banner views, reloads
// after shows and failures, and switches kinds off on small or listed
// devices. Scenes reach it only through the ad facade.
class AdmobAds : public engine::Component {
  TR_COMPONENT(AdmobAds, engine::Component)
 public:
  static engine::Ref<AdmobAds> instance;

  std::string deviceModel;
  std::vector<std::string> devicesList;
  bool ExcludeDevices = false;
  bool deviceEligble = true;

  std::string appOpenAdID;
  std::string topCenterBannerID;
  std::string topCenterBannerIDPotrait;
  std::string mediumRectangleBannerID;
  std::string interstitialAdID;
  std::string rewardedAdID;
  std::string rewardedInterstitialAdID;

  int interstitialReloadRequests = 1;
  int rewardedReloadRequests = 1;
  int rewardedInterstitialReloadRequests = 1;
  int appOpenReloadRequests = 1;

  bool rewardedAds = true;
  bool rewardedInterAds = true;
  bool appOpen = true;
  bool smallBanner = true;
  bool rectangleBanner = true;

  // Device memory limits (MB), set by the scene.
  int memoryLimit = 0;
  int rewardedAdMemoryLimit = 0;

  std::function<void()> interstialAction;
  int npaValue = 0;
  engine::Ref<adnet::FullScreenAd> appOpenAd;
  bool canShowAppOpen = true;

  engine::Ref<adnet::BannerView> topCenterBannerAdmob;
  engine::Ref<adnet::BannerView> topCenterBannerAdmobPotrait;
  engine::Ref<adnet::BannerView> mediumRectangleBannerAdmob;
  bool smallBannerLoaded = false;
  bool smallBannerLoadedPotrait = false;
  bool mediumRectangleLoaded = false;
  bool iAmShowingSmallBanner = false;
  bool iAmShowingSmallBannerPotrait = false;
  bool iAmShowingLargeBanner = false;

  engine::Ref<adnet::FullScreenAd> interstitialAd;
  engine::Ref<adnet::FullScreenAd> rewardedAd;
  engine::Ref<adnet::FullScreenAd> rewardedInterstitialAd;
  bool isShowingAd = false;

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  // A full-screen advert covers the whole app, so the game behind it stands
  // still as a covered app does on a phone; the advert's own count and the
  // facade's real-time waits go on.
  void LateUpdate() override;
  void OnDestroy() override;

  void AdmobPluginInitialized();
  bool checkDeviceModelEligiable() const;

  // Banners.
  void ShowTopCenterBannerAdmob();
  void ShowTopRightBanner();
  void ShowTopLeftBanner();
  void ShowBottomCenterBanner();
  void ShowBottomLeftBanner();
  void ShowBottomRightBanner();
  void ShowSmallBanner(adnet::AdPosition position);
  void ShowTopCenterBannerAdmobPotrait();
  void ShowSmallBannerPotrait(adnet::AdPosition position);
  void HideSmallBanner();
  void HideSmallBannerPotrait();
  void ShowBottomLeftLargeBanner();
  void ShowBottomRightLargeBanner();
  void ShowTopLeftLargeBanner();
  void ShowTopRightLargeBanner();
  void ShowMediumRectangleBannerAdmob(adnet::AdPosition position);
  void HideLargeBannerAdmob();
  void RequestTopCenterBanner();
  void RequestTopCenterBannerPotrait();
  void RequestMediumRectangleBanner();

  // Full-screen adverts.
  void ShowInterstitialAd();
  void ShowInterstitialAd_2(std::function<void()> action);
  void ShowRewardedAd();
  void ShowRewardedInterstitialAd();
  void ShowAppOpenAd();
  void LoadInterstitialAd();
  void LoadRewardedAd();
  void LoadRewardedInterstitialAd();
  void LoadAppOpenAd();
  // Lets app-open adverts show again, unless a full-screen advert is on screen.
  void CanShowAppOpenTrue();
  // The same for the box banner's hold, which also waits out the second
  // after a full-screen advert closed (its own restore is then due).
  void ReleaseBoxBannerHold();
  bool FullScreenAdShowing() const;

  bool IsRewardedAvailable() const;
  bool RewardedAdAvailable() const;
  bool RewardedInterstitialAvailable() const;
  bool IsInterstitialAvailable() const;
  bool IsAppOpenAvailable() const;
  bool InternetConnected() const;

  adnet::AdRequest CreateAdRequest() const;

 private:
  static adnet::AdNetwork& Network();
  static bool CanShow(const engine::Ref<adnet::FullScreenAd>& ad);

  using BannerSlot = engine::Ref<adnet::BannerView> AdmobAds::*;
  using BannerFlag = bool AdmobAds::*;
  void RequestBanner(BannerSlot slot, BannerFlag loaded, BannerFlag wanted,
                     const std::string& unitId, adnet::AdSize size, adnet::AdPosition position);
  void BannerLoaded(BannerSlot slot, BannerFlag loaded, BannerFlag wanted);
  void ShowBanner(BannerSlot slot, BannerFlag loaded, BannerFlag wanted,
                  adnet::AdPosition position);
  void HideBanner(BannerSlot slot, BannerFlag loaded, BannerFlag wanted);

  using AdSlot = engine::Ref<adnet::FullScreenAd> AdmobAds::*;
  using Budget = int AdmobAds::*;
  using Handlers = void (AdmobAds::*)(adnet::FullScreenAd&);
  void LoadFullScreen(adnet::AdKind kind, const std::string& unitId, AdSlot slot, Budget budget,
                      const char* reloadOp, Handlers attach);
  void AttachInterstitialHandlers(adnet::FullScreenAd& ad);
  void AttachRewardedHandlers(adnet::FullScreenAd& ad);
  void AttachRewardedInterstitialHandlers(adnet::FullScreenAd& ad);
  void AttachReloadingHandlers(adnet::FullScreenAd& ad, void (AdmobAds::*reload)());
  void AttachAppOpenHandlers(adnet::FullScreenAd& ad);
  void AfterFullScreenClosed();
  void AfterFullScreenFailed();

  engine::Routine InterstitialSequence();
  engine::Routine RewardedSequence(AdSlot slot);

  bool loser_ = false;  // built after the advertising object that stays
  bool holdingGameTime_ = false;
};

}  // namespace game
