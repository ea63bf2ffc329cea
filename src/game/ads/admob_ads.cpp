/*
 * Loads, shows and reloads the game's banners and full-screen adverts through adnet::AdNetwork.
 * Awake settles which instance lives, Start initialises the network, and its callback requests the
 * first adverts according to the device's memory. Each banner has a slot, a loaded flag and a
 * wanted flag, so a show or hide made during a load takes effect when the load ends. Each
 * full-screen kind has a slot and a retry budget, and its handlers load the next advert after a
 * close or a failure. canShowAppOpen keeps app-open adverts from following other adverts when the
 * app regains focus.
 */
#include "game/ads/admob_ads.h"

#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/device/system_info.h"
#include "engine/store/player_prefs.h"
#include "game/ads/admanager.h"
#include "game/shell/saved_keys.h"

namespace game {

using adnet::AdKind;
using adnet::AdPosition;
using adnet::AdSize;
using engine::Ref;

Ref<AdmobAds> AdmobAds::instance;
namespace {
// Clears the static reference with each engine, so Awake does not take an instance of an earlier
// one for a rival.
const engine::ResetWithEachEngine kResetInstance([] { AdmobAds::instance.Reset(); });
}  // namespace

namespace {
// All in real seconds. The first loads are spread out after initialisation: the interstitial at 2,
// the rewarded kinds at 4, the app-open advert at 7.
constexpr float kRetryDelay = 4;
constexpr float kFirstInterstitialDelay = 2;
constexpr float kFirstRewardedDelay = 4;
constexpr float kFirstAppOpenDelay = 7;
constexpr float kPresentDelay = 0.5f;
constexpr float kAppOpenCoolDown = 1;
}  // namespace

TR_DEFINE_COMPONENT(AdmobAds) {
  ops.SetSingleInstance([] { return AdmobAds::instance.Get(); });
  ops.Add("ShowTopCenterBannerAdmob", &AdmobAds::ShowTopCenterBannerAdmob);
  ops.Add("ShowTopRightBanner", &AdmobAds::ShowTopRightBanner);
  ops.Add("ShowTopLeftBanner", &AdmobAds::ShowTopLeftBanner);
  ops.Add("ShowBottomCenterBanner", &AdmobAds::ShowBottomCenterBanner);
  ops.Add("ShowBottomLeftBanner", &AdmobAds::ShowBottomLeftBanner);
  ops.Add("ShowBottomRightBanner", &AdmobAds::ShowBottomRightBanner);
  ops.Add("ShowTopCenterBannerAdmobPotrait", &AdmobAds::ShowTopCenterBannerAdmobPotrait);
  ops.Add("HideSmallBanner", &AdmobAds::HideSmallBanner);
  ops.Add("HideSmallBannerPotrait", &AdmobAds::HideSmallBannerPotrait);
  ops.Add("ShowBottomLeftLargeBanner", &AdmobAds::ShowBottomLeftLargeBanner);
  ops.Add("ShowBottomRightLargeBanner", &AdmobAds::ShowBottomRightLargeBanner);
  ops.Add("ShowTopLeftLargeBanner", &AdmobAds::ShowTopLeftLargeBanner);
  ops.Add("ShowTopRightLargeBanner", &AdmobAds::ShowTopRightLargeBanner);
  ops.Add("HideLargeBannerAdmob", &AdmobAds::HideLargeBannerAdmob);
  ops.Add("RequestTopCenterBanner", &AdmobAds::RequestTopCenterBanner);
  ops.Add("RequestTopCenterBannerPotrait", &AdmobAds::RequestTopCenterBannerPotrait);
  ops.Add("RequestMediumRectangleBanner", &AdmobAds::RequestMediumRectangleBanner);
  ops.Add("ShowInterstitialAd", &AdmobAds::ShowInterstitialAd);
  ops.Add("ShowRewardedAd", &AdmobAds::ShowRewardedAd);
  ops.Add("ShowRewardedInterstitialAd", &AdmobAds::ShowRewardedInterstitialAd);
  ops.Add("ShowAppOpenAd", &AdmobAds::ShowAppOpenAd);
  // These load names and CanShowAppOpenTrue are also passed as strings to InvokeRealtime and
  // IsInvoking, so a rename must change both places.
  ops.Add("LoadInterstitialAd", &AdmobAds::LoadInterstitialAd);
  ops.Add("LoadRewardedAd", &AdmobAds::LoadRewardedAd);
  ops.Add("LoadRewardedInterstitialAd", &AdmobAds::LoadRewardedInterstitialAd);
  ops.Add("LoadAppOpenAd", &AdmobAds::LoadAppOpenAd);
  ops.Add("CanShowAppOpenTrue", &AdmobAds::CanShowAppOpenTrue);
}

// Fetched from the current engine at each use, so an engine must be running.
adnet::AdNetwork& AdmobAds::Network() {
  return engine::Engine::Current().Get<adnet::AdNetwork>();
}

bool AdmobAds::CanShow(const Ref<adnet::FullScreenAd>& ad) {
  return ad && ad->CanShowAd();
}

// ---- life cycle -------------------------------------------------------------

// The first advertising object wins; one built by a later boot of the
// start-up scene goes at once, before it loads or shows anything.
void AdmobAds::Awake() {
  if (instance && instance.Get() != this) {
    // Start, LateUpdate and OnApplicationFocus test this flag, so the rejected object does nothing
    // should they still be called on it.
    loser_ = true;
    engine::Destroy(&gameObject());
    return;
  }
  instance = Ref<AdmobAds>(*this);
  engine::DontDestroyOnLoad(gameObject());
  npaValue = engine::PlayerPrefs::GetInt(keys::kNpa, 0);
  if (!ExcludeDevices) return;
  deviceModel = engine::SystemInfo::deviceModel();
  deviceEligble = checkDeviceModelEligiable();
  // The device check can switch a banner off but not on: one already disabled stays disabled on an
  // eligible device.
  if (rectangleBanner) rectangleBanner = deviceEligble;
  if (smallBanner) smallBanner = deviceEligble;
}

void AdmobAds::Start() {
  if (loser_) return;
  engine::Screen::SetSleepTimeout(engine::Device::kNeverSleep);
  // The limit itself counts as too little memory. This must run before Initialize, whose callback
  // reads rewardedAds to decide what to load.
  if (engine::SystemInfo::systemMemorySize() <= rewardedAdMemoryLimit) rewardedAds = false;
  // The callback holds a Ref and tests it, since the network may answer after this object is gone.
  // The other callbacks here follow the same rule.
  Ref<AdmobAds> self(*this);
  if (!Network().Initialize([self] {
        if (self) self->AdmobPluginInitialized();
      }))
    engine::Log::Error("Initialize Issue");
}

// The two memory tests leave a middle case. With a limit of 1024, a device with 2048 gets
// full-screen adverts and banners, one with exactly 1024 gets banners only, and one with 1000 gets
// neither. Clearing the flags, not just skipping the loads, also stops later calls that test them.
void AdmobAds::AdmobPluginInitialized() {
  const int memory = engine::SystemInfo::systemMemorySize();
  if (memory > memoryLimit) {
    InvokeRealtime("LoadInterstitialAd", kFirstInterstitialDelay);
    if (rewardedInterAds) InvokeRealtime("LoadRewardedInterstitialAd", kFirstRewardedDelay);
    if (rewardedAds) InvokeRealtime("LoadRewardedAd", kFirstRewardedDelay);
  } else {
    rewardedAds = false;
    rewardedInterAds = false;
    appOpen = false;
  }
  if (memory < memoryLimit) {
    smallBanner = false;
    rectangleBanner = false;
  } else if (smallBanner) {
    // Both small banners are requested up front; they stay hidden until their wanted flags are
    // set.
    RequestTopCenterBanner();
    RequestTopCenterBannerPotrait();
  }
  if (rectangleBanner && InternetConnected()) RequestMediumRectangleBanner();
  // The low-memory branch above has already cleared appOpen, so no load is scheduled there.
  if (appOpen) InvokeRealtime("LoadAppOpenAd", kFirstAppOpenDelay);
}

// A device is excluded when its model contains any listed fragment: "X10" excludes "AB-X100" as
// well as "X10". The match is case-sensitive, and an empty list excludes nothing.
bool AdmobAds::checkDeviceModelEligiable() const {
  for (const std::string& fragment : devicesList)
    if (deviceModel.find(fragment) != std::string::npos) return false;
  return true;
}

bool AdmobAds::InternetConnected() const {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

adnet::AdRequest AdmobAds::CreateAdRequest() const {
  adnet::AdRequest request;
  if (engine::PlayerPrefs::GetInt(keys::kNpa, 0) == 0) request.keywords.push_back("game");
  request.extras["npa"] = std::to_string(npaValue);
  return request;
}

// ---- banners ----------------------------------------------------------------

void AdmobAds::RequestBanner(BannerSlot slot, BannerFlag loaded, BannerFlag wanted,
                             const std::string& unitId, AdSize size, AdPosition position) {
  // The banner and its handlers are created once; a later request only loads new content into the
  // same object. The member pointers let this one function serve each banner with its own slot and
  // flags.
  if (!(this->*slot)) {
    this->*slot = Network().CreateBanner(unitId, size, position);
    Ref<AdmobAds> self(*this);
    (this->*slot)->onAdLoaded = [self, slot, loaded, wanted] {
      if (self) self->BannerLoaded(slot, loaded, wanted);
    };
    (this->*slot)->onAdLoadFailed = [self, loaded](const adnet::AdError&) {
      // After a failed load the banner counts as not loaded, so ShowBanner just records the wish.
      // The wanted flag is left alone, and the next successful load obeys it.
      if (self) (*self).*loaded = false;
    };
  }
  (this->*slot)->LoadAd(CreateAdRequest());
}

// Carries out the latest wish made while the load was running. The explicit Hide matters as much
// as the Show: a load that completes must not leave an unwanted banner on screen.
void AdmobAds::BannerLoaded(BannerSlot slot, BannerFlag loaded, BannerFlag wanted) {
  this->*loaded = true;
  if (!(this->*slot)) return;
  if (this->*wanted)
    (this->*slot)->Show();
  else
    (this->*slot)->Hide();
}

void AdmobAds::ShowBanner(BannerSlot slot, BannerFlag loaded, BannerFlag wanted,
                          AdPosition position) {
  // Before the load completes only the wish is recorded, not the position: the banner then appears
  // where RequestBanner created it, and a later show call moves it.
  if (this->*slot && this->*loaded) {
    (this->*slot)->SetPosition(position);
    (this->*slot)->Show();
  }
  this->*wanted = true;
}

// Hidden before its load completes, a banner stays hidden when it does.
void AdmobAds::HideBanner(BannerSlot slot, BannerFlag loaded, BannerFlag wanted) {
  this->*wanted = false;
  if (this->*slot && this->*loaded) (this->*slot)->Hide();
}

void AdmobAds::RequestTopCenterBanner() {
  RequestBanner(&AdmobAds::topCenterBannerAdmob, &AdmobAds::smallBannerLoaded,
                &AdmobAds::iAmShowingSmallBanner, topCenterBannerID, AdSize::SmartBanner,
                AdPosition::Top);
}

// The portrait banner has its own slot, flags and unit id, so showing it does not hide the
// landscape one. A caller that swaps them must hide one and show the other.
void AdmobAds::RequestTopCenterBannerPotrait() {
  RequestBanner(&AdmobAds::topCenterBannerAdmobPotrait, &AdmobAds::smallBannerLoadedPotrait,
                &AdmobAds::iAmShowingSmallBannerPotrait, topCenterBannerIDPotrait, AdSize::Banner,
                AdPosition::Top);
}

void AdmobAds::RequestMediumRectangleBanner() {
  RequestBanner(&AdmobAds::mediumRectangleBannerAdmob, &AdmobAds::mediumRectangleLoaded,
                &AdmobAds::iAmShowingLargeBanner, mediumRectangleBannerID, AdSize::MediumRectangle,
                AdPosition::BottomLeft);
}

// The six public variants share one banner, so asking for another corner moves it and does not add
// a second.
void AdmobAds::ShowSmallBanner(AdPosition position) {
  ShowBanner(&AdmobAds::topCenterBannerAdmob, &AdmobAds::smallBannerLoaded,
             &AdmobAds::iAmShowingSmallBanner, position);
}
void AdmobAds::ShowTopCenterBannerAdmob() {
  ShowSmallBanner(AdPosition::Top);
}
void AdmobAds::ShowTopRightBanner() {
  ShowSmallBanner(AdPosition::TopRight);
}
void AdmobAds::ShowTopLeftBanner() {
  ShowSmallBanner(AdPosition::TopLeft);
}
void AdmobAds::ShowBottomCenterBanner() {
  ShowSmallBanner(AdPosition::Bottom);
}
void AdmobAds::ShowBottomLeftBanner() {
  ShowSmallBanner(AdPosition::BottomLeft);
}
void AdmobAds::ShowBottomRightBanner() {
  ShowSmallBanner(AdPosition::BottomRight);
}

void AdmobAds::ShowSmallBannerPotrait(AdPosition position) {
  ShowBanner(&AdmobAds::topCenterBannerAdmobPotrait, &AdmobAds::smallBannerLoadedPotrait,
             &AdmobAds::iAmShowingSmallBannerPotrait, position);
}
void AdmobAds::ShowTopCenterBannerAdmobPotrait() {
  ShowSmallBannerPotrait(AdPosition::Top);
}

void AdmobAds::HideSmallBanner() {
  HideBanner(&AdmobAds::topCenterBannerAdmob, &AdmobAds::smallBannerLoaded,
             &AdmobAds::iAmShowingSmallBanner);
}
void AdmobAds::HideSmallBannerPotrait() {
  HideBanner(&AdmobAds::topCenterBannerAdmobPotrait, &AdmobAds::smallBannerLoadedPotrait,
             &AdmobAds::iAmShowingSmallBannerPotrait);
}

// The four corner variants share one rectangle banner, just as the small ones do.
void AdmobAds::ShowMediumRectangleBannerAdmob(AdPosition position) {
  ShowBanner(&AdmobAds::mediumRectangleBannerAdmob, &AdmobAds::mediumRectangleLoaded,
             &AdmobAds::iAmShowingLargeBanner, position);
}
void AdmobAds::ShowBottomLeftLargeBanner() {
  ShowMediumRectangleBannerAdmob(AdPosition::BottomLeft);
}
void AdmobAds::ShowBottomRightLargeBanner() {
  ShowMediumRectangleBannerAdmob(AdPosition::BottomRight);
}
void AdmobAds::ShowTopLeftLargeBanner() {
  ShowMediumRectangleBannerAdmob(AdPosition::TopLeft);
}
void AdmobAds::ShowTopRightLargeBanner() {
  ShowMediumRectangleBannerAdmob(AdPosition::TopRight);
}

// The box banner keeps its wanted flag when hidden.
void AdmobAds::HideLargeBannerAdmob() {
  if (mediumRectangleBannerAdmob && mediumRectangleLoaded && rectangleBanner)
    mediumRectangleBannerAdmob->Hide();
}

// ---- full-screen loads ------------------------------------------------------

void AdmobAds::LoadFullScreen(AdKind kind, const std::string& unitId, AdSlot slot, Budget budget,
                              const char* reloadOp, Handlers attach) {
  // The old advert is destroyed before the request goes out, so the slot is empty while the load
  // runs and a show call in that time finds nothing. reloadOp is kept as a bare pointer until the
  // answer arrives, so it must be a string that lives on, such as the literals passed below.
  if (this->*slot) (this->*slot)->Destroy();
  (this->*slot).Reset();
  Ref<AdmobAds> self(*this);
  Network().LoadAd(kind, unitId, CreateAdRequest(),
                   [self, slot, budget, reloadOp, attach](Ref<adnet::FullScreenAd> ad,
                                                          std::optional<adnet::AdError>) {
                     if (!self) return;
                     AdmobAds& me = *self;
                     if (ad) {
                       // A success restores the budget to one retry for the next failure.
                       me.*budget = 1;
                       // Two loads of the same kind may overlap. The one that finishes last keeps
                       // the slot, and the advert it replaces is destroyed so that it is not left
                       // behind.
                       if (me.*slot && me.*slot != ad) (me.*slot)->Destroy();
                       me.*slot = ad;
                       (me.*attach)(*ad);
                       return;
                     }
                     // From a budget of 1, the first failure lowers it to 0 and tries again after
                     // 4 s; a second failure finds 0 and stops. The show methods put it back to 1
                     // when they find it spent. A failure while offline ends the attempt without
                     // using the budget.
                     if (!me.InternetConnected() || me.*budget <= 0) return;
                     --(me.*budget);
                     me.InvokeRealtime(reloadOp, kRetryDelay);
                   });
}

void AdmobAds::LoadInterstitialAd() {
  LoadFullScreen(AdKind::Interstitial, interstitialAdID, &AdmobAds::interstitialAd,
                 &AdmobAds::interstitialReloadRequests, "LoadInterstitialAd",
                 &AdmobAds::AttachInterstitialHandlers);
}

void AdmobAds::LoadRewardedAd() {
  // Tested here because reloads and delayed calls come through this method too; once the memory
  // checks clear the flag, they all stop.
  if (!rewardedAds) return;
  LoadFullScreen(AdKind::Rewarded, rewardedAdID, &AdmobAds::rewardedAd,
                 &AdmobAds::rewardedReloadRequests, "LoadRewardedAd",
                 &AdmobAds::AttachRewardedHandlers);
}

void AdmobAds::LoadRewardedInterstitialAd() {
  LoadFullScreen(AdKind::RewardedInterstitial, rewardedInterstitialAdID,
                 &AdmobAds::rewardedInterstitialAd, &AdmobAds::rewardedInterstitialReloadRequests,
                 "LoadRewardedInterstitialAd", &AdmobAds::AttachRewardedInterstitialHandlers);
}

void AdmobAds::LoadAppOpenAd() {
  // Offline it returns before any request, so the retry budget is untouched. OnApplicationFocus
  // asks again when the app next returns.
  if (!appOpen || !InternetConnected()) return;
  LoadFullScreen(AdKind::AppOpen, appOpenAdID, &AdmobAds::appOpenAd,
                 &AdmobAds::appOpenReloadRequests, "LoadAppOpenAd",
                 &AdmobAds::AttachAppOpenHandlers);
}

// The release is delayed so that the focus regained as the advert closes still finds
// canShowAppOpen false. Without the second's wait an app-open advert could follow straight after.
void AdmobAds::AfterFullScreenClosed() {
  isShowingAd = false;
  InvokeRealtime("CanShowAppOpenTrue", kAppOpenCoolDown);
}

// A show the platform refused or could not make ends like a close: the hold
// on app-open adverts is lifted a second later.
void AdmobAds::AfterFullScreenFailed() {
  // A release already pending is left to run, so there is one timer at a time.
  if (!IsInvoking("CanShowAppOpenTrue")) InvokeRealtime("CanShowAppOpenTrue", kAppOpenCoolDown);
}

void AdmobAds::AttachInterstitialHandlers(adnet::FullScreenAd& ad) {
  Ref<AdmobAds> self(*this);
  ad.onAdFullScreenContentOpened = [self] {
    if (self) self->isShowingAd = true;
  };
  ad.onAdFullScreenContentClosed = [self] {
    if (!self) return;
    self->AfterFullScreenClosed();
    // The member is emptied before the call, so the action runs once and may itself store a new
    // one.
    if (auto action = std::exchange(self->interstialAction, nullptr)) action();
    // Tested again because the action is the caller's code and may have destroyed this object.
    if (self) self->LoadInterstitialAd();
  };
  ad.onAdFullScreenContentFailed = [self](const adnet::AdError&) {
    if (!self) return;
    self->AfterFullScreenFailed();
    self->LoadInterstitialAd();
  };
}

// Rewarded kinds: marked as showing while open, reloaded after each show.
// The reward is granted as the advert opens: once per advert presented, never
// for a show that was refused or failed.
void AdmobAds::AttachReloadingHandlers(adnet::FullScreenAd& ad, void (AdmobAds::*reload)()) {
  // Both rewarded kinds share these handlers and differ in the load method they call afterwards,
  // passed as a member pointer.
  Ref<AdmobAds> self(*this);
  ad.onAdFullScreenContentOpened = [self] {
    if (!self) return;
    self->isShowingAd = true;
    // The facade looks up the reward code saved by the latest request, so that code must be in
    // place before the advert opens.
    if (admanager::Instance) admanager::Instance->rewardOfRewardedVideo();
  };
  ad.onAdFullScreenContentClosed = [self, reload] {
    if (!self) return;
    self->AfterFullScreenClosed();
    ((*self).*reload)();
  };
  ad.onAdFullScreenContentFailed = [self, reload](const adnet::AdError&) {
    if (!self) return;
    self->AfterFullScreenFailed();
    ((*self).*reload)();
  };
}

void AdmobAds::AttachRewardedHandlers(adnet::FullScreenAd& ad) {
  AttachReloadingHandlers(ad, &AdmobAds::LoadRewardedAd);
}

void AdmobAds::AttachRewardedInterstitialHandlers(adnet::FullScreenAd& ad) {
  AttachReloadingHandlers(ad, &AdmobAds::LoadRewardedInterstitialAd);
}

// Needs no isShowingAd flag: FullScreenAdShowing also asks the network what is presented. A close
// or a failure just loads the next advert.
void AdmobAds::AttachAppOpenHandlers(adnet::FullScreenAd& ad) {
  Ref<AdmobAds> self(*this);
  ad.onAdFullScreenContentClosed = [self] {
    if (self) self->LoadAppOpenAd();
  };
  ad.onAdFullScreenContentFailed = [self](const adnet::AdError&) {
    if (self) self->LoadAppOpenAd();
  };
}

// ---- full-screen shows ------------------------------------------------------

void AdmobAds::ShowInterstitialAd() {
  // The slot alone is tested here; the sequence shows the advert after its delay.
  if (interstitialAd) {
    StartRoutine(InterstitialSequence());
    return;
  }
  // With no advert and the retries spent, the budget is renewed and a load begins for a later
  // call; this call shows nothing. While budget remains no load is started here, which avoids
  // doubling one that may be running.
  if (interstitialReloadRequests == 0) {
    interstitialReloadRequests = 1;
    LoadInterstitialAd();
  }
}

void AdmobAds::ShowInterstitialAd_2(std::function<void()> action) {
  // Kept until an interstitial closes, when the closed handler runs it. A newer action replaces an
  // older one.
  interstialAction = std::move(action);
  if (CanShow(interstitialAd)) StartRoutine(InterstitialSequence());
}

// Tries the rewarded advert first. When it is not ready, a new load starts if its retries are
// spent, and the rewarded interstitial is tried in its place, so one request still shows at most
// one advert.
void AdmobAds::ShowRewardedAd() {
  if (CanShow(rewardedAd) && rewardedAds) {
    StartRoutine(RewardedSequence(&AdmobAds::rewardedAd));
    return;
  }
  if (rewardedReloadRequests == 0 && rewardedAds) {
    rewardedReloadRequests = 1;
    LoadRewardedAd();
  }
  ShowRewardedInterstitialAd();
}

void AdmobAds::ShowRewardedInterstitialAd() {
  if (CanShow(rewardedInterstitialAd)) {
    StartRoutine(RewardedSequence(&AdmobAds::rewardedInterstitialAd));
    return;
  }
  if (rewardedInterstitialReloadRequests == 0) {
    rewardedInterstitialReloadRequests = 1;
    LoadRewardedInterstitialAd();
  }
}

void AdmobAds::ShowAppOpenAd() {
  if (CanShow(appOpenAd) && InternetConnected()) appOpenAd->Show();
}

engine::Routine AdmobAds::InterstitialSequence() {
  co_await engine::WaitRealtime(kPresentDelay);
  // The slot is read after the wait, because a new load may have emptied it in the meantime.
  if (interstitialAd) interstitialAd->Show();
  // From here until the closed or failed handler releases it a second later, regaining focus
  // brings up no app-open advert.
  canShowAppOpen = false;
}

// The grant follows when the advert opens (its handlers). A sequence that
// finds its advert already taken by an overlapping one shows nothing, so
// overlapping requests grant once, with the latest reward code.
engine::Routine AdmobAds::RewardedSequence(AdSlot slot) {
  co_await engine::WaitRealtime(kPresentDelay);
  canShowAppOpen = false;
  // Read after the wait, so the advert shown is the one in the slot now, not the one present when
  // the request was made.
  Ref<adnet::FullScreenAd> ad = this->*slot;
  if (!CanShow(ad)) co_return;
  // The reward callback is empty on purpose: the opened handler already grants, and granting here
  // too would pay twice.
  ad->Show([](const adnet::Reward&) {});
}

// Two sources are needed: isShowingAd follows the handlers of the interstitial and rewarded kinds,
// while Presented also covers app-open adverts.
bool AdmobAds::FullScreenAdShowing() const {
  return isShowingAd || Network().Presented().has_value();
}

// While another full-screen advert shows, its own close restores it later.
void AdmobAds::CanShowAppOpenTrue() {
  if (!FullScreenAdShowing()) canShowAppOpen = true;
}

void AdmobAds::ReleaseBoxBannerHold() {
  // If a close has already scheduled the release, it is left to that timer, so hiding the box
  // banner does not cut the second's wait short.
  if (!IsInvoking("CanShowAppOpenTrue")) CanShowAppOpenTrue();
}

void AdmobAds::LateUpdate() {
  if (loser_) return;
  const bool covered = Network().Presented().has_value();
  // Acts on changes only, so each hold on game time is matched by one release. If the advert is
  // absent, present, present, absent over four frames, the second frame takes the hold and the
  // fourth releases it.
  if (covered == holdingGameTime_) return;
  holdingGameTime_ = covered;
  engine::Time::HoldGameTime(covered);
}

void AdmobAds::OnDestroy() {
  // Destroyed while an advert covers the game, this object must give the hold back, since its
  // LateUpdate will not run again to do so.
  if (holdingGameTime_) engine::Time::HoldGameTime(false);
  holdingGameTime_ = false;
}

// Shows an app-open advert when the player returns to the app, unless another advert or the box
// banner holds canShowAppOpen false.
void AdmobAds::OnApplicationFocus(bool focused) {
  if (loser_ || !focused || !canShowAppOpen) return;
  if (!CanShow(appOpenAd)) {
    // Loads for a later return; nothing is shown on this one.
    LoadAppOpenAd();
    return;
  }
  const auto reach = engine::Application::internetReachability();
  if (reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
      reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork)
    appOpenAd->Show();
}

// ---- queries ----------------------------------------------------------------

bool AdmobAds::RewardedAdAvailable() const {
  return CanShow(rewardedAd);
}
bool AdmobAds::RewardedInterstitialAvailable() const {
  return CanShow(rewardedInterstitialAd);
}
// Either kind will do, because ShowRewardedAd falls back to the rewarded interstitial.
bool AdmobAds::IsRewardedAvailable() const {
  return RewardedAdAvailable() || RewardedInterstitialAvailable();
}
bool AdmobAds::IsInterstitialAvailable() const {
  return CanShow(interstitialAd);
}
bool AdmobAds::IsAppOpenAvailable() const {
  return CanShow(appOpenAd);
}

}  // namespace game
