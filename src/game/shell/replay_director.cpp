/*
 * Replays a run by driving the real car again with its recorded controls. While idle, Update
 * attaches a recorder to the player's car and saves the tape to a file when a result panel
 * appears. Replay, or a tape left in Pending(), leads to Play, which notes the present state,
 * takes over the objects and hooks PlayStep into the car's controls. Checkpoints correct any drift
 * on the way. Leave undoes what Play changed, so whatever Play newly alters needs its counterpart
 * there.
 */
#include "game/shell/replay_director.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/store/player_prefs.h"
#include "game/shell/replay_file.h"
#include "kits/fx/particle_emitter.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_sound.h"
#include "kits/vehicle/wheel_collider.h"

namespace game {

TR_DEFINE_COMPONENT(ReplayDirector) {
  ops.Add("Replay", &ReplayDirector::Replay);
  ops.Add("NextCamera", &ReplayDirector::NextCamera);
  ops.Add("Skip", &ReplayDirector::Skip);
  ops.Add("Leave", &ReplayDirector::Leave);
}

namespace {

constexpr engine::KeyCode kSkipKey = engine::KeyCode::N;

vehicle::CarController* CarOf(engine::GameObject* o) {
  return o ? o->GetComponent<vehicle::CarController>() : nullptr;
}

// What a replay keeps running on a vehicle: its body, shape and looks, and
// on the replayed car what drives it. Everything else (the mode's scripts,
// the driver's input, the AI) would act on the replay as on a real run.
bool KeptInReplay(engine::Component& c, bool driving) {
  if (dynamic_cast<engine::Rigidbody*>(&c) || dynamic_cast<engine::Collider*>(&c) ||
      dynamic_cast<engine::MeshRenderer*>(&c) || dynamic_cast<engine::AudioSource*>(&c) ||
      dynamic_cast<fx::ParticleEmitter*>(&c))
    return true;
  return driving &&
         (dynamic_cast<vehicle::CarController*>(&c) || dynamic_cast<vehicle::WheelCollider*>(&c) ||
          dynamic_cast<vehicle::CarSound*>(&c));
}

void TagsUnder(engine::GameObject& o,
               std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>>& out) {
  // Zones tell the player's car by its tag; a replayed car must pass unseen.
  if (o.tag == "Player") {
    // The old tag is noted before it is overwritten; Release puts it back from this list.
    out.emplace_back(engine::Ref<engine::GameObject>(o), o.tag);
    o.tag = "Untagged";
  }
  for (const auto& child : o.Children()) TagsUnder(*child, out);
}

engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0;
  const float n = glm::length(v);
  // A vector with almost no horizontal part becomes +Z, so callers get a unit length and never
  // divide by zero.
  return n > 1e-4f ? v / n : engine::Vector3{0, 0, 1};
}

}  // namespace

// One slot shared by all directors; Update takes the tape out once it has a car to drive it.
std::optional<vehicle::ReplayTape>& ReplayDirector::Pending() {
  static std::optional<vehicle::ReplayTape> pending;
  return pending;
}

// Finish writes the car's final pose here for a tape that came through Pending().
std::optional<vehicle::TrackPose>& ReplayDirector::LastEnd() {
  static std::optional<vehicle::TrackPose> end;
  return end;
}

std::string ReplayDirector::CameraName() const {
  if (slow_) return "JUMP CAM";
  return cameraMode_ == ReplayCamera::Chase ? "CHASE" : "TRACKSIDE";
}

void ReplayDirector::Update() {
  // Three states are tested in order: a tape waiting for its world to load, a running replay, and
  // idle.
  if (waiting_ && !playing_) {
    engine::Scene* world = engine::Engine::Current().Scenes().GetSceneByName(loadedWorld_);
    if (!world) return;
    vehicle::ReplayTape tape = std::move(*waiting_);
    // Emptied before Play, so a tape that Play refuses is not tried again on the next frame.
    waiting_.reset();
    Play(std::move(tape));
    return;
  }
  if (playing_) {
    // PlayStep notes the end from inside the car's control hook. Finishing here instead keeps
    // Leave from replacing that hook while it is running.
    if (replayEnd_) {
      Finish();
      return;
    }
    if (engine::Input::GetKeyDown(kSkipKey)) Skip();
    bool slow = false;
    // Slow motion covers each jump and a further kAfterLanding steps, so the landing is seen
    // slowly as well.
    for (const auto& [first, last] : jumps_)
      slow = slow || (step_ >= first && step_ <= last + kAfterLanding);
    slow_ = slow;
    HoldTimeScale();
    // A mode may show its cheer again meanwhile; the replay keeps it away.
    for (const auto& p : covers)
      if (p && p->activeSelf()) p->SetActive(false);
    if (label)
      label->SetText(fmt::format("REPLAY   {}{}   {:.1f} / {:.1f} s", CameraName(),
                                 slow_ ? "  0.25x" : "", step_ * vehicle::ControlsTrack::kStep,
                                 tape_.seconds()));
    return;
  }
  Attach();
  WatchPanels();
  if (Pending() && car_) {
    vehicle::ReplayTape tape = std::move(*Pending());
    Pending().reset();
    fromFile_ = true;
    // When Play refuses the tape, Finish will not run for it, so the end is reported at once.
    if (!Play(std::move(tape)) && onFileReplayEnd) onFileReplayEnd();
  }
}

void ReplayDirector::LateUpdate() {
  if (!playing_) return;
  // Repeated here because another script may have set the time scale since Update.
  HoldTimeScale();
  ShowCamera();
}

// A result panel keeps its scene frozen, frame after frame; the replay runs
// on its own clock meanwhile.
void ReplayDirector::HoldTimeScale() {
  const float want = slow_ ? kSlowMotion : 1.0f;
  if (engine::Time::timeScale() != want) engine::Time::SetTimeScale(want);
}

void ReplayDirector::Attach() {
  engine::GameObject* player = findPlayer ? findPlayer() : nullptr;
  // The work is done again only when the player's object changes or the recorder is gone.
  if (player == car_.Get() && recorder_) return;
  vehicle::CarController* car = CarOf(player);
  if (!car) return;
  car_ = engine::Ref<engine::GameObject>(*player);
  auto& recorder = vehicle::ReplayRecorder::RecordCar(*car);
  recorder.findOthers = findOthers;
  recorder.findBodies = findBodies;
  recorder_ = engine::Ref<vehicle::ReplayRecorder>(recorder);
}

bool ReplayDirector::PanelShown() const {
  return std::any_of(panels.begin(), panels.end(),
                     [](const auto& p) { return p && p->activeInHierarchy(); });
}

void ReplayDirector::WatchPanels() {
  const bool shown = PanelShown();
  // Acts on the change and not on the state, so each appearance saves one file. Update returns
  // before this during a replay, so the panels that Play hides and Leave shows again do not look
  // like a new result.
  if (shown && !panelWasShown_ && recorder_) {
    recorder_->SetRecording(false);
    SaveRun();
  }
  if (!shown && panelWasShown_ && recorder_) recorder_->SetRecording(true);
  panelWasShown_ = shown;
}

void ReplayDirector::SaveRun() {
  ReplayFile file;
  file.scene = sceneName;
  for (const std::string& key : settingKeys)
    if (engine::PlayerPrefs::HasKey(key))
      file.settings.emplace_back(key, engine::PlayerPrefs::GetInt(key, 0));
  if (extraSettings)
    for (auto& s : extraSettings()) file.settings.push_back(std::move(s));
  file.tape = recorder_->Tape();
  // An empty tape leaves the earlier replay file as it is.
  if (file.tape.empty()) return;
  const auto path = LastReplayPath();
  if (!path.empty()) SaveReplay(path, file);
}

void ReplayDirector::Replay() {
  if (playing_ || !recorder_) {
    engine::Log::Warningf("Replay: nothing recorded to show");
    return;
  }
  if (LoadWorld()) {
    // The tape waits here until Update sees the loaded scene; playing at once would drive the car
    // without its world.
    waiting_ = recorder_->Tape();
    return;
  }
  Play(recorder_->Tape());
}

// True when the run's world is gone and is on its way back.
bool ReplayDirector::LoadWorld() {
  const std::string name = worldScene ? worldScene() : std::string();
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  // False also covers a mode that names no world and a world still loaded; Replay then plays
  // straight away.
  if (name.empty() || scenes.GetSceneByName(name)) return false;
  if (!scenes.LoadScene(name, engine::LoadSceneMode::Additive)) return false;
  // Set only for a world loaded here, which is how Leave knows to unload it and to spare one that
  // was already there.
  loadedWorld_ = name;
  return true;
}

bool ReplayDirector::Play(vehicle::ReplayTape tape) {
  vehicle::CarController* car = CarOf(car_.Get());
  // Refusals come before anything is changed, so a false return leaves the scene as it was.
  if (playing_ || tape.empty() || !car) {
    engine::Log::Warningf("Replay: {}", playing_ ? "already playing"
                                        : !car   ? "no car to drive it"
                                                 : "the tape is empty");
    return false;
  }
  tape_ = std::move(tape);
  if (recorder_) recorder_->SetRecording(false);
  timeScale_ = engine::Time::timeScale();
  // Taken before Hold, which may activate the car, change its components and give it control.
  carAtPress_ = vehicle::TakeSnapshot(*car);
  carTap_ = car->controlsTap;
  carHeld_ = Hold(*car_, true);
  // Vehicles from a file are the scene's own, met in the same order.
  const std::vector<engine::GameObject*> found =
      findOthers ? findOthers() : std::vector<engine::GameObject*>{};
  for (size_t i = 0; i < tape_.others.size(); ++i) {
    vehicle::ReplayOther& o = tape_.others[i];
    // Vehicles without an object are matched by position in the list: the third on the tape takes
    // the third found. One with no match stays empty and is passed over when posing.
    if (!o.object && i < found.size() && found[i])
      o.object = engine::Ref<engine::GameObject>(*found[i]);
    if (o.object) othersHeld_.push_back(Hold(*o.object, false));
  }
  panelsShown_.clear();
  for (const auto& p : covers)
    if (p && p->activeSelf()) {
      // Only covers and panels that are on get listed, so Leave does not open one that was closed.
      panelsShown_.emplace_back(p, true);
      p->SetActive(false);
    }
  for (const auto& p : panels)
    if (p && p->activeSelf()) {
      panelsShown_.emplace_back(p, true);
      p->SetActive(false);
    }
  step_ = 0;
  reanchors_ = 0;
  replayEnd_.reset();
  bodiesAtPress_.clear();
  if (!tape_.bodies.empty())
    for (const auto& [body, state] : tape_.bodies.front())
      if (body) bodiesAtPress_.emplace_back(body, body->SaveState());
  vehicle::RestoreSnapshot(*car, tape_.checkpoints.front());
  PlaceBodies(0);
  PoseOthers(0, true);
  // The hook sits on the car, so it checks a reference to this director on each call instead of
  // relying on a bare pointer.
  car->controlsTap = [ref = engine::Ref<ReplayDirector>(*this)](vehicle::VehicleControls& c) {
    if (ref) ref->PlayStep(c);
  };
  FindJumps();
  PlaceCameraSpots();
  // Makes the chase camera start in its place instead of gliding in from an earlier one.
  chaseSet_ = false;
  slow_ = false;
  if (camera) camera->SetActive(true);
  if (hud) hud->SetActive(true);
  engine::Time::SetTimeScale(1);
  playing_ = true;
  engine::Log::Infof("Replay: {:.1f} s from a checkpoint, {} other vehicles", tape_.seconds(),
                     othersHeld_.size());
  return true;
}

// Runs once per call of the car's control hook and uses up one tape step each time, replacing
// whatever controls came in.
void ReplayDirector::PlayStep(vehicle::VehicleControls& c) {
  if (step_ >= static_cast<int>(tape_.steps.size())) {
    // The pose is taken on the first call past the end; later calls only repeat the fixed controls
    // until Update finishes the replay.
    if (!replayEnd_ && car_)
      replayEnd_ = vehicle::TrackPose{car_->transform.Position(), car_->transform.Rotation()};
    c = {0, 1, 0, 0, 0};
    return;
  }
  // A checkpoint holds the state before its step's controls act, so any correction must come ahead
  // of them.
  Reanchor();
  const vehicle::ReplayStep& now = tape_.steps[static_cast<size_t>(step_)];
  c = now.controls;
  if (auto* car = CarOf(car_.Get())) car->canControl = now.canControl;
  ++step_;
  // The counter has already moved on, so the others are sent to where they stood at the end of
  // this step.
  PoseOthers(step_, false);
}

// What the replay cannot drive again (a mode's zone pushing the car, a prop
// that has moved since) may take it off the run's line; each checkpoint puts
// it back where the run was. A clean replay never needs it.
void ReplayDirector::Reanchor() {
  const int every = vehicle::ReplayTape::kCheckpointSteps;
  const auto k = static_cast<size_t>(step_ / every);
  vehicle::CarController* car = CarOf(car_.Get());
  // Only exact multiples of the interval have a checkpoint; step 0 is left out because Play has
  // already placed the car.
  if (step_ == 0 || step_ % every != 0 || k >= tape_.checkpoints.size() || !car) return;
  const vehicle::VehicleSnapshot& want = tape_.checkpoints[k];
  // Loose objects are corrected even when the car itself is exactly on its line.
  PlaceBodies(k);
  // The comparison is exact, so a car that matches is not touched and reanchors_ counts real
  // corrections only.
  if (vehicle::TakeSnapshot(*car).ToFloats() == want.ToFloats()) return;
  vehicle::RestoreSnapshot(*car, want);
  ++reanchors_;
}

void ReplayDirector::PlaceBodies(size_t k) {
  if (k >= tape_.bodies.size()) return;
  for (const auto& [body, state] : tape_.bodies[k])
    if (body && body->enabled() && !(body->SaveState() == state)) body->RestoreState(state);
}

void ReplayDirector::PoseOthers(int step, bool teleport) {
  for (const vehicle::ReplayOther& o : tape_.others) {
    if (!o.object) continue;
    // A vehicle's poses begin at its own first step: with first 100, step 130 reads pose 30.
    // Before or after its track it stays where it is.
    const int i = step - o.first;
    if (i < 0 || i >= static_cast<int>(o.poses.size())) continue;
    const vehicle::TrackPose& pose = o.poses[static_cast<size_t>(i)];
    // In normal play the physics carries the body to the pose; a teleport sets the transform
    // directly, for starts and skips.
    if (auto* body = o.object->GetComponent<engine::Rigidbody>(); body && !teleport) {
      body->MovePosition(pose.position);
      body->MoveRotation(pose.rotation);
    } else {
      o.object->transform.SetPosition(pose.position);
      o.object->transform.SetRotation(pose.rotation);
    }
  }
}

void ReplayDirector::Skip() {
  vehicle::CarController* car = CarOf(car_.Get());
  if (!playing_ || !car) return;
  const int n = vehicle::ReplayTape::kCheckpointSteps;
  // Rounds up to the next checkpoint, so a skip is never shorter than kSkipSteps. If n were 50 and
  // the skip 100, step 120 would give (220 + 49) / 50 = 5 and go on from step 250.
  const size_t k = static_cast<size_t>((step_ + kSkipSteps + n - 1) / n);
  if (k >= tape_.checkpoints.size()) {
    Leave();
    return;
  }
  // A checkpoint is where this very replay would have been: nothing jumps.
  vehicle::RestoreSnapshot(*car, tape_.checkpoints[k]);
  PlaceBodies(k);
  // The step must match the restored checkpoint, or the controls that follow would belong to
  // another moment.
  step_ = static_cast<int>(k) * n;
  PoseOthers(step_, true);
  // The car has moved at once, so the chase camera must be placed afresh too.
  chaseSet_ = false;
}

void ReplayDirector::NextCamera() {
  cameraMode_ = cameraMode_ == ReplayCamera::Chase ? ReplayCamera::Trackside : ReplayCamera::Chase;
  chaseSet_ = false;
}

void ReplayDirector::Finish() {
  // Leaves first, so the callback below finds the scene restored; replayEnd_ is still set
  // afterwards.
  Leave();
  if (!fromFile_) return;
  LastEnd() = replayEnd_;
  if (replayEnd_)
    engine::Log::Infof("Replay: ended at {:.3f} {:.3f} {:.3f}", replayEnd_->position.x,
                       replayEnd_->position.y, replayEnd_->position.z);
  if (onFileReplayEnd) onFileReplayEnd();
}

void ReplayDirector::Leave() {
  if (!playing_) return;
  // Cleared first, which makes a second call return without restoring anything twice.
  playing_ = false;
  if (vehicle::CarController* car = CarOf(car_.Get())) {
    car->controlsTap = carTap_;
    // Done while the car is still held; Release may then disable its components or deactivate it.
    vehicle::RestoreSnapshot(*car, carAtPress_);
  }
  Release(carHeld_);
  for (Held& h : othersHeld_) Release(h);
  for (auto& [body, state] : bodiesAtPress_)
    if (body) body->RestoreState(state);
  bodiesAtPress_.clear();
  othersHeld_.clear();
  for (auto& [panel, shown] : panelsShown_)
    if (panel) panel->SetActive(shown);
  if (!loadedWorld_.empty()) {
    engine::Engine::Current().Scenes().UnloadSceneAsync(loadedWorld_);
    loadedWorld_.clear();
  }
  if (camera) camera->SetActive(false);
  if (hud) hud->SetActive(false);
  // Returns to the scale found at the start, which is 0 when a result panel had frozen the scene.
  engine::Time::SetTimeScale(timeScale_);
  slow_ = false;
}

// Notes and changes an object's components, tags, activity and body for the replay. Release needs
// the returned record to undo this, so each Hold is paired with one Release.
ReplayDirector::Held ReplayDirector::Hold(engine::GameObject& o, bool keepDriving) {
  Held h;
  h.object = engine::Ref<engine::GameObject>(o);
  for (auto* c : o.GetComponentsInChildren<engine::Component>(true)) {
    // The director may sit on or below the held object and must not switch itself off.
    if (c == this) continue;
    // A finished run may have switched the car's drive off; a replay needs it.
    const bool keep = KeptInReplay(*c, keepDriving) || (keepDriving && keepOnCar && keepOnCar(*c));
    // Only components that really change are listed, so Release leaves the rest alone.
    if (keep == c->enabled()) continue;
    h.components.emplace_back(engine::Ref<engine::Component>(*c), c->enabled());
    c->SetEnabled(keep);
  }
  if (auto* car = keepDriving ? o.GetComponent<vehicle::CarController>() : nullptr) {
    h.canControl = car->canControl;
    car->canControl = true;
  }
  // A finish may put the car away for its own show; it drives again here.
  h.active = o.activeSelf();
  if (keepDriving && !h.active) {
    o.SetActive(true);
    engine::PhysicsWorld::Current().Flush();
  }
  TagsUnder(o, h.tags);
  h.pose = {o.transform.Position(), o.transform.Rotation()};
  if (auto* body = o.GetComponent<engine::Rigidbody>()) {
    h.body = engine::Ref<engine::Rigidbody>(*body);
    h.kinematic = body->isKinematic();
    h.state = body->SaveState();
    // The driven car stays under physics, while the other vehicles become kinematic and follow
    // their poses. The old flag and state are saved just above, before this changes them.
    body->SetIsKinematic(!keepDriving);
  }
  return h;
}

void ReplayDirector::Release(Held& h) {
  // An object destroyed during the replay has nothing left to restore.
  if (!h.object) return;
  h.object->transform.SetPosition(h.pose.position);
  h.object->transform.SetRotation(h.pose.rotation);
  if (h.body) {
    h.body->SetIsKinematic(h.kinematic);
    h.body->RestoreState(h.state);
  }
  for (auto& [c, on] : h.components)
    if (c) c->SetEnabled(on);
  if (h.object->activeSelf() != h.active) h.object->SetActive(h.active);
  for (auto& [o, tag] : h.tags)
    if (o) o->tag = tag;
  if (auto* car = h.object->GetComponent<vehicle::CarController>()) car->canControl = h.canControl;
  // An emptied record has no object, so releasing it again does nothing.
  h = {};
}

void ReplayDirector::FindJumps() {
  jumps_.clear();
  int start = -1;
  const int n = static_cast<int>(tape_.steps.size());
  // Runs one past the last step, where air is false, so a jump still in flight at the end is
  // closed too.
  for (int i = 0; i <= n; ++i) {
    const bool air = i < n && tape_.steps[static_cast<size_t>(i)].groundedWheels == 0;
    if (air && start < 0) start = i;
    if (!air && start >= 0) {
      // With steps 10 to 39 airborne, i is 40 here: the length is 30 and the pair stored is 10 and
      // 39, both inclusive. Hops shorter than kJumpSteps are dropped.
      if (i - start >= kJumpSteps) jumps_.emplace_back(start, i - 1);
      start = -1;
    }
  }
}

void ReplayDirector::PlaceCameraSpots() {
  spots_.clear();
  constexpr float kApart = 45;  // metres of road between two trackside cameras
  // Starting at 27 m puts the first camera after 18 m of road; the later ones come about 45 m
  // apart.
  float run = kApart * 0.6f;
  float side = 1;
  for (size_t i = 1; i < tape_.steps.size(); ++i) {
    const vehicle::TrackPose& a = tape_.steps[i - 1].pose;
    const vehicle::TrackPose& b = tape_.steps[i].pose;
    run += glm::length(b.position - a.position);
    if (run < kApart) continue;
    run = 0;
    // Up crossed with the flattened heading points to the car's right, level even on a slope.
    const engine::Vector3 right = glm::normalize(
        glm::cross(engine::Vector3{0, 1, 0}, Flat(b.rotation * engine::Vector3{0, 0, 1})));
    // Each spot keeps the step at which the car passes it, which ShowCamera uses to choose.
    // Cameras stand 9 m to alternate sides and 3 m up.
    spots_.emplace_back(static_cast<int>(i),
                        b.position + right * (9.0f * side) + engine::Vector3{0, 3, 0});
    side = -side;
  }
}

void ReplayDirector::ShowCamera() {
  if (!camera || !car_) return;
  const engine::Vector3 at = car_->transform.Position();
  engine::Transform& cam = camera->transform;
  const engine::Vector3 up{0, 1, 0};
  const auto& steps = tape_.steps;
  for (const auto& [first, last] : jumps_) {
    // Uses the same window as Update, so the side view lasts exactly as long as the slow motion
    // and overrides the chosen camera.
    if (!slow_ || step_ < first || step_ > last + kAfterLanding) continue;
    // From the side of the jump, far enough to hold all of it.
    const engine::Vector3 takeoff = steps[static_cast<size_t>(first)].pose.position;
    const engine::Vector3 landing = steps[static_cast<size_t>(last)].pose.position;
    const engine::Vector3 mid = steps[static_cast<size_t>((first + last) / 2)].pose.position;
    const engine::Vector3 along = Flat(landing - takeoff);
    const float length = glm::length(landing - takeoff);
    const engine::Vector3 side = glm::normalize(glm::cross(up, along));
    // The distance grows with the jump: 30 m of flight puts the camera 30 * 0.6 + 8 = 26 m to the
    // side.
    cam.SetPosition(mid + side * (length * 0.6f + 8) + up * 2.5f);
    cam.LookAt(at);
    return;
  }
  if (cameraMode_ == ReplayCamera::Chase) {
    const engine::Vector3 behind = at - Flat(car_->transform.Forward()) * 7.0f + up * 2.8f;
    // Unscaled time keeps the follow speed the same in slow motion. The exponential makes it
    // independent of the frame rate; at 60 frames a second about a tenth of the gap closes per
    // frame.
    const float follow = 1 - std::exp(-6 * engine::Time::unscaledDeltaTime());
    chaseAt_ = chaseSet_ ? chaseAt_ + (behind - chaseAt_) * follow : behind;
    chaseSet_ = true;
    cam.SetPosition(chaseAt_);
    cam.LookAt(at + up);
    return;
  }
  // The first camera the car has not long passed, until the next takes over.
  engine::Vector3 spot = at + up * 12.0f;
  for (const auto& [passed, where] : spots_) {
    spot = where;
    // With spots at steps 100 and 300, the first holds through step 140 and the second takes over
    // at 141. After the last one the loop runs out and that camera stays.
    if (passed + 40 >= step_) break;
  }
  cam.SetPosition(spot);
  cam.LookAt(at);
}

}  // namespace game
