#pragma once

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "kits/slidepuzzle/star_burst.h"

namespace game {

// The completion dialog's stars: filled one by one, half a second apart,
// each with its own sound and burst.
class LevelCompletedDialog : public engine::Component {
  TR_COMPONENT(LevelCompletedDialog, engine::Component)
 public:
  std::string star, emptyStar;
  std::array<engine::Ref<engine::Image>, 3> stars;
  std::array<engine::Ref<slidepuzzle::StarBurst>, 3> particles;
  float timeStep = 0.5f;
  int numStars = 0;
  int counter = 0;
  bool timerEnabled = false;

  void Start() override;
  void Update() override;

  void ShowStars(int n);
  void Reset();

 private:
  void FindStars();
  void FillNext();
  float timer_ = 0;
};

}  // namespace game
