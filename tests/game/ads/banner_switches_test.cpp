// The banner switches where the shipped scenes place them: the menu's
// settings bring the box banner up, the panels over them send it away, and
// the puzzle's loading screen takes the portrait banner down.
#include <gtest/gtest.h>

#include "ads_test_support.h"
#include "content/settings/startup_settings.h"

namespace {

const content::AdServiceSettings& Ids() {
  return content::Startup().ads;
}

TEST(BannerSwitches, TheSettingsShowTheBoxBannerAndThePanelsOverThemHideIt) {
  AdsHost s;
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  const std::string& box = Ids().mediumRectangleBannerID;
  ASSERT_FALSE(s.BannerVisible(box));
  ASSERT_TRUE(game.Press("SettingsButton").ok);
  EXPECT_TRUE(s.BannerVisible(box));
  EXPECT_FALSE(s.Service().canShowAppOpen);
  for (const auto& [open, back] : {std::pair{"ComfortButton", "ComfortBackButton"},
                                   std::pair{"ControlsButton", "ControlsBackButton"}}) {
    SCOPED_TRACE(open);
    ASSERT_TRUE(game.Press(open).ok);
    EXPECT_FALSE(s.BannerVisible(box));
    EXPECT_TRUE(s.Service().canShowAppOpen);
    ASSERT_TRUE(game.Press(back).ok);
    game.Frames(1);
    EXPECT_TRUE(s.BannerVisible(box));
  }
  // Closed and opened again, the settings bring it back each time.
  ASSERT_TRUE(game.Press("SettingsCloseButton").ok);
  EXPECT_FALSE(s.BannerVisible(box));
  ASSERT_TRUE(game.Press("SettingsButton").ok);
  EXPECT_TRUE(s.BannerVisible(box));
}

// A portrait banner still loading when the player leaves the puzzle: the
// loading screen's second hide, a second later, catches it.
TEST(BannerSwitches, ThePuzzlesLoadingScreenHidesThePortraitBannerNowAndASecondLater) {
  AdsHost s;
  s.Ads([](adnet::AdNetworkSettings& a) { a.loadLatency = 0.5f; });
  app::GameHost& game = s.BootToMenu(AdsHost::kEverythingLoaded);
  const std::string& portrait = Ids().topCenterBannerIDPotrait;
  ASSERT_TRUE(game.Call("admanager.ShowbannerTopPotrait").ok);
  ASSERT_TRUE(s.BannerVisible(portrait));
  game.engine().Scenes().LoadScene("LoadingScene", engine::LoadSceneMode::Additive);
  game.Frames(2);
  EXPECT_FALSE(s.BannerVisible(portrait));
  // Asked for again while the loading screen shows, it is gone a second in.
  ASSERT_TRUE(game.Call("admanager.ShowbannerTopPotrait").ok);
  EXPECT_TRUE(s.BannerVisible(portrait));
  game.Wait(1.1f);
  EXPECT_FALSE(s.BannerVisible(portrait));
}

}  // namespace
