/*
 * Passes the game's advert requests on to AdmobAds, covers full-screen requests with a loading
 * canvas, and pays out rewards. A rewarded request saves its code in PlayerPrefs and starts a
 * timed sequence; when the advert opens, AdmobAds calls rewardOfRewardedVideo, which reads the
 * code back and picks the controller to pay. One instance survives scene loads, and banner calls
 * do nothing until admob is set.
 */
#include "game/ads/admanager.h"

#include "engine/store/player_prefs.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_customization.h"
#include "game/menu/menu_drivers.h"
#include "game/menu/menu_garage.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/puzzle/level_loader.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/shell/saved_keys.h"

namespace game {

engine::Ref<admanager> admanager::Instance;
namespace {
// The static reference outlives an engine, so it is cleared with each one; otherwise Awake in the
// next engine could meet the old facade.
const engine::ResetWithEachEngine kResetInstance([] { admanager::Instance.Reset(); });
}  // namespace

namespace {
// Real seconds the overlay is up before and after the advert is requested.
constexpr float kOverlayLead = 1;
constexpr float kOverlayTail = 1;
}  // namespace

TR_DEFINE_COMPONENT(admanager) {
  ops.SetSingleInstance([] { return admanager::Instance.Get(); });
  ops.Add("ShowGenericVideoAd", &admanager::ShowGenericVideoAd);
  ops.Add("ShowRewardedVideAdGeneric",
          static_cast<void (admanager::*)(int)>(&admanager::ShowRewardedVideAdGeneric));
  ops.Add("showBannerTop", &admanager::showBannerTop);
  ops.Add("HideBannerTop", &admanager::HideBannerTop);
  ops.Add("ShowbannerTopPotrait", &admanager::ShowbannerTopPotrait);
  ops.Add("HideBannerTopPotrait", &admanager::HideBannerTopPotrait);
  ops.Add("showBoxBanner", &admanager::showBoxBanner);
  ops.Add("hideBoxBanner", &admanager::hideBoxBanner);
  ops.Add("rewardOfRewardedVideo", &admanager::rewardOfRewardedVideo);
  ops.Add("GetAdmobReference", &admanager::GetAdmobReference);
}

// The first facade wins; a later one takes its whole object with it.
void admanager::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Instance = engine::Ref<admanager>(*this);
  engine::DontDestroyOnLoad(gameObject());
}

void admanager::GetAdmobReference() {
  // With no AdmobAds alive the present reference is kept, not cleared.
  if (AdmobAds::instance) admob = AdmobAds::instance;
}

void admanager::SetLoadingCanvas(bool shown) {
  if (LoadingCanvas) LoadingCanvas->SetActive(shown);
}

void admanager::ShowGenericVideoAd() {
  StartRoutine(InterstitialSequence());
}

void admanager::ShowRewardedVideAdGeneric(RewardCode code) {
  ShowRewardedVideAdGeneric(static_cast<int>(code));
}

void admanager::ShowRewardedVideAdGeneric(int code) {
  // Saved before the sequence starts, because the code is read back when the advert opens. A
  // second request made before then overwrites the first, and the later code is the one paid.
  engine::PlayerPrefs::SetInt(keys::kRewardKey, code);
  StartRoutine(RewardedSequence());
}

// The overlay goes up at 0 s, the advert is requested at 1 s and the overlay comes down at 2 s.
// AdmobAds waits another 0.5 s before presenting, so a ready advert appears at about 1.5 s, still
// under the overlay. The waits use real time, so a paused game does not stall them.
engine::Routine admanager::InterstitialSequence() {
  SetLoadingCanvas(true);
  co_await engine::WaitRealtime(kOverlayLead);
  if (admob) admob->ShowInterstitialAd();
  co_await engine::WaitRealtime(kOverlayTail);
  SetLoadingCanvas(false);
}

// Same timing as the interstitial. The overlay comes down even when there is no advert to show.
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
  // Holds back app-open adverts while the box banner is up; hideBoxBanner lifts the hold.
  admob->canShowAppOpen = false;
  admob->ShowBottomLeftLargeBanner();
}

void admanager::hideBoxBanner() {
  if (!admob) return;
  admob->HideLargeBannerAdmob();
  // Lifts the hold at once, unless a delayed release is already pending or a full-screen advert is
  // showing.
  admob->ReleaseBoxBannerHold();
}

// Each grant goes to its controller's single instance, only while it is live.
void admanager::rewardOfRewardedVideo() {
  // Null when no main menu is alive, in which case the menu rewards below grant nothing.
  MainMenuManager* menu = MainMenuManager::mainmenu.Get();
  switch (static_cast<RewardCode>(engine::PlayerPrefs::GetInt(keys::kRewardKey, 0))) {
    case RewardCode::CharacterCoinOffer:
      if (menu) menu->PanelController<MenuDrivers>().GetCoinsNew();
      break;
    case RewardCode::CoinOffer:
      if (menu) menu->PanelController<MenuGarage>().GetCoins();
      break;
    case RewardCode::UnlockCharacter:
      if (menu) menu->PanelController<MenuDrivers>().UnlockChar();
      break;
    case RewardCode::Customization:
      if (menu) menu->PanelController<MenuCustomization>().GetTyrereward();
      break;
    case RewardCode::StuntDoubleReward:
      if (IngameManager::gm) IngameManager::gm->Doubling_Coinsafter_Reward();
      break;
    case RewardCode::RaceDoubleReward:
      if (RaceModeIGM::ins) RaceModeIGM::ins->Doubling_Coinsafter_Reward();
      break;
    case RewardCode::UnlockCar:
      if (menu) menu->PanelController<MenuGarage>().BuyCarAfterVideoAd();
      break;
    case RewardCode::StuntExtraTime:
      // Extra time and extra fuel are left as saved flags instead of a direct call, and are set
      // only while an IngameManager exists.
      if (IngameManager::gm) engine::PlayerPrefs::SetInt(keys::kRewardWacthed, 1);
      break;
    case RewardCode::StuntExtraFuel:
      if (IngameManager::gm) engine::PlayerPrefs::SetInt(keys::kRewardWacthedForFuel, 1);
      break;
    case RewardCode::PuzzleHints:
      if (LevelLoader::instance) LevelLoader::instance->GrantHints();
      break;
    case RewardCode::DerbyExtraTime:
      if (DerbyModeIGM::ins) DerbyModeIGM::ins->ExtraTimeGranted();
      break;
    // A number outside the known codes grants nothing.
    default:
      break;
  }
}

}  // namespace game
