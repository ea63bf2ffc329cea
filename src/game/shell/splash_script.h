#pragma once

#include "engine/core/engine.h"
#include "engine/ui/slider.h"

namespace game {

// A plain start-up sequence: wakes the advertising object, waits, and loads
// the main menu behind a loading bar; lowers the resolution on small devices.
class SplashScript : public engine::Component {
  TR_COMPONENT(SplashScript, engine::Component)
 public:
  static constexpr float kResolutionDivisor = 1.25f;
  static constexpr float kSplashSeconds = 5;

  // At or below this device memory (MB) the resolution is lowered; set by the scene.
  int lowMemoryMB = 0;
  int CurrentResW = 0;
  int CurrentResH = 0;
  engine::Ref<engine::GameObject> adsManager;
  engine::Ref<engine::Slider> LoadingBar;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  engine::Routine LoadNewScene();
  void MenuLoadCall();
  void Load();
};

}  // namespace game
