/*
 * Guards the one-time showing of a loaded advert and leaves the presentation itself to the
 * network. Destruction is a flag in the shared life token, so a destroyed advert can still be
 * asked about its state while the object exists.
 */
#include "kits/adnet/full_screen_ad.h"

#include "kits/adnet/ad_network.h"

namespace adnet {

FullScreenAd::FullScreenAd(AdNetwork& network, AdKind kind, std::string unitId)
    : network_(network), kind_(kind), unitId_(std::move(unitId)) {}

FullScreenAd::~FullScreenAd() {
  life_->alive = false;
}

bool FullScreenAd::CanShowAd() const {
  return !destroyed() && !shown_;
}

void FullScreenAd::Show() {
  if (destroyed()) return;
  network_.Present(*this);
}

void FullScreenAd::Show(std::function<void(const Reward&)> onReward) {
  if (destroyed()) return;
  // Stored before Present, so the reward callback is already in place when the network takes over.
  onReward_ = std::move(onReward);
  network_.Present(*this);
}

void FullScreenAd::Destroy() {
  // One on screen stays until the player closes it, then goes.
  if (network_.presenting_.Get() == this) {
    destroyAfterClose_ = true;
    return;
  }
  life_->alive = false;
}

}  // namespace adnet
