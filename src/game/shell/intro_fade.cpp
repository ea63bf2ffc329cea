/*
 * Raises a graphic's alpha linearly from 0 to 1, starting over at each enable; a duration of zero
 * completes it on the first update.
 */
#include "game/shell/intro_fade.h"

#include <algorithm>

namespace game {

TR_DEFINE_COMPONENT(IntroFade) {}

void IntroFade::OnEnable() {
  progress_ = 0;
  if (target) target->SetAlpha(0);
}

void IntroFade::Update() {
  progress_ = duration > 0 ? std::min(1.0f, progress_ + engine::Time::deltaTime() / duration) : 1;
  if (target) target->SetAlpha(progress_);
}

}  // namespace game
