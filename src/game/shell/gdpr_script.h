#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/slider.h"

namespace game {

// The consent start-up sequence: a short intro, the consent screen (Accept,
// Cancel, Privacy) and a loading bar, ending in the main menu. It does not
// wait for an answer.
class GDPRScript : public engine::Component {
  TR_COMPONENT(GDPRScript, engine::Component)
 public:
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::Slider> LoadingBar;
  engine::Ref<engine::GameObject> adsManager;
  engine::Ref<engine::GameObject> fir;
  engine::Ref<engine::GameObject> carRaceSound;
  engine::Ref<engine::Component> loginAnim;
  // The consent screen, up only until the first start has answered or passed it.
  engine::Ref<engine::GameObject> ConsentPanel;
  // The privacy dialogue of the same start: a consent answer answers it too,
  // so the player is asked about privacy once.
  engine::Ref<engine::GameObject> PrivacyDialogue;
  std::string privacyPolicyUrl;
  // The intro's steps, in seconds of game time (scene data).
  float soundDelay = 0;
  float animationDelay = 0;
  float introSeconds = 0;

  void Awake() override;
  void Start() override;

  engine::Routine LoadNewScene();
  engine::Routine Load();
  void OnUserClickAccept();
  void OnUserClickCancel();
  void OnUserClickPrivacyPolicy();

 private:
  void Answer(int npa);
  void ShowLoading();
};

}  // namespace game
