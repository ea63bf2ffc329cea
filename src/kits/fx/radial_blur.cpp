/*
 * Enabling copies the strength into the camera and disabling writes zero, so a strength changed in
 * between shows after the next enable.
 */
#include "kits/fx/radial_blur.h"

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"

namespace fx {

TR_DEFINE_COMPONENT(RadialBlur) {}

void RadialBlur::OnEnable() {
  if (auto* cam = gameObject().GetComponent<engine::Camera>()) cam->radialBlurStrength = strength;
}

void RadialBlur::OnDisable() {
  if (auto* cam = gameObject().GetComponent<engine::Camera>()) cam->radialBlurStrength = 0;
}

}  // namespace fx
