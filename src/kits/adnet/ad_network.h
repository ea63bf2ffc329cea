#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/subsystem.h"
#include "kits/adnet/ad_records.h"
#include "kits/adnet/ad_types.h"
#include "kits/adnet/banner_view.h"
#include "kits/adnet/consent_form.h"
#include "kits/adnet/consent_information.h"
#include "kits/adnet/full_screen_ad.h"

namespace adnet {

// How the simulated network behaves; tests and the automation driver set it.
struct AdNetworkSettings {
  // Whether a load of that kind finds an advert (indexed by AdKind).
  std::array<bool, kAdKindCount> fill{true, true, true, true, true};
  // Whether showing a loaded advert of that kind fails (indexed by AdKind).
  std::array<bool, kAdKindCount> showFails{};
  // Real seconds from a request (load, consent update) to its answer.
  float loadLatency = 0.5f;
  float initLatency = 0.1f;
  bool initFails = false;
  // A full-screen advert can be closed once this count has run out.
  float presentSeconds = 5;
  // Headless: a presented advert or form closes by itself when its count ends.
  // The desktop front end clears this and lets the player close it.
  bool closeAutomatically = true;
  // The consent service: what an update finds for the player's region.
  ConsentStatus consentStatus = ConsentStatus::NotRequired;
  bool consentFormAvailable = true;
  std::string consentUpdateError;
  std::string formLoadError;
  std::string formShowError;
  // How long the player takes to answer a shown form, when closing by itself.
  float formSeconds = 2;

  bool Fills(AdKind kind) const { return fill[static_cast<int>(kind)]; }
  void SetFill(AdKind kind, bool on) { fill[static_cast<int>(kind)] = on; }
};

// The advert on screen now, for the front end's overlay and for dumps.
struct PresentedAd {
  AdKind kind;
  std::string unitId;
  float timeLeft;  // of the close count
  bool canClose;
};

// A simulated mobile ads network, seen from the app as a real one is:
// initialisation, banner views, full-screen adverts and a consent service.
// Every answer arrives later on the main loop, in real time, so adverts work
// while the game's time scale is 0.
class AdNetwork : public engine::Subsystem {
 public:
  AdNetwork();
  ~AdNetwork() override;

  AdNetworkSettings settings;

  // False (and a logged error) when the network refuses to start; the
  // completion then never comes.
  bool Initialize(std::function<void()> onInitialized);
  bool initialized() const { return initialized_; }

  engine::Ref<BannerView> CreateBanner(std::string unitId, AdSize size, AdPosition position);
  // Interstitial, rewarded, rewarded-interstitial or app-open: onLoaded gets the
  // advert, or nothing and the error.
  using LoadCallback = std::function<void(engine::Ref<FullScreenAd>, std::optional<AdError>)>;
  void LoadAd(AdKind kind, std::string unitId, const AdRequest& request, LoadCallback onLoaded);

  ConsentInformation& Consent() { return consent_; }
  const ConsentInformation& Consent() const { return consent_; }

  std::optional<PresentedAd> Presented() const;
  bool ConsentFormShowing() const { return static_cast<bool>(formShowing_); }
  // The player closes the advert on screen; false while its count runs.
  bool ClosePresented();
  // The player answers the consent form on screen.
  bool DismissConsentForm();

  // The banner views not destroyed, oldest first, for the front end's overlay.
  std::vector<const BannerView*> LiveBanners() const;

  bool NetworkReachable() const;
  const AdRecords& records() const { return records_; }
  void ClearRecords() { records_ = {}; }
  double Now() const;

  void OnBeginFrame() override;
  void OnFrameEnd() override;

 private:
  friend class BannerView;
  friend class FullScreenAd;
  friend class ConsentForm;
  friend class ConsentInformation;

  struct Pending {
    double due;
    uint64_t seq;
    std::function<void()> run;
  };

  void Post(float delay, std::function<void()> run);
  void RunDue();
  void CloseOnTimeout();
  void Record(AdKind kind, const std::string& unitId, const AdRequest& request);
  std::optional<AdError> LoadProblem(AdKind kind, const std::string& unitId) const;
  void Present(FullScreenAd& ad);
  void Dismiss();
  void ShowForm(ConsentForm& form, std::function<void(std::optional<std::string>)> onDismissed);
  BannerRecord* RecordOf(int bannerId);

  bool initialized_ = false;
  bool initFailed_ = false;
  int nextBannerId_ = 1;
  uint64_t nextSeq_ = 0;
  std::vector<Pending> pending_;
  std::vector<std::unique_ptr<BannerView>> banners_;
  std::vector<std::unique_ptr<FullScreenAd>> ads_;
  std::vector<std::unique_ptr<ConsentForm>> forms_;
  ConsentInformation consent_{*this};
  engine::Ref<FullScreenAd> presenting_;
  double presentedAt_ = 0;
  engine::Ref<ConsentForm> formShowing_;
  double formShownAt_ = 0;
  std::function<void(std::optional<std::string>)> formDismissed_;
  AdRecords records_;
};

}  // namespace adnet
