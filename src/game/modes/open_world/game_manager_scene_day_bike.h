#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

// The controller of the bike's free rides ("Scene Day Bike" in the city, and
// the "BikeFreeMode" park): riding without goals, pause, restart, a notice
// every 4 minutes of riding, and the way on to the city.
class GameManagerSceneDayBike : public engine::Component {
  TR_COMPONENT(GameManagerSceneDayBike, engine::Component)
 public:
  static engine::Ref<GameManagerSceneDayBike> instance;

  engine::Ref<engine::GameObject> loadingScreen, rateUs, ShowAdAfter3Sec;
  engine::Ref<engine::Slider> LoadingBar;
  // The ride's own line on the HUD: how long it has gone and how fast.
  engine::Ref<engine::Text> rideText;
  engine::Ref<engine::GameObject> rider;
  std::string rateUsLink;  // this game's store page
  bool IsAlreadyPaused = false;
  float timer = 0;
  int minutes = 0, seconds = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  float rideSeconds() const { return rideSeconds_; }
  void OnApplicationPause(bool paused) override;

  void PauseButton(engine::GameObject* panel);
  void ResumeButton(engine::GameObject* panel);
  void RestartLevel();
  void LoadScene(const std::string& SceneName);
  void rateUS();
  // The "MoveToCity" zone of the park: progress saved, then on to the city.
  void move_To_New_Scene();
  void HideNotice();

 private:
  float rideSeconds_ = 0;
  engine::Routine LoadCity();
};

}  // namespace game
