#include "game/ads/admanager.h"

#include "engine/store/player_prefs.h"
#include "game/menu/main_menu_manager.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/shell/saved_keys.h"

namespace game {

engine::Ref<admanager> admanager::Instance;

namespace {
constexpr float kOverlayLead = 1;
constexpr float kOverlayTail = 1;
}  // namespace

TR_DEFINE_COMPONENT(admanager) {
  ops.SetSingleInstance([] { return admanager::Instance.Get(); });
  ops.Add("ShowGenericVideoAd", &admanager::ShowGenericVideoAd);
  ops.Add("ShowRewardedVideAdGeneric", &admanager::ShowRewardedVideAdGeneric);
  ops.Add("showBannerTop", &admanager::showBannerTop);
  ops.Add("HideBannerTop", &admanager::HideBannerTop);
  ops.Add("ShowbannerTopPotrait", &admanager::ShowbannerTopPotrait);
  ops.Add("HideBannerTopPotrait", &admanager::HideBannerTopPotrait);
  ops.Add("showBoxBanner", &admanager::showBoxBanner);
  ops.Add("hideBoxBanner", &admanager::hideBoxBanner);
  ops.Add("rewardOfRewardedVideo", &admanager::rewardOfRewardedVideo);
  ops.Add("GetAdmobReference", &admanager::GetAdmobReference);
}

void admanager::Awake() {
  if (!Instance) Instance = engine::Ref<admanager>(*this);
  engine::DontDestroyOnLoad(gameObject());
}

void admanager::GetAdmobReference() {
  if (AdmobAds::instance) admob = AdmobAds::instance;
}

void admanager::SetLoadingCanvas(bool shown) {
  if (LoadingCanvas) LoadingCanvas->SetActive(shown);
}

void admanager::ShowGenericVideoAd() {
  StartRoutine(InterstitialSequence());
}

void admanager::ShowRewardedVideAdGeneric(int code) {
  engine::PlayerPrefs::SetInt(keys::kRewardKey, code);
  StartRoutine(RewardedSequence());
}

engine::Routine admanager::InterstitialSequence() {
  SetLoadingCanvas(true);
  co_await engine::WaitRealtime(kOverlayLead);
  if (admob) admob->ShowInterstitialAd();
  co_await engine::WaitRealtime(kOverlayTail);
  SetLoadingCanvas(false);
}

engine::Routine admanager::RewardedSequence() {
  SetLoadingCanvas(true);
  co_await engine::WaitRealtime(kOverlayLead);
  if (admob) admob->ShowRewardedAd();
  co_await engine::WaitRealtime(kOverlayTail);
  SetLoadingCanvas(false);
}

void admanager::showBannerTop() {
  if (admob) admob->ShowTopCenterBannerAdmob();
}

void admanager::HideBannerTop() {
  if (admob) admob->HideSmallBanner();
}

void admanager::ShowbannerTopPotrait() {
  if (admob) admob->ShowTopCenterBannerAdmobPotrait();
}

void admanager::HideBannerTopPotrait() {
  if (admob) admob->HideSmallBannerPotrait();
}

void admanager::showBoxBanner() {
  if (!admob) return;
  admob->canShowAppOpen = false;
  admob->ShowBottomLeftLargeBanner();
}

void admanager::hideBoxBanner() {
  if (!admob) return;
  admob->HideLargeBannerAdmob();
  admob->canShowAppOpen = true;
}

// Each grant goes to its controller's single instance, only while it is live.
void admanager::rewardOfRewardedVideo() {
  switch (engine::PlayerPrefs::GetInt(keys::kRewardKey, 0)) {
    case 0:
      if (MainMenuManager::mainmenu) MainMenuManager::mainmenu->GetCoinsNew();
      break;
    case 1:
      if (MainMenuManager::mainmenu) MainMenuManager::mainmenu->GetCoins();
      break;
    case 2:
      if (MainMenuManager::mainmenu) MainMenuManager::mainmenu->UnlockChar();
      break;
    case 3:
      if (MainMenuManager::mainmenu) MainMenuManager::mainmenu->GetTyrereward();
      break;
    case 4:
      if (IngameManager::gm) IngameManager::gm->Doubling_Coinsafter_Reward();
      break;
    case 5:
      if (RaceModeIGM::ins) RaceModeIGM::ins->Doubling_Coinsafter_Reward();
      break;
    case 6:
      if (MainMenuManager::mainmenu) MainMenuManager::mainmenu->BuyCarAfterVideoAd();
      break;
    case 7:
      if (DerbyModeIGM::ins) DerbyModeIGM::ins->ExtraTimeGranted();
      break;
    default:
      break;
  }
}

}  // namespace game
