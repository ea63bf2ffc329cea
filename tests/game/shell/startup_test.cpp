/*
 * Boots the whole game and follows it from the start-up scene to the main menu, through the intro,
 * the privacy questions, the ad network's consent form and the analytics check. A test that needs
 * special conditions sets them in the store or the platform settings before Boot, then runs frames
 * and reads what the store, the device, the log and the ad network recorded. Answers live in the
 * store, which is how one launch affects the next. Platform failures must never keep the player
 * from the menu.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "content/settings/startup_settings.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "game/ads/admanager.h"
#include "game/ads/admob_ads.h"
#include "game/shell/analytics_initial.h"
#include "game/shell/intro_fade.h"
#include "kits/analytics/analytics_platform.h"
#include "shell_host.h"

using adnet::AdKind;

namespace {

TEST(Startup, BootReachesTheMainMenuWithTheBarAdvancedAndTheAdvertisingObjectAlive) {
  ShellHost s;
  app::GameHost& game = s.Boot();
  EXPECT_EQ(s.Scene(), "Startup");
  EXPECT_FALSE(s.Active("adsManager"));
  // The highest value seen is kept, because the bar may be gone by the end of the loop; hence also
  // the null check on each frame.
  float barSeen = 0;
  double switchedAt = 0;
  while (game.engine().GetTime().unscaledTime < 10) {
    if (auto* bar = s.Object("LoadingBar"))
      barSeen = std::max(barSeen, bar->GetComponent<engine::Slider>()->value());
    game.Frames(1);
    // Zero means not switched yet, so only the first frame in the menu sets the time.
    if (switchedAt == 0 && s.Scene() == "MainMenu") switchedAt = game.engine().GetTime().time;
  }
  EXPECT_EQ(s.Scene(), "MainMenu");
  EXPECT_GT(barSeen, 0.0f);
  // The intro, then the load.
  EXPECT_GT(switchedAt, content::Startup().intro.Total());
  // The 0.2 s leaves room for the load itself and for the frame step.
  EXPECT_LT(switchedAt, content::Startup().intro.Total() + 0.2);
  ASSERT_TRUE(s.Active("adsManager"));
  ASSERT_TRUE(game::AdmobAds::instance);
  ASSERT_TRUE(game::admanager::Instance);
  // The instance must sit on the very object that start-up woke, still alive after the scene
  // change.
  EXPECT_EQ(&game::admanager::Instance->gameObject(), s.Object("adsManager"));
  EXPECT_EQ(game::admanager::Instance->admob, game::AdmobAds::instance);
  // Nobody pressed a button in this run, so the flag records that the start took place and not
  // that the player answered.
  EXPECT_EQ(game.store().GetInt("SetGDPRonce"), 1);
  EXPECT_FALSE(s.Net().records().requests.empty());
}

TEST(Startup, TheIntroSoundAnimationAndPlatformsWakeInTurn) {
  ShellHost s;
  app::GameHost& game = s.Boot();
  auto animating = [&] {
    return s.Object("loginAnim")->GetComponent<game::IntroFade>()->isActiveAndEnabled();
  };
  const content::IntroTimings& intro = content::Startup().intro;
  game.Wait(intro.soundDelay - 0.1f);
  EXPECT_FALSE(s.Active("carRaceSound"));
  game.Wait(0.2f);
  EXPECT_TRUE(s.Active("carRaceSound"));
  EXPECT_FALSE(animating());
  game.Wait(intro.animationDelay);
  EXPECT_TRUE(animating());
  EXPECT_FALSE(s.Active("fir"));
  EXPECT_FALSE(s.Active("adsManager"));
  game.Wait(intro.logoSeconds - 0.3f);
  EXPECT_FALSE(s.Active("fir"));
  // The "fir" object may be awake for only a few frames before the scene is left, so each frame is
  // checked and one sighting is remembered.
  bool firWoke = false;
  // The time limit ends the loop if start-up never leaves its scene.
  while (s.Scene() == "Startup" && game.engine().GetTime().unscaledTime < intro.Total() + 2) {
    game.Frames(1);
    firWoke = firWoke || s.Active("fir");
  }
  EXPECT_TRUE(firWoke);
  EXPECT_TRUE(s.Active("adsManager"));
}

TEST(Startup, TheConsentScreenShowsOnlyOnTheFirstStart) {
  for (int before : {0, 1}) {
    SCOPED_TRACE(before);
    ShellHost s;
    s.Make();
    // In the first case the key is left unwritten, as on a new install; it is not stored as 0.
    if (before) s.host->SetInt("SetGDPRonce", 1);
    s.host->Boot();
    s.host->Frames(2);
    EXPECT_EQ(s.Active("ConsentPanel"), before == 0);
    EXPECT_TRUE(s.Active("Loading"));
    // The first start leaves the screen free for the player's answer.
    EXPECT_EQ(s.host->device().ActivityIndicatorShown(), before != 0);
  }
}

// The first answer is pressed on the screen. The second is called on the script, because the panel
// has closed by then. The later one must win: Accept followed by Cancel gives npa 1.
TEST(Startup, TheLastConsentAnswerDecidesThePersonalisationOfEveryRequest) {
  struct Case {
    const char* pressed;
    const char* calledLater;
    int npa;
  };
  for (const Case c : {Case{"Accept", "GDPRScript.OnUserClickCancel", 1},
                       Case{"Cancel", "GDPRScript.OnUserClickAccept", 0}}) {
    SCOPED_TRACE(c.pressed);
    ShellHost s;
    app::GameHost& game = s.Boot();
    game.Wait(0.5f);
    ASSERT_TRUE(game.Press(c.pressed).ok);
    EXPECT_FALSE(s.Active("ConsentPanel"));
    game.Wait(0.5f);
    ASSERT_TRUE(game.Call(c.calledLater).ok);
    game.Wait(12);
    EXPECT_EQ(s.Scene(), "MainMenu");
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(game.store().GetInt("npa", -1), c.npa);
    const auto& requests = s.Net().records().requests;
    // Without a minimum the loop below could pass with nothing to check.
    ASSERT_GE(requests.size(), 4u);
    for (const adnet::RequestRecord& r : requests) {
      EXPECT_EQ(r.extras.at("npa"), std::to_string(c.npa));
      // Keywords go only with personalised requests: npa 0 carries "game", npa 1 carries none.
      const std::vector<std::string> keywords =
          c.npa == 1 ? std::vector<std::string>{} : std::vector<std::string>{"game"};
      EXPECT_EQ(r.keywords, keywords);
    }
  }
}

// The list is compared as a whole, so the page must be opened exactly once and nothing else with
// it.
TEST(Startup, ThePrivacyButtonOpensThePolicyPage) {
  ShellHost s;
  app::GameHost& game = s.Boot();
  game.Frames(2);
  ASSERT_TRUE(game.Press("Privacy").ok);
  EXPECT_EQ(game.device().OpenedLinks(),
            std::vector<std::string>{content::Startup().privacyPolicyUrl});
  // The consent screen stays up: only an answer closes it.
  EXPECT_TRUE(s.Active("ConsentPanel"));
}

// Taps by place on the 1280 x 720 screen (pixels from the bottom-left), as a
// finger finds the buttons: the consent screen, opaque over the rest, is the
// one privacy question; its answer also answers the privacy dialogue, which
// the next start does not show again.
TEST(Startup, TheFirstStartAsksAboutPrivacyOnceAndTheNextStartNotAgain) {
  struct Case {
    const char* answer;
    engine::Vector2 place;
    int npa;
  };
  // The answer tapped here is the final one, so Accept gives npa 0 and Cancel gives 1.
  for (const Case c : {Case{"Accept", {510, 270}, 0}, Case{"Cancel", {770, 270}, 1}}) {
    SCOPED_TRACE(c.answer);
    // The process id keeps test runs side by side out of each other's saves. Removing the
    // directory first makes this a true first start, whatever an aborted run left behind.
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("privacy-once-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    ShellHost s;
    s.options.dataDir = saves;
    app::GameHost& game = s.Boot();
    game.Frames(2);
    const engine::Vector2 screen{1280, 720};
    const auto& ui = game.engine().Get<engine::UiSystem>();
    // Names the topmost object that would catch a tap at this point.
    auto caughtBy = [&](const engine::Vector2& p) {
      const engine::GameObject* g = ui.RaycastTop(p, screen);
      return g ? g->name : std::string("nothing");
    };
    for (const char* dialogue : {"ConsentPanel", "privacyPolicyDialogue"})
      EXPECT_EQ(s.Object(dialogue)->GetComponent<engine::Image>()->color.a, 1.0f) << dialogue;
    ASSERT_TRUE(s.Active("ConsentPanel"));
    ASSERT_TRUE(s.Active("privacyPolicyDialogue"));
    // Both dialogues are up, and the middle of the screen must belong to the consent screen, or
    // taps would reach the dialogue behind it.
    EXPECT_EQ(caughtBy({640, 360}), "ConsentPanel");

    ASSERT_TRUE(game.Tap(640, 190).ok);  // Privacy Policy
    // Reading the policy is no answer: the next tap still finds the consent buttons.
    EXPECT_EQ(game.device().OpenedLinks().size(), 1u);
    ASSERT_TRUE(game.Tap(c.place.x, c.place.y).ok);
    EXPECT_EQ(game.store().GetInt("npa", -1), c.npa);
    EXPECT_FALSE(s.Active("ConsentPanel"));
    EXPECT_EQ(game.store().GetInt("policyshow"), 1);
    EXPECT_FALSE(s.Active("privacyPolicyDialogue"));
    EXPECT_TRUE(s.Active("Loading"));

    // The second launch, on the same saves.
    game.Frames(1);
    // The first host is destroyed before another one opens the same directory, as in a real
    // relaunch.
    s.host.reset();
    ShellHost again;
    again.options.dataDir = saves;
    again.Boot().Frames(2);
    EXPECT_FALSE(again.Active("ConsentPanel"));
    EXPECT_FALSE(again.Active("privacyPolicyDialogue"));
    // Closed before its directory is removed, so that the host is not left working on deleted
    // files.
    again.host.reset();
    std::filesystem::remove_all(saves);
  }
}

// Only a stored 1 counts as answered. A missing key, 0 and even 2 all show the dialogue.
TEST(PrivacyDialogue, ShowsAtEveryStartUntilAnswered) {
  struct Case {
    int policyshow;  // -1: never written
    bool shown;
  };
  for (const Case c : {Case{-1, true}, Case{0, true}, Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.policyshow);
    ShellHost s;
    s.Make();
    if (c.policyshow >= 0) s.host->SetInt("policyshow", c.policyshow);
    s.host->Boot();
    s.host->Frames(2);
    EXPECT_EQ(s.Active("privacyPolicyDialogue"), c.shown);
  }
}

// All three buttons count as an answer and store 1; "showPrivacy" also opens one link.
TEST(PrivacyDialogue, EveryAnswerClosesItAndOnlyReadingOpensThePage) {
  for (const char* button : {"yes", "no", "showPrivacy"}) {
    SCOPED_TRACE(button);
    ShellHost s;
    // A later start: consent was given, the dialogue was never answered.
    app::GameHost& game = s.Make();
    // Keeps the consent screen away, which would otherwise lie over the dialogue on this start.
    game.SetInt("SetGDPRonce", 1);
    game.Boot();
    game.Frames(2);
    ASSERT_TRUE(s.Active("privacyPolicyDialogue"));
    const app::HostResult pressed = game.Press(button);
    ASSERT_TRUE(pressed.ok) << pressed.error;
    EXPECT_FALSE(s.Active("privacyPolicyDialogue"));
    EXPECT_EQ(game.store().GetInt("policyshow"), 1);
    EXPECT_EQ(game.device().OpenedLinks().size(), std::string(button) == "showPrivacy" ? 1u : 0u);
  }
}

// The form is loaded once whatever the status, but shown only when consent is required. Closing it
// loads another, hence two loads and one show; the second is not shown because the status is
// Obtained by then.
TEST(ConsentForm, ShownOnlyWhileRequiredAndReloadedAfterDismissal) {
  struct Case {
    adnet::ConsentStatus status;
    size_t loads;
    size_t shows;
  };
  using S = adnet::ConsentStatus;
  for (const Case c : {Case{S::Required, 2, 1}, Case{S::NotRequired, 1, 0}, Case{S::Obtained, 1, 0},
                       Case{S::Unknown, 1, 0}}) {
    SCOPED_TRACE(adnet::ConsentStatusName(c.status));
    ShellHost s;
    s.Ads([&](adnet::AdNetworkSettings& a) {
      a.consentStatus = c.status;
      a.formSeconds = 1;
    });
    app::GameHost& game = s.Boot();
    game.Wait(5);
    const adnet::AdRecords& r = s.Net().records();
    ASSERT_EQ(r.consentUpdates.size(), 1u);
    EXPECT_FALSE(r.consentUpdates[0].tagForUnderAgeOfConsent);
    EXPECT_EQ(r.formLoads.size(), c.loads);
    EXPECT_EQ(r.formShows.size(), c.shows);
    // The test never presses anything on the form, yet it must be closed again within the 5 s.
    EXPECT_FALSE(s.Net().ConsentFormShowing());
    // Answering the form is what obtains consent.
    EXPECT_EQ(s.Net().Consent().GetConsentStatus(),
              c.status == S::Required ? S::Obtained : c.status);
  }
}

// Consent is required here, so the missing form is the only thing that can prevent the load.
TEST(ConsentForm, NoFormIsLoadedWhenNoneIsAvailable) {
  ShellHost s;
  s.Ads([](adnet::AdNetworkSettings& a) {
    a.consentStatus = adnet::ConsentStatus::Required;
    a.consentFormAvailable = false;
  });
  s.Boot().Wait(3);
  EXPECT_TRUE(s.Net().records().formLoads.empty());
}

// The error stops the sequence at its own stage, and the load count shows where: a failed update
// never gets to a load, a failed load was tried once, and a failed show had one load before it and
// no reload after.
TEST(ConsentForm, PlatformErrorsAreLoggedAndTheGameGoesOn) {
  struct Case {
    const char* stage;
    std::function<void(adnet::AdNetworkSettings&)> set;
    size_t loads;
  };
  const Case cases[] = {
      {"update", [](auto& a) { a.consentUpdateError = "Consent service unreachable"; }, 0},
      {"load", [](auto& a) { a.formLoadError = "Consent service unreachable"; }, 1},
      {"show", [](auto& a) { a.formShowError = "Consent service unreachable"; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    ShellHost s;
    s.Ads([&](adnet::AdNetworkSettings& a) {
      a.consentStatus = adnet::ConsentStatus::Required;
      c.set(a);
    });
    app::GameHost& game = s.Boot();
    game.Wait(10);
    EXPECT_TRUE(engine::Log::Contains("Consent service unreachable"));
    EXPECT_EQ(s.Net().records().formLoads.size(), c.loads);
    // Reached in all three cases, so start-up does not wait for a consent result.
    EXPECT_EQ(s.Scene(), "MainMenu");
  }
}

// The check starts late in the start-up: none has begun after 6.9 s, and 3 s later the status is
// in the log and the menu is up.
TEST(Analytics, AFailedDependencyCheckLogsItsStatusAndTheGameGoesOn) {
  ShellHost s;
  s.Configure([](engine::Engine& e) {
    e.Get<analytics::AnalyticsPlatform>().settings.dependencyStatus = 3;
  });
  app::GameHost& game = s.Boot();
  game.Wait(6.9f);
  EXPECT_EQ(game.engine().Get<analytics::AnalyticsPlatform>().checksStarted(), 0);
  game.Wait(3);
  EXPECT_EQ(s.Scene(), "MainMenu");
  EXPECT_TRUE(engine::Log::Contains("Could not resolve all analytics dependencies: 3"));
  // After a failed check there must be no default app for other code to pick up.
  EXPECT_FALSE(game.engine().Get<analytics::AnalyticsPlatform>().DefaultInstance());
}

TEST(Analytics, AnAvailablePlatformGivesItsAppToTheStartingComponent) {
  ShellHost s;
  s.Configure([](engine::Engine& e) {
    // Quick enough to answer before the start-up scene is gone.
    e.Get<analytics::AnalyticsPlatform>().settings.checkSeconds = 0;
  });
  app::GameHost& game = s.Boot();
  // Held outside the loop, because the component that receives the app belongs to the start-up
  // scene and goes with it.
  engine::Ref<analytics::AnalyticsApp> seen;
  while (s.Scene() == "Startup" && game.engine().GetTime().unscaledTime < 9) {
    game.Frames(1);
    // Both lookups can be null: the object may not be there, and the app arrives only once the
    // check has answered.
    if (auto* fir = s.Object("fir"))
      if (auto* initial = fir->GetComponent<game::AnalyticsInitial>(); initial && initial->app)
        seen = initial->app;
  }
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->Name(), "[DEFAULT]");
  EXPECT_FALSE(engine::Log::ContainsPrefix("Could not resolve"));
}

}  // namespace
