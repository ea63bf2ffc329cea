#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "kits/slidepuzzle/puzzle_dialog.h"

namespace game {

// On the level's hint path (its segments) and on the hint button. A press
// spends a hint and reveals the path segment by segment; the next tap once
// it is all shown hides it. Without hints the press offers more instead.
class Hint : public engine::Component {
  TR_COMPONENT(Hint, engine::Component)
 public:
  static constexpr engine::Color kHintColor{1, 1, 1, 0.65f};
  // The scene's hint path: the Hint created last.
  static engine::Ref<Hint> instance;

  std::vector<engine::Ref<engine::Image>> hints;
  int numHints = 0;
  int counter = 1;
  float timeStep = 0.1f;
  float timer = 0;
  bool show = false;
  engine::Ref<slidepuzzle::PuzzleDialog> earnHintsDialog;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowHint();
  void StartReveal();
  void HideAll();
  bool fullyShown() const { return show && counter > numHints; }
};

}  // namespace game
