#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/shell/ghost_file.h"
#include "kits/vehicle/controls_recorder.h"

namespace game {

// Races the player against their best run of the level: records the
// player's car from its first move, draws the saved best as a ghost car that
// is where that run was after as many steps, and saves this run in its place
// when it reaches the finish sooner. "GhostCar" 0 in the store hides it.
class GhostDriver : public engine::Component {
  TR_COMPONENT(GhostDriver, engine::Component)
 public:
  static constexpr char kSettingKey[] = "GhostCar";

  std::string mode;  // names the file with the level ("Hurdle3")
  int level = 0;
  int vehicle = 0;  // the car driven, saved with the run
  // The player's car in play, or null while there is none.
  std::function<engine::GameObject*()> findPlayer;
  // True once the run has reached the finish.
  std::function<bool()> finished;
  // A see-through car to show the ghost with; null for none.
  std::function<engine::GameObject*(int vehicle)> makeGhost;

  // The switch's label: "GHOST: ON" or "GHOST: OFF".
  engine::Ref<engine::Text> switchLabel;

  static bool Enabled();
  static void SetEnabled(bool on);
  void SetShown(bool on);
  // The switch on the pause panel.
  void ToggleShown();

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  const std::optional<GhostRun>& best() const { return best_; }
  engine::GameObject* ghost() const { return ghost_.Get(); }
  vehicle::ControlsRecorder* recorder() const { return recorder_.Get(); }
  // The run ended at the finish and became the level's ghost.
  bool savedThisRun() const { return saved_; }

 private:
  void Attach();
  void Finish();
  void PoseGhost();
  void ShowSwitch();

  std::optional<GhostRun> best_;
  engine::Ref<engine::GameObject> ghost_;
  engine::Ref<vehicle::ControlsRecorder> recorder_;
  bool done_ = false;
  bool saved_ = false;
};

}  // namespace game
