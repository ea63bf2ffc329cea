#pragma once

#include <memory>

#include "render/ads/ad_overlay_layout.h"
#include "render/ads/ad_overlay_source.h"

namespace render {

class Font;
class QuadBatch;

// Draws the advert overlay on top of the game: banners where the network put
// them and the full-screen advert with its close count. While a full-screen
// advert shows it takes every press, as on a phone.
class AdOverlayRenderer {
 public:
  void SetSource(std::shared_ptr<AdOverlaySource> source) { source_ = std::move(source); }
  const std::shared_ptr<AdOverlaySource>& source() const { return source_; }

  void Draw(QuadBatch& batch, const Font& font, float frameWidth, float frameHeight) const;
  // A press at a frame point (pixels from the top-left); true when the
  // overlay took it, so the game must not see it.
  bool Press(float x, float y, float frameWidth, float frameHeight);
  // True while a full-screen advert covers the game.
  bool Covering() const;

 private:
  std::shared_ptr<AdOverlaySource> source_;
};

}  // namespace render
