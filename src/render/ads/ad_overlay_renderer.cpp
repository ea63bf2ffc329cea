/*
 * Paints the banners and the full-screen advert into a quad batch and routes presses on them back
 * to their source. Draw and Press both ask the source for its current state and compute the same
 * layout from it, so a press lands on what was drawn if the frame size is the same. Without a
 * source nothing is drawn and no press is taken.
 */
#include "render/ads/ad_overlay_renderer.h"

#include <cmath>
#include <string>

#include "engine/graphics/colors.h"
#include "render/ui/font.h"
#include "render/ui/quad_batch.h"

namespace render {

using engine::Color;

bool AdOverlayRenderer::Covering() const {
  return source_ && source_->Advert().has_value();
}

void AdOverlayRenderer::Draw(QuadBatch& batch, const Font& font, float fw, float fh) const {
  if (!source_) return;
  const float k = DpScale(fw, fh);
  const auto banners = source_->Banners();
  // Banners are painted in list order, so a later one covers an earlier one where they overlap.
  for (const BannerView& b : banners) {
    const ScreenRect r = BannerRect(b, fw, fh);
    batch.Rect(r.x, r.y, r.width, r.height, {0.97f, 0.97f, 0.94f, 1});
    batch.Frame(r.x, r.y, r.width, r.height, std::max(1.0f, k), {0.55f, 0.55f, 0.5f, 1});
    batch.Rect(r.x + 2 * k, r.y + 2 * k, 18 * k, 12 * k, {0.95f, 0.75f, 0.1f, 1});
    batch.Text(font, "Ad", 9 * k, r.x + 2 * k, r.y + 2 * k, 18 * k, 12 * k, TextAlign::Center,
               engine::kBlack);
    // The label shrinks to fit beside the "Ad" tag.
    const float room = std::max(r.width - 48 * k, 1.0f);
    float size = std::min(r.height * 0.42f, 18 * k);
    // The label is measured once and scaled by the ratio, taking width to grow in step with size:
    // 400 pixels wide at size 20 with room for 300 becomes size 15.
    if (const float w = font.Measure(b.label, size); w > room) size *= room / w;
    batch.Text(font, b.label, size, r.x + 22 * k, r.y, r.width - 26 * k, r.height,
               TextAlign::Center, {0.1f, 0.1f, 0.15f, 1});
  }
  const auto advert = source_->Advert();
  if (!advert) return;
  // The dimming covers the banners too, since they are already in the batch.
  batch.Rect(0, 0, fw, fh, {0, 0, 0, 0.78f});
  const AdvertLayout l = LayoutAdvert(fw, fh);
  batch.Rect(l.card.x, l.card.y, l.card.width, l.card.height, advert->color);
  batch.Frame(l.card.x, l.card.y, l.card.width, l.card.height, 3 * k, engine::kWhite);
  batch.Text(font, advert->title, 30 * k, l.title.x, l.title.y, l.title.width, l.title.height,
             TextAlign::Center, engine::kWhite);
  batch.Text(font, advert->text, 16 * k, l.text.x, l.text.y, l.text.width, l.text.height,
             TextAlign::Center, {0.92f, 0.95f, 1, 1});
  if (advert->rewarded) {
    const std::string line =
        advert->reward.empty() ? "Watch to the end for your reward" : "Reward: " + advert->reward;
    batch.Text(font, line, 16 * k, l.reward.x, l.reward.y, l.reward.width, l.reward.height,
               TextAlign::Center, {1, 0.85f, 0.2f, 1});
  }
  batch.Rect(l.action.x, l.action.y, l.action.width, l.action.height, {0.2f, 0.75f, 0.3f, 1});
  batch.Text(font, "PLAY NOW", 18 * k, l.action.x, l.action.y, l.action.width, l.action.height,
             TextAlign::Center, engine::kWhite);
  const ScreenRect& c = l.close;
  batch.Rect(c.x, c.y, c.width, c.height, {0, 0, 0, 0.55f});
  // Rounding up shows 3 for 2.3 seconds left, so the X appears just when Press starts to accept
  // the close button.
  const std::string mark = advert->closeCountdown > 0
                               ? std::to_string(static_cast<int>(std::ceil(advert->closeCountdown)))
                               : "X";
  batch.Text(font, mark, 18 * k, c.x, c.y, c.width, c.height, TextAlign::Center, engine::kWhite);
}

bool AdOverlayRenderer::Press(float x, float y, float fw, float fh) {
  if (!source_) return false;
  if (const auto advert = source_->Advert()) {
    const AdvertLayout l = LayoutAdvert(fw, fh);
    // A press on the button during the countdown does nothing, but is still taken, as is one
    // anywhere outside the card.
    if (l.close.Contains(x, y)) {
      if (advert->closeCountdown <= 0) source_->CloseAdvert();
    } else if (l.action.Contains(x, y)) {
      source_->ClickAdvert();
    }
    return true;
  }
  const auto banners = source_->Banners();
  // Going backwards finds the banner painted last, the one on top. The test compares before it
  // decrements, so the unsigned index does not wrap inside the loop and an empty list is skipped.
  for (size_t i = banners.size(); i-- > 0;)
    if (BannerRect(banners[i], fw, fh).Contains(x, y)) {
      source_->ClickBanner(i);
      return true;
    }
  return false;
}

}  // namespace render
