#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace render {

enum class BannerPosition {
  Top,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Center,
  Custom
};

// A rectangle in frame pixels from the top-left corner.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(float px, float py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
};

// A banner as the ads network places it: a size and an anchor in
// density-independent pixels (a phone in landscape is about 360 dp tall),
// or the network's own pixel rectangle when it works them out itself.
struct BannerView {
  std::string label = "Advertisement";
  int widthDp = 320;
  int heightDp = 50;
  BannerPosition position = BannerPosition::Bottom;
  int xDp = 0;  // Custom only: from the top-left corner
  int yDp = 0;
  std::optional<ScreenRect> pixels;
};

// The full-screen advert on show: a house advert for another mode of the
// game. The close button appears once closeCountdown reaches 0.
struct FullScreenAdvert {
  std::string title;
  std::string text;
  bool rewarded = false;
  std::string reward;  // what a rewarded advert grants, shown to the player
  float closeCountdown = 0;
  engine::Color color{0.12f, 0.35f, 0.75f, 1};
};

// What the advert overlay draws, as the ads network presents it. The ads kit
// implements this (through the app, which knows both sides); the overlay
// only reads it and reports the player's presses.
class AdOverlaySource {
 public:
  virtual ~AdOverlaySource() = default;
  virtual std::optional<FullScreenAdvert> Advert() const = 0;
  virtual std::vector<BannerView> Banners() const = 0;
  // The player pressed the close button of the advert on show.
  virtual void CloseAdvert() = 0;
  // The player pressed the advert itself or a banner.
  virtual void ClickAdvert() {}
  virtual void ClickBanner(size_t /*index*/) {}
};

}  // namespace render
