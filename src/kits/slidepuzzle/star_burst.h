#pragma once

#include "engine/core/engine.h"

namespace slidepuzzle {

// A burst of light behind a star as it fills: grows and fades, then hides.
class StarBurst : public engine::Component {
  TR_COMPONENT(StarBurst, engine::Component)
 public:
  float seconds = 0.45f;

  void Play();
  bool playing() const { return playing_; }
  void Update() override;

 private:
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace slidepuzzle
