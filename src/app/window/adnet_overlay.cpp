/*
 * Turns the ad network's state into plain views for the renderer and passes a close request back
 * to it. The overlay keeps no state: its methods look the network up afresh on each call and
 * return empty, or do nothing, when there is none. The consent form outranks a presented advert
 * both when drawn and when closed, so Advert and CloseAdvert must keep testing in the same order.
 */
#include "app/window/adnet_overlay.h"

#include <array>
#include <functional>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/graphics/colors.h"
#include "kits/adnet/ad_network.h"

namespace window {

namespace {

// Null stands for no current engine as well as for no network, so callers need a single test.
adnet::AdNetwork* Network() {
  return engine::Engine::HasCurrent() ? engine::Engine::Current().Find<adnet::AdNetwork>()
                                      : nullptr;
}

struct HouseAdvert {
  const char* title;
  const char* text;
  engine::Color color;
};

// The game advertises its own modes, one per advert unit.
const HouseAdvert& HouseAdvertFor(const std::string& unitId) {
  static const std::array<HouseAdvert, 5> kAdverts{{
      {"DERBY MODE", "Smash your rivals in the arena", engine::Rgb(190, 40, 40)},
      {"OPEN WORLD", "Drift, park and race through the city", engine::Rgb(30, 110, 200)},
      {"BIKE MODE", "Wheelies and jumps on two wheels", engine::Rgb(230, 120, 20)},
      {"TILE PUZZLE", "Slide the tiles, clear the road", engine::Rgb(120, 60, 180)},
      {"FREE DRIVE", "No timer, no rules: just drive", engine::Rgb(30, 150, 90)},
  }};
  // The remainder keeps the index within 0 to 4: a hash of 12 gives 2, BIKE MODE. A unit keeps its
  // advert throughout a run, but two units can share one.
  return kAdverts[std::hash<std::string>()(unitId) % kAdverts.size()];
}

}  // namespace

std::optional<render::FullScreenAdvert> AdnetOverlay::Advert() const {
  const adnet::AdNetwork* net = Network();
  if (!net) return std::nullopt;
  if (net->ConsentFormShowing()) {
    render::FullScreenAdvert form;
    form.title = "YOUR PRIVACY";
    form.text = "Our partners may use data to show adverts that suit you";
    form.color = engine::Rgb(40, 50, 70);
    return form;
  }
  const auto shown = net->Presented();
  if (!shown) return std::nullopt;
  const HouseAdvert& house = HouseAdvertFor(shown->unitId);
  render::FullScreenAdvert a;
  a.title = house.title;
  a.text = house.text;
  a.color = house.color;
  // Zero means the advert may be closed. While it may not, the floor keeps the countdown above
  // zero: a timeLeft of 0 with canClose false still gives 0.01.
  a.closeCountdown = shown->canClose ? 0 : std::max(shown->timeLeft, 0.01f);
  a.rewarded =
      shown->kind == adnet::AdKind::Rewarded || shown->kind == adnet::AdKind::RewardedInterstitial;
  // The network does not know what the game grants, so the overlay says a
  // reward comes at the end without naming it.
  return a;
}

std::vector<render::BannerView> AdnetOverlay::Banners() const {
  std::vector<render::BannerView> out;
  const adnet::AdNetwork* net = Network();
  if (!net) return out;
  const engine::Device* device = engine::Engine::Current().Find<engine::Device>();
  // Without a device, banners are laid out for a 1280 by 720 screen.
  const int w = device ? device->ScreenWidth() : 1280;
  const int h = device ? device->ScreenHeight() : 720;
  for (const adnet::BannerView* b : net->LiveBanners()) {
    if (!b || !b->visible()) continue;
    const adnet::ScreenRect r = b->Rect(w, h);
    render::BannerView view;
    view.label = HouseAdvertFor(b->unitId()).text;
    view.pixels = render::ScreenRect{static_cast<float>(r.x), static_cast<float>(r.y),
                                     static_cast<float>(r.width), static_cast<float>(r.height)};
    out.push_back(std::move(view));
  }
  return out;
}

void AdnetOverlay::CloseAdvert() {
  adnet::AdNetwork* net = Network();
  if (!net) return;
  if (net->ConsentFormShowing())
    net->DismissConsentForm();
  else
    net->ClosePresented();
}

// Has no effect until an engine is current, so call it after creating one.
void PrepareAdNetworkForPlayers() {
  if (engine::Engine::HasCurrent())
    engine::Engine::Current().Get<adnet::AdNetwork>().settings.closeAutomatically = false;
}

}  // namespace window
