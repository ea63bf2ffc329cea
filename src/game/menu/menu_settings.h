#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

// The SETTINGS panel: the on-screen control scheme, the menu's sound switch
// and volume sliders, and the graphics quality. One of the menu's panel
// controllers; the menu keeps these operation names too
// ("MainMenuManager.SetSteeringControls").
class MenuSettings : public engine::Component {
  TR_COMPONENT(MenuSettings, engine::Component)
 public:
  engine::Ref<engine::Image> ButtonsControlIMG;
  engine::Ref<engine::Image> SteeringControlsIMG;
  engine::Ref<engine::Image> TiltControlsIMG;
  std::string ButtonsSelected, ButtonsUnselected;
  std::string SteeringSelected, SteeringUnselected;
  std::string TiltSelected, TiltUnselected;
  engine::Ref<engine::GameObject> arrowtick;
  engine::Ref<engine::GameObject> steeringTick;
  engine::Ref<engine::GameObject> tiltTick;
  engine::Ref<engine::Image> soundIMG;
  std::string SoundOn, SoundOff;
  bool CheckSound = false;
  engine::Ref<engine::Slider> sound;
  engine::Ref<engine::Slider> music;
  engine::Ref<engine::Text> quailtyText;
  int qualityIndex = 0;

  void SetButtonControls();
  void SetSteeringControls();
  void SettiltControls();
  void ControlSound();
  void Musicvalue(float value);
  void SoundValue(float value);
  void NextQuaity();
  void PrevQuality();
  void SetQuailtySettins(int i);

  // As the menu starts: the saved scheme's icons, the saved sound switch and
  // volumes, and the device's quality.
  void ApplyControlIcons();
  void ApplySoundSwitch();
  void ApplySavedVolume();
  static void ApplyDefaultQuality();

 private:
  void ShowControlTick(int scheme);
  // The menu's own music and button sounds, beside this controller.
  void SetSoundVolumes(float musicVolume, float buttonVolume);
};

}  // namespace game
