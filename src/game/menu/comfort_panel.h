#pragma once

#include "engine/core/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

// The menu's comfort panel: switches for camera shake, radial blur, reduced
// flashes and colour-blind markers, sliders for the field of view and the
// camera distance, the text size, the graphics quality, the render scale and
// when the touch driving buttons show. Each change applies at once and is saved.
class ComfortPanel : public engine::Component {
  TR_COMPONENT(ComfortPanel, engine::Component)
 public:
  engine::Ref<engine::Text> CameraShakeState;
  engine::Ref<engine::Text> RadialBlurState;
  engine::Ref<engine::Text> ReducedFlashesState;
  engine::Ref<engine::Text> ColourBlindMarkersState;
  engine::Ref<engine::Text> TextSizeState;
  engine::Ref<engine::Text> FieldOfViewValue;
  engine::Ref<engine::Text> CameraDistanceValue;
  engine::Ref<engine::Slider> FieldOfViewSlider;
  engine::Ref<engine::Slider> CameraDistanceSlider;
  engine::Ref<engine::Text> GraphicsQualityState;
  engine::Ref<engine::Text> RenderScaleValue;
  engine::Ref<engine::Slider> RenderScaleSlider;
  engine::Ref<engine::Text> TouchButtonsState;

  void Awake() override;

  void ToggleCameraShake();
  void ToggleRadialBlur();
  void ToggleReducedFlashes();
  void ToggleColourBlindMarkers();
  void NextTextSize();
  void SetFieldOfView(float degrees);
  void SetCameraDistance(float scale);
  // LOW, MEDIUM, HIGH, LOW...: how the window draws, never how the game plays.
  void NextGraphicsQuality();
  void SetRenderScale(float percent);
  // AUTO, ON, OFF, AUTO...: AUTO shows them while the pointer or a finger drives.
  void NextTouchButtons();
  // Shows the settings as they stand.
  void Refresh();

 private:
  void Changed();
};

}  // namespace game
