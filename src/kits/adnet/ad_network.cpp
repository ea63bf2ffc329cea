/*
 * Simulates an ads network on the game's main loop. Requests are recorded and judged at once, but
 * their answers are queued with a due time and run at the start of a later frame. One full-screen
 * advert or consent form can be up at a time; it closes by timeout or by the player's call, and
 * its callbacks run then. The network owns the banners and adverts it creates, hands out
 * references, and frees those marked dead at the end of the frame.
 */
#include "kits/adnet/ad_network.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/application.h"

namespace adnet {

namespace {
// Error codes as mobile ads networks number them.
constexpr int kInternalError = 0;
constexpr int kInvalidRequest = 1;
constexpr int kNetworkError = 2;
constexpr int kNoFill = 3;

// Destroying an object only clears its life token; the memory goes here, so code still running on
// that object earlier in the frame does not lose it.
template <typename T>
void SweepDestroyed(std::vector<std::unique_ptr<T>>& list) {
  list.erase(
      std::remove_if(list.begin(), list.end(), [](auto& p) { return !p->LifeToken()->alive; }),
      list.end());
}
}  // namespace

AdNetwork::AdNetwork() = default;
AdNetwork::~AdNetwork() = default;

double AdNetwork::Now() const {
  // Unscaled time keeps waits and close counts running while the game is paused by its time scale.
  // Without an engine the clock stands at 0.
  return engine::Engine::HasCurrent() ? engine::Engine::Current().GetTime().unscaledTime : 0.0;
}

bool AdNetwork::NetworkReachable() const {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Every attempt is counted, failed ones too. A failure is reported at once through the return
// value, while success arrives later through the callback. A failed start makes later loads fail
// until another attempt completes.
bool AdNetwork::Initialize(std::function<void()> onInitialized) {
  ++records_.initialisations;
  if (settings.initFails) {
    initFailed_ = true;
    engine::Log::Error("adnet: the ads platform failed to initialise");
    return false;
  }
  Post(settings.initLatency, [this, done = std::move(onInitialized)] {
    initialized_ = true;
    initFailed_ = false;
    if (done) done();
  });
  return true;
}

// ---- requests ---------------------------------------------------------------

void AdNetwork::Record(AdKind kind, const std::string& unitId, const AdRequest& request) {
  records_.requests.push_back({kind, unitId, request.keywords, request.extras, Now()});
}

// The first matching problem wins, so an empty unit id is reported even when the network is also
// down. Only a failed start blocks loads; one still waiting for its answer does not.
std::optional<AdError> AdNetwork::LoadProblem(AdKind kind, const std::string& unitId) const {
  if (initFailed_) return AdError{kInternalError, "The ads platform is not initialised"};
  if (unitId.empty()) return AdError{kInvalidRequest, "Invalid request: no ad unit id"};
  if (!NetworkReachable()) return AdError{kNetworkError, "Network error: no connection"};
  if (!settings.Fills(kind)) return AdError{kNoFill, "No fill"};
  return std::nullopt;
}

void AdNetwork::LoadAd(AdKind kind, std::string unitId, const AdRequest& request,
                       LoadCallback onLoaded) {
  // This path leaves before anything is recorded or queued, so onLoaded is not called.
  if (kind == AdKind::Banner) {
    engine::Log::Error("adnet: banners load through a BannerView");
    return;
  }
  Record(kind, unitId, request);
  // The outcome is fixed at the time of the request: a connection lost or a setting changed during
  // the latency does not alter the answer.
  std::optional<AdError> problem = LoadProblem(kind, unitId);
  Post(settings.loadLatency,
       [this, kind, unitId = std::move(unitId), problem, done = std::move(onLoaded)]() mutable {
         if (problem) {
           engine::Log::Warningf("adnet: {} load failed for '{}': {}", AdKindName(kind), unitId,
                                 problem->message);
           if (done) done(nullptr, problem);
           return;
         }
         // The list takes ownership first; the reference given to the callback does not keep the
         // advert alive.
         ads_.push_back(std::make_unique<FullScreenAd>(*this, kind, std::move(unitId)));
         engine::Ref<FullScreenAd> ad(*ads_.back());
         if (done) done(ad, std::nullopt);
       });
}

engine::Ref<BannerView> AdNetwork::CreateBanner(std::string unitId, AdSize size,
                                                AdPosition position) {
  // The id ties the view to its record, which outlasts the view. The unit id is copied into the
  // record before it is moved into the view.
  const int id = nextBannerId_++;
  records_.banners.push_back({id, unitId, size, position});
  banners_.push_back(std::make_unique<BannerView>(*this, id, std::move(unitId), size, position));
  return engine::Ref<BannerView>(*banners_.back());
}

// A destroyed banner stays in the list until the end of the frame, so it is filtered out here. The
// pointers are for use within the frame, as the sweep may free their views.
std::vector<const BannerView*> AdNetwork::LiveBanners() const {
  std::vector<const BannerView*> out;
  for (const auto& b : banners_)
    if (!b->destroyed()) out.push_back(b.get());
  return out;
}

// The pointer leads into a vector, so it must not be kept: creating another banner or clearing the
// records can invalidate it. After a clear, older banners have no record and get null.
BannerRecord* AdNetwork::RecordOf(int bannerId) {
  for (BannerRecord& r : records_.banners)
    if (r.id == bannerId) return &r;
  return nullptr;
}

// ---- presentation -----------------------------------------------------------

void AdNetwork::Present(FullScreenAd& ad) {
  const AdKind kind = ad.kind();
  // Failures are queued rather than reported inside the call, so the caller's handler runs on a
  // later pass of the main loop, and only if the advert still exists.
  auto fail = [this, &ad](std::string message) {
    engine::Log::Warningf("adnet: {} could not be shown: {}", AdKindName(ad.kind()), message);
    Post(0, [this, ref = engine::Ref<FullScreenAd>(ad), message] {
      if (ref && ref->onAdFullScreenContentFailed)
        ref->onAdFullScreenContentFailed(AdError{kInternalError, message});
    });
  };
  if (ad.shown_) return fail("The ad has already been shown");
  // This refusal leaves the advert unused, so it can be shown later; the configured failure below
  // uses it up.
  if (presenting_ || formShowing_) return fail("Another full-screen ad is showing");
  if (settings.showFails[static_cast<int>(kind)]) {
    ad.shown_ = true;
    return fail("The ad failed to show");
  }
  ad.shown_ = true;
  records_.shows.push_back({kind, ad.unitId(), Now()});
  presenting_ = engine::Ref<FullScreenAd>(ad);
  presentedAt_ = Now();
  Post(0, [ref = presenting_] {
    if (ref && ref->onAdFullScreenContentOpened) ref->onAdFullScreenContentOpened();
  });
}

std::optional<PresentedAd> AdNetwork::Presented() const {
  if (!presenting_) return std::nullopt;
  // With a count of 5 seconds and a show at 10, time 12 leaves 3 and the advert cannot be closed;
  // from 15 on, 0 is left and it can.
  const float left =
      std::max(0.0f, settings.presentSeconds - static_cast<float>(Now() - presentedAt_));
  return PresentedAd{presenting_->kind(), presenting_->unitId(), left, left <= 0};
}

bool AdNetwork::ClosePresented() {
  auto shown = Presented();
  if (!shown || !shown->canClose) return false;
  Dismiss();
  return true;
}

// The screen is freed before any callback, so a handler may present another advert straight away.
// The reward comes before the closed event. The reference is checked again after each callback
// because a handler may destroy the advert.
void AdNetwork::Dismiss() {
  engine::Ref<FullScreenAd> ad = presenting_;
  presenting_.Reset();
  if (!ad) return;
  const bool rewarded =
      ad->kind() == AdKind::Rewarded || ad->kind() == AdKind::RewardedInterstitial;
  if (rewarded && ad->onReward_) ad->onReward_(Reward{});
  if (ad && ad->onAdFullScreenContentClosed) ad->onAdFullScreenContentClosed();
  if (ad && ad->destroyAfterClose_) ad->life_->alive = false;
}

void AdNetwork::ShowForm(ConsentForm& form,
                         std::function<void(std::optional<std::string>)> onDismissed) {
  // Records the failed show at once but tells the caller later through the queue, as a failed
  // advert does.
  auto answer = [this](std::function<void(std::optional<std::string>)> done, std::string error) {
    records_.formShows.push_back({error, Now()});
    engine::Log::Warningf("adnet: the consent form could not be shown: {}", error);
    Post(0, [done = std::move(done), error] {
      if (done) done(error);
    });
  };
  if (form.used_) return answer(std::move(onDismissed), "The form has already been used");
  // Marked before the remaining checks, so a form refused because something else is showing is
  // used up too and a new one must be loaded.
  form.used_ = true;
  if (!settings.formShowError.empty())
    return answer(std::move(onDismissed), settings.formShowError);
  if (presenting_ || formShowing_)
    return answer(std::move(onDismissed), "Another form or ad is showing");
  records_.formShows.push_back({"", Now()});
  formShowing_ = engine::Ref<ConsentForm>(form);
  formShownAt_ = Now();
  formDismissed_ = std::move(onDismissed);
}

bool AdNetwork::DismissConsentForm() {
  if (!formShowing_) return false;
  formShowing_.Reset();
  // The consent state is updated before the callback runs, so a handler that reads the status sees
  // the result of this form.
  consent_.FormDismissed();
  // The callback is moved out and the member cleared first; a handler that shows another form can
  // then store its own callback without losing it.
  auto done = std::move(formDismissed_);
  formDismissed_ = nullptr;
  if (done) done(std::nullopt);
  return true;
}

// ---- the main loop ----------------------------------------------------------

void AdNetwork::Post(float delay, std::function<void()> run) {
  // A negative delay counts as 0. The sequence number keeps answers with the same due time in the
  // order they were posted.
  pending_.push_back({Now() + std::max(0.0f, delay), nextSeq_++, std::move(run)});
}

void AdNetwork::RunDue() {
  const double now = Now();
  // Answers may post further answers; those wait for a later frame.
  std::vector<Pending> due;
  // Entries still waiting move to the front and keep their order; the due ones are taken out
  // before any runs, since a callback that posts would otherwise change the vector being walked.
  // An answer posted at 10 with 0.5 seconds of latency runs in the first frame at or after 10.5,
  // and the tiny margin absorbs rounding.
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [now](const Pending& p) { return p.due > now + 1e-9; });
  std::move(split, pending_.end(), std::back_inserter(due));
  pending_.erase(split, pending_.end());
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (Pending& p : due)
    if (p.run) p.run();
}

void AdNetwork::CloseOnTimeout() {
  // With automatic closing off, adverts and forms stay up until ClosePresented or
  // DismissConsentForm is called.
  if (!settings.closeAutomatically) return;
  if (presenting_ && Now() - presentedAt_ + 1e-9 >= settings.presentSeconds) Dismiss();
  if (formShowing_ && Now() - formShownAt_ + 1e-9 >= settings.formSeconds) DismissConsentForm();
}

void AdNetwork::OnBeginFrame() {
  // Answers run before timeouts are checked, so an advert whose time is up can still receive a
  // queued opened event before it closes.
  RunDue();
  CloseOnTimeout();
}

void AdNetwork::OnFrameEnd() {
  SweepDestroyed(banners_);
  SweepDestroyed(ads_);
  SweepDestroyed(forms_);
}

}  // namespace adnet
