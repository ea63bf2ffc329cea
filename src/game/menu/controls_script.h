#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

// In levels: applies the saved steering scheme ("Controls") to the vehicle
// controls every frame, and lets the player change it.
class controls_script : public engine::Component {
  TR_COMPONENT(controls_script, engine::Component)
 public:
  std::string ButtonsSelected, ButtonsUnselected;
  std::string SteeringSelected, SteeringUnselected;
  std::string TiltSelected, TiltUnselected;
  std::string SoundOn, SoundOff;  // kept for the scene; not used
  engine::Ref<engine::Image> ButtonsControlIMG;
  engine::Ref<engine::Image> SteeringControlsIMG;
  engine::Ref<engine::Image> TiltControlsIMG;

  void Update() override;

  void SetButtonControls();
  void SetSteeringControls();
  void SettiltControls();
  void SetControls();

 private:
  void ShowSelected(int scheme);
};

}  // namespace game
