#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

// In levels: applies the saved steering scheme ("Controls") to the vehicle
// controls every frame, and lets the player change it. The one place the
// scheme is saved and turned into the vehicle's control mode: the modes'
// pause buttons come here through PauseController.
class controls_script : public engine::Component {
  TR_COMPONENT(controls_script, engine::Component)
 public:
  // "Controls": 0 touch buttons, 1 steering wheel, 2 tilt.
  static constexpr int kButtons = 0;
  static constexpr int kSteering = 1;
  static constexpr int kTilt = 2;

  // Saves `scheme` (anything unknown is touch buttons), applies it and
  // returns what was saved.
  static int Choose(int scheme);
  // Applies the saved scheme without saving; returns it.
  static int ApplySaved();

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
