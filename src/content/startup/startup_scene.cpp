/*
 * Builds the first scene around one consent controller, which is given references to the objects
 * it works with: the loading panel and its bar, the logo fade, the consent screen, the privacy
 * dialogue, the intro sound, the analytics object and the advertising object. The loading panel,
 * sound, analytics and advertising objects are left inactive and the fade disabled, so each waits
 * to be started. Buttons reach the controllers through operation names given as strings, so those
 * names must match what the controllers register.
 */
#include "content/startup/startup_scene.h"

#include "content/settings/startup_settings.h"
#include "content/startup/advertising_object.h"
#include "content/startup/startup_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_factory.h"
#include "game/shell/analytics_initial.h"
#include "game/shell/gdpr_script.h"
#include "game/shell/intro_fade.h"
#include "game/shell/privacy_policy.h"
#include "game/shell/ump_managerz.h"

namespace content {

namespace {

// Opaque, so a dialogue never shows through another.
constexpr engine::Color kDialogueColor{0.06f, 0.07f, 0.11f, 1};

engine::GameObject& AddConsentPanel(engine::GameObject& canvas, game::GDPRScript& gdpr) {
  engine::GameObject& panel =
      engine::MakePanel(canvas, "ConsentPanel", kDialogueColor).gameObject();
  AddLabelAt(panel, "ConsentTitle", "Your privacy", 48, {0, 170}, {900, 70});
  AddLabelAt(panel, "ConsentText",
             "We show adverts to keep Turbo Ramp free. Accept to see adverts that suit you, "
             "or Cancel to see adverts that are not personalised.",
             26, {0, 60}, {1000, 120});
  engine::RectTransform* panelRect = panel.GetComponent<engine::RectTransform>();
  // Each answer also closes the screen, as the scene's buttons do.
  auto answer = [&](const char* name, const char* label, const char* op, float x) {
    // The button carries two bindings: the first tells the controller the answer, the second,
    // added below, switches the panel off. Cancel closes the screen just as Accept does; only the
    // operation sent to the controller differs.
    engine::GameObject& b = AddButtonAt(panel, name, label, {x, -90}, {&gdpr, op, {}});
    b.GetComponent<engine::Button>()->AddBinding({panelRect, "SetActive", false});
  };
  answer("Accept", "Accept", "OnUserClickAccept", -130);
  answer("Cancel", "Cancel", "OnUserClickCancel", 130);
  AddButtonAt(panel, "Privacy", "Privacy Policy", {0, -170},
              {&gdpr, "OnUserClickPrivacyPolicy", {}});
  return panel;
}

// These buttons report to the PrivacyPolicy component and, unlike the consent answers, have no
// binding that hides the dialogue, so closing it is left to the operations they call.
engine::GameObject& AddPrivacyDialogue(engine::GameObject& canvas, game::PrivacyPolicy& policy) {
  engine::GameObject& dialogue =
      engine::MakePanel(canvas, "privacyPolicyDialogue", kDialogueColor).gameObject();
  AddLabelAt(dialogue, "PrivacyText",
             "Please read our privacy policy. It explains what the game and its advertising "
             "partners collect.",
             26, {0, 80}, {1000, 120});
  AddButtonAt(dialogue, "yes", "OK", {-250, -60}, {&policy, "yesClicked", {}});
  AddButtonAt(dialogue, "no", "Later", {0, -60}, {&policy, "noClicked", {}});
  AddButtonAt(dialogue, "showPrivacy", "Read it", {250, -60}, {&policy, "showPrivacyClicked", {}});
  return dialogue;
}

engine::GameObject& AddIntroAnimation(engine::GameObject& loading, game::GDPRScript& gdpr) {
  // The colour starts with alpha 0, so the bar-shaped logo is invisible until the fade raises it.
  // It is a child of the loading panel and can't be seen while that panel is inactive.
  engine::Image& logo = engine::MakeImage(loading, "loginAnim", "", {1, 0.6f, 0.1f, 0});
  logo.gameObject().GetComponent<engine::RectTransform>()->SetPointAnchor({0.5f, 0.5f}, {0, -40},
                                                                          {420, 12});
  auto& fade = logo.gameObject().AddComponent<game::IntroFade>();
  fade.target = engine::Ref<engine::Graphic>(logo);
  // This length is set here and not taken from the intro settings, so a change of logoSeconds
  // leaves the fade at 1.5 seconds.
  fade.duration = 1.5f;
  // Disabled so that the fade does not run before the controller, which holds it as a plain
  // component, enables it.
  fade.SetEnabled(false);
  gdpr.loginAnim = engine::Ref<engine::Component>(fade);
  return logo.gameObject();
}

}  // namespace

void BuildStartupScene(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  e.BeginBuild();
  AddCamera(scene);
  const StartupSettings& settings = Startup();

  engine::GameObject& manager = scene.CreateObject("GDPRManager");
  auto& gdpr = manager.AddComponent<game::GDPRScript>();
  gdpr.privacyPolicyUrl = settings.privacyPolicyUrl;
  gdpr.soundDelay = settings.intro.soundDelay;
  gdpr.animationDelay = settings.intro.animationDelay;
  gdpr.introSeconds = settings.intro.logoSeconds;
  scene.CreateObject("UmpManager").AddComponent<game::UmpManagerz>();
  auto& policy = scene.CreateObject("PrivacyPolicy").AddComponent<game::PrivacyPolicy>();
  // The address goes to both components because each has its own button for it: Privacy Policy on
  // the consent screen calls the controller, Read it in the dialogue calls this one.
  policy.privacyPolicyUrl = settings.privacyPolicyUrl;

  engine::GameObject& canvas = engine::MakeCanvas(scene, "Canvas").gameObject();
  engine::Slider* bar = nullptr;
  engine::GameObject& loading = AddLoadingPanel(canvas, "Loading", bar);
  loading.SetActive(false);
  gdpr.Loading = engine::Ref<engine::GameObject>(loading);
  gdpr.LoadingBar = engine::Ref<engine::Slider>(bar);
  AddIntroAnimation(loading, gdpr);
  // Later siblings lie on top: the consent screen comes first and its answer
  // also answers the privacy dialogue, which shows only at a start without
  // the consent screen, until it is answered.
  policy.privacyPolicyDialogue =
      engine::Ref<engine::GameObject>(AddPrivacyDialogue(canvas, policy));
  gdpr.ConsentPanel = engine::Ref<engine::GameObject>(AddConsentPanel(canvas, gdpr));
  // Both components refer to the same dialogue object, so this line must follow the one that
  // builds it.
  gdpr.PrivacyDialogue = policy.privacyPolicyDialogue;

  engine::GameObject& sound = scene.CreateObject("carRaceSound");
  // Switched off before the source is added: with playOnAwake set, the clip is meant to start when
  // the controller activates this object, not during the build.
  sound.SetActive(false);
  auto& source = sound.AddComponent<engine::AudioSource>();
  source.clip = "car_race_intro";
  source.playOnAwake = true;
  gdpr.carRaceSound = engine::Ref<engine::GameObject>(sound);

  engine::GameObject& fir = scene.CreateObject("fir");
  // Inactive first for the same reason, so the analytics component does not wake until the
  // controller activates its object.
  fir.SetActive(false);
  fir.AddComponent<game::AnalyticsInitial>();
  gdpr.fir = engine::Ref<engine::GameObject>(fir);

  gdpr.adsManager = engine::Ref<engine::GameObject>(BuildAdvertisingObject(scene));
  e.EndBuild();
}

}  // namespace content
