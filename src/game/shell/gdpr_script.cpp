/*
 * Runs the start-up sequence as routines: the intro's timed steps, then the asynchronous load of
 * scene 1, shown on the loading bar. Start begins it whether or not consent was given, and an
 * answer saves the choice and starts it again. A saved flag decides whether the consent panel is
 * shown.
 */
#include "game/shell/gdpr_script.h"

#include "engine/device/application.h"
#include "engine/device/handheld.h"
#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"
#include "game/shell/scene_loading.h"

namespace game {

TR_DEFINE_COMPONENT(GDPRScript) {
  ops.Add("LoadNewScene", &GDPRScript::LoadNewScene);
  ops.Add("Load", &GDPRScript::Load);
  ops.Add("OnUserClickAccept", &GDPRScript::OnUserClickAccept);
  ops.Add("OnUserClickCancel", &GDPRScript::OnUserClickCancel);
  ops.Add("OnUserClickPrivacyPolicy", &GDPRScript::OnUserClickPrivacyPolicy);
}

void GDPRScript::ShowLoading() {
  if (Loading) Loading->SetActive(true);
}

void GDPRScript::Awake() {
  // The intro's waits count game time, so a time scale left at 0 would stall them.
  engine::Time::SetTimeScale(1);
  StartRoutine(Load());
  ShowLoading();
}

void GDPRScript::Start() {
  engine::Time::SetTimeScale(1);
  engine::Handheld::StartActivityIndicator();
  // Read before the flag is set at the end of Start, so the panel shows on the first start only,
  // even if the player never answers.
  const bool firstStart = engine::PlayerPrefs::GetInt(keys::kSetGDPRonce, 0) == 0;
  if (ConsentPanel) ConsentPanel->SetActive(firstStart);
  if (firstStart) engine::Handheld::StopActivityIndicator();
  ShowLoading();
  StartRoutine(LoadNewScene());
  if (firstStart) engine::PlayerPrefs::SetInt(keys::kSetGDPRonce, 1);
}

engine::Routine GDPRScript::Load() {
  engine::Handheld::SetActivityIndicatorStyle(engine::ActivityIndicatorStyle::Small);
  engine::Handheld::StartActivityIndicator();
  co_await engine::NextFrame();
}

// The waits add up: with delays of 1, 2 and 3 seconds the sound starts at 1, the animation at 3
// and the load at 6. An object that is not set is skipped, but its wait still runs.
engine::Routine GDPRScript::LoadNewScene() {
  co_await engine::Wait(soundDelay);
  if (carRaceSound) carRaceSound->SetActive(true);
  co_await engine::Wait(animationDelay);
  if (loginAnim) loginAnim->SetEnabled(true);
  co_await engine::Wait(introSeconds);
  if (fir) fir->SetActive(true);
  if (adsManager) adsManager->SetActive(true);
  co_await AdvanceLoadingBar(engine::Engine::Current().Scenes().LoadSceneAsync(1), LoadingBar);
}

// Each answer starts a sequence of its own; the last answer is the one kept.
void GDPRScript::Answer(int npa) {
  engine::Time::SetTimeScale(1);
  engine::PlayerPrefs::SetInt(keys::kNpa, npa);
  engine::PlayerPrefs::SetInt(keys::kSetGDPRonce, 1);
  if (ConsentPanel) ConsentPanel->SetActive(false);
  engine::PlayerPrefs::SetInt(keys::kPolicyShow, 1);
  if (PrivacyDialogue) PrivacyDialogue->SetActive(false);
  ShowLoading();
  StartRoutine(Load());
  StartRoutine(LoadNewScene());
}

void GDPRScript::OnUserClickAccept() {
  Answer(0);
}

void GDPRScript::OnUserClickCancel() {
  Answer(1);
}

void GDPRScript::OnUserClickPrivacyPolicy() {
  engine::Application::OpenURL(privacyPolicyUrl);
}

}  // namespace game
