#pragma once

#include "render/ads/ad_overlay_source.h"

namespace window {

// The simulated ads network as the player sees it in the window: its
// presented full-screen advert (a house advert for another mode of the
// game), its consent form, and its visible banners. Closing goes back to the
// network, which answers the game as a real one would.
class AdnetOverlay : public render::AdOverlaySource {
 public:
  std::optional<render::FullScreenAdvert> Advert() const override;
  std::vector<render::BannerView> Banners() const override;
  void CloseAdvert() override;
};

// What a desktop player needs of the network: adverts stay until closed.
void PrepareAdNetworkForPlayers();

}  // namespace window
