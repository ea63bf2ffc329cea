#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
}

namespace content::menu {

// Keeps a full-screen panel's top edge below the top banner: the panels are
// laid out for a banner `designHeight` canvas units tall, and on screens where
// the banner is taller (portrait phones) the panel gives up the difference.
class TopBannerInset : public engine::Component {
  TR_COMPONENT(TopBannerInset, engine::Component)
 public:
  engine::Ref<engine::Canvas> canvas;
  float designHeight = 50;

  void Update() override;
  void Start() override { Update(); }
};

}  // namespace content::menu
