#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "kits/adnet/ad_types.h"

namespace adnet {

class AdNetwork;

// A loaded interstitial, rewarded, rewarded-interstitial or app-open advert.
// It can be shown once; the app loads a new one for the next time.
class FullScreenAd {
 public:
  FullScreenAd(AdNetwork& network, AdKind kind, std::string unitId);
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;
  ~FullScreenAd();

  bool CanShowAd() const;
  void Show();
  // Rewarded kinds: onReward runs when the player has watched it through.
  void Show(std::function<void(const Reward&)> onReward);
  void Destroy();

  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;
  std::function<void(const AdError&)> onAdFullScreenContentFailed;

  AdKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }
  bool shown() const { return shown_; }
  bool destroyed() const { return !life_->alive; }

  const std::shared_ptr<engine::Life>& LifeToken() const { return life_; }

 private:
  friend class AdNetwork;

  AdNetwork& network_;
  AdKind kind_;
  std::string unitId_;
  bool shown_ = false;
  bool destroyAfterClose_ = false;
  std::function<void(const Reward&)> onReward_;
  std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace adnet
