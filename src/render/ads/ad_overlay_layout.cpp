/*
 * Turns a banner's placement and the full-screen advert into rectangles in frame pixels, measured
 * from the top-left corner. Sizes in dp go through DpScale first, and banners and the card are
 * then held to the frame. The functions keep no state, so drawing and hit testing agree as long as
 * both pass the same frame size.
 */
#include "render/ads/ad_overlay_layout.h"

#include <algorithm>

namespace render {

float DpScale(float frameWidth, float frameHeight) {
  // The floor of one pixel keeps the scale above zero for an empty frame. A 1280x720 frame gives
  // 720 / 360 = 2 pixels per dp.
  return std::max(std::min(frameWidth, frameHeight), 1.0f) / 360.0f;
}

ScreenRect BannerRect(const BannerView& b, float fw, float fh) {
  if (b.pixels) return *b.pixels;
  const float k = DpScale(fw, fh);
  const float w = std::min(static_cast<float>(std::max(b.widthDp, 0)) * k, fw);
  const float h = std::min(static_cast<float>(std::max(b.heightDp, 0)) * k, fh);
  const float midX = (fw - w) * 0.5f;
  switch (b.position) {
    case BannerPosition::Top:
      return {midX, 0, w, h};
    case BannerPosition::Bottom:
      return {midX, fh - h, w, h};
    case BannerPosition::TopLeft:
      return {0, 0, w, h};
    case BannerPosition::TopRight:
      return {fw - w, 0, w, h};
    case BannerPosition::BottomLeft:
      return {0, fh - h, w, h};
    case BannerPosition::BottomRight:
      return {fw - w, fh - h, w, h};
    case BannerPosition::Center:
      return {midX, (fh - h) * 0.5f, w, h};
    case BannerPosition::Custom:
      // Because w and h were capped at the frame size, both upper bounds are at least zero, as
      // std::clamp requires.
      return {std::clamp(b.xDp * k, 0.0f, fw - w), std::clamp(b.yDp * k, 0.0f, fh - h), w, h};
  }
  // A value outside the enum lands at the bottom centre, like Bottom.
  return {midX, fh - h, w, h};
}

AdvertLayout LayoutAdvert(float fw, float fh) {
  AdvertLayout l;
  const float k = DpScale(fw, fh);
  const float w = std::min(fw * 0.86f, 560 * k);
  const float h = std::min(fh * 0.86f, 320 * k);
  l.card = {(fw - w) * 0.5f, (fh - h) * 0.5f, w, h};
  const float pad = 18 * k;
  l.close = {l.card.x + w - 40 * k, l.card.y + 8 * k, 32 * k, 32 * k};
  l.title = {l.card.x + pad, l.card.y + 40 * k, w - 2 * pad, 48 * k};
  l.text = {l.card.x + pad, l.title.y + l.title.height + 8 * k, w - 2 * pad, 36 * k};
  l.reward = {l.card.x + pad, l.text.y + l.text.height + 8 * k, w - 2 * pad, 30 * k};
  const float bw = std::min(w * 0.5f, 200 * k);
  l.action = {l.card.x + (w - bw) * 0.5f, l.card.y + h - 64 * k, bw, 46 * k};
  return l;
}

}  // namespace render
