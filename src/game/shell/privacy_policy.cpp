/*
 * Shows a policy dialogue at start until one of its three buttons has been clicked. Every click
 * goes through Answered, which hides the dialogue and saves the flag that Start reads.
 */
#include "game/shell/privacy_policy.h"

#include "engine/device/application.h"
#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

TR_DEFINE_COMPONENT(PrivacyPolicy) {
  ops.Add("yesClicked", &PrivacyPolicy::yesClicked);
  ops.Add("noClicked", &PrivacyPolicy::noClicked);
  ops.Add("showPrivacyClicked", &PrivacyPolicy::showPrivacyClicked);
}

void PrivacyPolicy::Start() {
  if (privacyPolicyDialogue)
    privacyPolicyDialogue->SetActive(engine::PlayerPrefs::GetInt(keys::kPolicyShow, 0) != 1);
}

void PrivacyPolicy::Answered() {
  if (privacyPolicyDialogue) privacyPolicyDialogue->SetActive(false);
  engine::PlayerPrefs::SetInt(keys::kPolicyShow, 1);
}

void PrivacyPolicy::yesClicked() {
  Answered();
}

// Has the same effect as yesClicked: the flag records that an answer was given, not which one.
void PrivacyPolicy::noClicked() {
  Answered();
}

void PrivacyPolicy::showPrivacyClicked() {
  // Opening the policy counts as an answer too, so the dialogue stays hidden on later starts.
  Answered();
  engine::Application::OpenURL(privacyPolicyUrl);
}

}  // namespace game
