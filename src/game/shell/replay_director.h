#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "kits/vehicle/replay_recorder.h"

namespace game {

// What the replay's camera does.
enum class ReplayCamera { Chase, Trackside };

// The last 15 s again, driven through the same simulation: the player's car
// is put back in the state it had at the tape's first checkpoint and fed the
// recorded controls step by step; the other vehicles follow their recorded
// paths. Meanwhile the scene's own rules look away (the car's game scripts
// are off and it is no "Player"), and leaving puts every vehicle back as it
// was, with the panel REPLAY was pressed on.
class ReplayDirector : public engine::Component {
  TR_COMPONENT(ReplayDirector, engine::Component)
 public:
  static constexpr float kSlowMotion = 0.25f;
  // A jump is this many steps in the air (0.3 s), and slow motion lasts
  // until this many steps after landing.
  static constexpr int kJumpSteps = 15;
  static constexpr int kAfterLanding = 15;
  static constexpr int kSkipSteps = 250;

  std::string sceneName;  // for the saved replay
  // Store keys the scene needs to be built the same way again (its level,
  // the car), saved with the replay.
  std::vector<std::string> settingKeys;
  std::function<std::vector<std::pair<std::string, int>>()> extraSettings;

  std::function<engine::GameObject*()> findPlayer;
  std::function<std::vector<engine::GameObject*>()> findOthers;
  std::function<std::vector<engine::Rigidbody*>()> findBodies;
  // A mode's own parts of the car that shape how it drives (air control in
  // stunts), kept running while everything else of the mode looks away.
  std::function<bool(engine::Component&)> keepOnCar;
  // The scene the run was driven in, when the mode may have unloaded it by
  // the time of the panel (a stunt level after its finish): loaded again
  // for the replay and unloaded after.
  std::function<std::string()> worldScene;
  // Shown over a panel but no panel itself (a cheer): hidden while playing.
  std::vector<engine::Ref<engine::GameObject>> covers;
  // Panels that end a run (results, fail, pause): while one is up nothing
  // is recorded, and the first time one shows the run is saved.
  std::vector<engine::Ref<engine::GameObject>> panels;
  engine::Ref<engine::GameObject> camera;  // the replay's own, shown while playing
  engine::Ref<engine::GameObject> hud;
  engine::Ref<engine::Text> label;
  // Called when a replay started from a file ends.
  std::function<void()> onFileReplayEnd;

  // The REPLAY button.
  void Replay();
  // The HUD's buttons and keys.
  void NextCamera();
  void Skip();
  void Leave();

  bool Play(vehicle::ReplayTape tape);
  bool playing() const { return playing_; }
  ReplayCamera cameraMode() const { return cameraMode_; }
  bool slowMotion() const { return slow_; }
  // "CHASE", "TRACKSIDE" or "JUMP CAM".
  std::string CameraName() const;
  vehicle::ReplayRecorder* recorder() const { return recorder_.Get(); }
  const vehicle::ReplayTape& tape() const { return tape_; }
  // Where the replayed car was when the tape ran out (its last step done).
  const std::optional<vehicle::TrackPose>& replayEnd() const { return replayEnd_; }
  int step() const { return step_; }
  // Checkpoints where the replayed car had left the run's line and was put
  // back on it.
  int reanchors() const { return reanchors_; }
  // The jumps of the tape being played: first and last airborne step.
  const std::vector<std::pair<int, int>>& jumps() const { return jumps_; }

  // A replay asked for before its scene was loaded (from a file).
  static std::optional<vehicle::ReplayTape>& Pending();
  // Where the last replay played from a file ended (its scene is gone then).
  static std::optional<vehicle::TrackPose>& LastEnd();

  void Update() override;
  void LateUpdate() override;

 private:
  struct Held {
    engine::Ref<engine::GameObject> object;
    std::vector<std::pair<engine::Ref<engine::Component>, bool>> components;
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>> tags;
    engine::Ref<engine::Rigidbody> body;
    bool kinematic = false;
    bool canControl = true;
    bool active = true;
    engine::Rigidbody::State state;
    vehicle::TrackPose pose;
  };

  void Attach();
  void WatchPanels();
  bool PanelShown() const;
  void SaveRun();
  void PlayStep(vehicle::VehicleControls& c);
  void PoseOthers(int step, bool teleport);
  void Reanchor();
  // Puts the world's loose bodies back as they were at checkpoint k.
  void PlaceBodies(size_t k);
  void FindJumps();
  void PlaceCameraSpots();
  void ShowCamera();
  void HoldTimeScale();
  void Finish();
  Held Hold(engine::GameObject& o, bool keepDriving);
  void Release(Held& h);

  bool LoadWorld();
  engine::Ref<vehicle::ReplayRecorder> recorder_;
  std::optional<vehicle::ReplayTape> waiting_;  // for its world to load
  std::string loadedWorld_;
  engine::Ref<engine::GameObject> car_;
  bool panelWasShown_ = false;
  bool playing_ = false;
  bool fromFile_ = false;
  vehicle::ReplayTape tape_;
  int step_ = 0;
  int reanchors_ = 0;
  std::optional<vehicle::TrackPose> replayEnd_;
  std::function<void(vehicle::VehicleControls&)> carTap_;
  vehicle::VehicleSnapshot carAtPress_;
  Held carHeld_;
  std::vector<Held> othersHeld_;
  vehicle::ReplayTape::Bodies bodiesAtPress_;
  std::vector<std::pair<engine::Ref<engine::GameObject>, bool>> panelsShown_;
  float timeScale_ = 1;
  ReplayCamera cameraMode_ = ReplayCamera::Trackside;
  bool slow_ = false;
  std::vector<std::pair<int, int>> jumps_;
  std::vector<std::pair<int, engine::Vector3>> spots_;  // trackside: step passed, where
  engine::Vector3 chaseAt_{0, 0, 0};
  bool chaseSet_ = false;
};

}  // namespace game
