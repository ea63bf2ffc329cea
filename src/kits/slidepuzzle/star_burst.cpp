/*
 * Plays a short grow-and-fade on its own object, which Play switches on and Update switches off at
 * the end.
 */
#include "kits/slidepuzzle/star_burst.h"

#include "engine/ui/image.h"

namespace slidepuzzle {

TR_DEFINE_COMPONENT(StarBurst) {
  ops.Add("Play", &StarBurst::Play);
}

void StarBurst::Play() {
  elapsed_ = 0;
  playing_ = true;
  gameObject().SetActive(true);
}

void StarBurst::Update() {
  if (!playing_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  const float t = engine::Clamp01(elapsed_ / seconds);
  // Scale runs from 0.6 to 1.8; halfway it is 1.2 at half alpha.
  const float scale = 0.6f + 1.2f * t;
  transform().localScale = {scale, scale, 1};
  if (auto* image = GetComponent<engine::Image>()) image->SetAlpha(1 - t);
  if (t >= 1) {
    playing_ = false;
    gameObject().SetActive(false);
  }
}

}  // namespace slidepuzzle
