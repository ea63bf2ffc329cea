/*
 * Works out how much of a picture to draw and registers its setters as named operations.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

TR_DEFINE_COMPONENT(Image) {
  ops.Add("SetFillAmount", &Image::SetFillAmount);
  ops.Add("SetPicture", &Image::SetPicture);
}

float Image::FillFraction() const {
  if (type != ImageType::Filled) return 1;
  // The field is public and can be set without SetFillAmount, so it is checked again here; NaN
  // draws nothing.
  return std::isnan(fillAmount) ? 0 : Clamp01(fillAmount);
}

void Image::SetFillAmount(float amount) {
  if (std::isnan(amount)) {
    Log::Errorf("Image '{}': a fill amount that is not a number was refused", gameObject().name);
    return;
  }
  fillAmount = Clamp01(amount);
}

}  // namespace engine
