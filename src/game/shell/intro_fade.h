#pragma once

#include "engine/core/engine.h"
#include "engine/ui/graphic.h"

namespace game {

// The consent screen's intro animation: fades its picture in once enabled.
class IntroFade : public engine::Component {
  TR_COMPONENT(IntroFade, engine::Component)
 public:
  engine::Ref<engine::Graphic> target;
  float duration = 1;

  void OnEnable() override;
  void Update() override;

  float progress() const { return progress_; }

 private:
  float progress_ = 0;
};

}  // namespace game
