/*
 * Races a saved run against the current one. Start loads the best run and makes a hidden car for
 * it, Update attaches a recorder and closes the run at the finish, and LateUpdate poses the ghost.
 * The recorder's step count is the shared clock, so the ghost follows the player's steps and not
 * the time since the level began.
 */
#include "game/shell/ghost_driver.h"

#include "engine/store/player_prefs.h"
#include "kits/vehicle/car_controller.h"

namespace game {

TR_DEFINE_COMPONENT(GhostDriver) {
  ops.Add("SetShown", &GhostDriver::SetShown);
  ops.Add("ToggleShown", &GhostDriver::ToggleShown);
}

bool GhostDriver::Enabled() {
  return engine::PlayerPrefs::GetInt(kSettingKey, 1) != 0;
}

void GhostDriver::SetEnabled(bool on) {
  engine::PlayerPrefs::SetInt(kSettingKey, on ? 1 : 0);
}

void GhostDriver::SetShown(bool on) {
  SetEnabled(on);
  // Takes effect at once; when the ghost has poses, PoseGhost decides again at the next LateUpdate
  // from the run's progress.
  if (ghost_) ghost_->SetActive(on && best_);
}

void GhostDriver::ToggleShown() {
  SetShown(!Enabled());
  ShowSwitch();
}

void GhostDriver::ShowSwitch() {
  if (switchLabel) switchLabel->SetText(Enabled() ? "GHOST: ON" : "GHOST: OFF");
}

void GhostDriver::Start() {
  best_ = LoadGhost(mode.c_str(), level);
  if (best_ && makeGhost) ghost_ = engine::Ref<engine::GameObject>(makeGhost(best_->vehicle));
  if (ghost_) ghost_->SetActive(false);
}

void GhostDriver::Update() {
  // Tried again each frame until the player has a car with a controller.
  if (!recorder_) Attach();
  if (recorder_ && !done_ && finished && finished()) Finish();
}

void GhostDriver::Attach() {
  engine::GameObject* player = findPlayer ? findPlayer() : nullptr;
  auto* car = player ? player->GetComponent<vehicle::CarController>() : nullptr;
  if (!car) return;
  auto& recorder = vehicle::ControlsRecorder::RecordCar(*car);
  recorder.startOnMove = true;
  recorder_ = engine::Ref<vehicle::ControlsRecorder>(recorder);
}

void GhostDriver::Finish() {
  // Set before the early returns, so a run is closed once even when it is not saved.
  done_ = true;
  recorder_->SetEnabled(false);
  const vehicle::ControlsTrack& run = recorder_->track();
  if (run.empty() || recorder_->full()) return;
  // Fewer steps win and a tie keeps the old run: against a best of 3000 steps, 2999 is saved and
  // 3000 is not.
  if (best_ && best_->track && best_->track->steps.size() <= run.steps.size()) return;
  saved_ = SaveGhost(mode.c_str(), level, {recorder_->Snapshot(), run.seconds(), vehicle});
}

void GhostDriver::LateUpdate() {
  ShowSwitch();
  PoseGhost();
}

void GhostDriver::PoseGhost() {
  if (!ghost_ || !best_ || !best_->track || best_->track->poses.empty()) return;
  const size_t steps = recorder_ ? recorder_->track().steps.size() : 0;
  // Shown from the player's first move to the best run's last pose.
  const size_t last =
      (best_->track->poses.size() - 1) * static_cast<size_t>(best_->track->poseEvery);
  // With 101 poses, one every 5 steps, `last` is 500: the ghost still shows at step 500 and hides
  // at 501.
  const bool show = Enabled() && steps > 0 && !done_ && steps <= last;
  if (ghost_->activeSelf() != show) ghost_->SetActive(show);
  vehicle::TrackPose pose;
  if (!show ||
      !best_->track->PoseAt(static_cast<float>(steps) * vehicle::ControlsTrack::kStep, pose))
    return;
  ghost_->transform.SetPosition(pose.position);
  ghost_->transform.SetRotation(pose.rotation);
}

}  // namespace game
