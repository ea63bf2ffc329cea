/*
 * Each update converts the smart banner's pixel height to canvas units and shortens the panel by
 * whatever exceeds designHeight.
 */
#include "content/main_menu/top_banner_inset.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "kits/adnet/banner_view.h"

namespace content::menu {

TR_DEFINE_COMPONENT(TopBannerInset) {}

void TopBannerInset::Update() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect || !canvas) return;
  const int w = engine::Screen::width(), h = engine::Screen::height();
  const float scale = canvas->ScaleFactorFor({static_cast<float>(w), static_cast<float>(h)});
  const float banner =
      static_cast<float>(adnet::BannerSize(adnet::AdSize::SmartBanner, w, h).height) / scale;
  const float extra = std::max(0.0f, banner - designHeight);
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, -extra};
  // With a centred pivot, an extra of 30 cuts the height by 30 and lowers the centre by 15, so the
  // bottom edge stays put.
  rect->anchoredPosition = {0, -extra / 2};
}

}  // namespace content::menu
