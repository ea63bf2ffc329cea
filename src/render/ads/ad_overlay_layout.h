#pragma once

#include "render/ads/ad_overlay_source.h"

namespace render {

// Pixels per dp for a frame: its short side is 360 dp.
float DpScale(float frameWidth, float frameHeight);
// Where a banner lands on a frame of that size.
ScreenRect BannerRect(const BannerView& banner, float frameWidth, float frameHeight);

// The parts of the full-screen advert on a frame.
struct AdvertLayout {
  ScreenRect card;
  ScreenRect title;
  ScreenRect text;
  ScreenRect reward;
  ScreenRect action;  // the advert's own button ("PLAY NOW")
  ScreenRect close;   // top-right corner of the card
};
AdvertLayout LayoutAdvert(float frameWidth, float frameHeight);

}  // namespace render
