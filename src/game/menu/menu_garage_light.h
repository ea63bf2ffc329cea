#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/light.h"
#include "engine/ui/image.h"

namespace game {

// The garage's light switch: off, dim, bright, saved as "TorchLight" and
// shown on the switch's lamp. One of the menu's panel controllers; the menu
// keeps these operation names too ("MainMenuManager.Controlling_Light").
class MenuGarageLight : public engine::Component {
  TR_COMPONENT(MenuGarageLight, engine::Component)
 public:
  engine::Ref<engine::Light> directionlight;
  engine::Ref<engine::Image> TorchLight;

  // The saved level onto the light and the lamp.
  void CheckGarageLights();
  // The switch's next state.
  void Controlling_Light();

 private:
  void SetLightLevel(float level);
};

}  // namespace game
