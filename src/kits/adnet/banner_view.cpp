/*
 * Holds one banner's loading, visibility and placement, and reports them to the network's records.
 * Loads go through the network's queue and come back to LoadFinished; showing, hiding and moving
 * take effect at once. After each change NoteState compares the banner with its record and logs a
 * switch between visible and hidden.
 */
#include "kits/adnet/banner_view.h"

#include "engine/core/log.h"
#include "kits/adnet/ad_network.h"

namespace adnet {

// Gives only the size and leaves x and y at 0 for Rect to fill in. A smart banner on a 1080 by
// 1920 screen is 1080 by 90; a height of exactly 720 gives 50, and exactly 400 gives 32.
ScreenRect BannerSize(AdSize size, int screenWidth, int screenHeight) {
  switch (size) {
    case AdSize::SmartBanner:
      // Full width; the height follows the screen's, as smart banners do.
      return {0, 0, screenWidth, screenHeight <= 400 ? 32 : (screenHeight <= 720 ? 50 : 90)};
    case AdSize::Banner:
      return {0, 0, 320, 50};
    case AdSize::MediumRectangle:
      return {0, 0, 300, 250};
  }
  return {};
}

BannerView::BannerView(AdNetwork& network, int id, std::string unitId, AdSize size,
                       AdPosition position)
    : network_(network), id_(id), unitId_(std::move(unitId)), size_(size), position_(position) {}

BannerView::~BannerView() {
  life_->alive = false;
}

void BannerView::LoadAd(const AdRequest& request) {
  if (destroyed()) return;
  network_.Record(AdKind::Banner, unitId_, request);
  // Judged now and answered after the latency; if the view is gone by then, the answer is dropped.
  std::optional<AdError> problem = network_.LoadProblem(AdKind::Banner, unitId_);
  network_.Post(network_.settings.loadLatency,
                [self = engine::Ref<BannerView>(*this), problem = problem.value_or(AdError{}),
                 filled = !problem.has_value()] {
                  if (self) self->LoadFinished(filled, problem);
                });
}

void BannerView::LoadFinished(bool filled, const AdError& error) {
  // A handler may destroy this view, so the reference is checked before the state is noted at the
  // end.
  engine::Ref<BannerView> self(*this);
  loaded_ = filled;
  if (!filled)
    engine::Log::Warningf("adnet: banner load failed for '{}': {}", unitId_, error.message);
  if (filled && onAdLoaded) onAdLoaded();
  if (!filled && onAdLoadFailed) onAdLoadFailed(error);
  if (self) NoteState();
}

void BannerView::Show() {
  if (destroyed()) return;
  shown_ = true;
  NoteState();
}

void BannerView::Hide() {
  if (destroyed()) return;
  shown_ = false;
  NoteState();
}

void BannerView::SetPosition(AdPosition position) {
  if (destroyed()) return;
  position_ = position;
  NoteState();
}

void BannerView::Destroy() {
  if (destroyed()) return;
  shown_ = false;
  // The hide must be noted before the view is marked dead, so the log shows the banner leaving the
  // screen. The object itself lasts until the network's sweep.
  NoteState();
  life_->alive = false;
  if (BannerRecord* r = network_.RecordOf(id_)) r->destroyed = true;
}

// The record keeps the last state seen outside the view's own callbacks, so a
// banner hidden while its load completes never counts as shown.
void BannerView::NoteState() {
  BannerRecord* r = network_.RecordOf(id_);
  if (!r) return;
  r->loaded = loaded_;
  r->position = position_;
  const bool nowVisible = visible();
  // Only a switch of visibility is logged: a second Show adds nothing, and a move while visible
  // updates the record's position without a new entry.
  if (nowVisible == r->visible) return;
  r->visible = nowVisible;
  network_.records_.bannerVisibility.push_back({id_, nowVisible, position_, network_.Now()});
}

ScreenRect BannerView::Rect(int screenWidth, int screenHeight) const {
  ScreenRect r = BannerSize(size_, screenWidth, screenHeight);
  // The free space beside and below the banner. For 320 by 50 on a 1080 by 1920 screen these are
  // 760 and 1870, so Bottom places it at x 380, y 1870. On a screen narrower than the banner the
  // value is negative, and a centred banner overhangs both sides.
  const int right = screenWidth - r.width;
  const int bottom = screenHeight - r.height;
  switch (position_) {
    case AdPosition::Top:
      r.x = right / 2;
      break;
    case AdPosition::Bottom:
      r.x = right / 2;
      r.y = bottom;
      break;
    case AdPosition::TopLeft:
      break;
    case AdPosition::TopRight:
      r.x = right;
      break;
    case AdPosition::BottomLeft:
      r.y = bottom;
      break;
    case AdPosition::BottomRight:
      r.x = right;
      r.y = bottom;
      break;
  }
  return r;
}

}  // namespace adnet
