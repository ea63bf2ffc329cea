/*
 * Runs the splash scene on a simulated device, with a placeholder as the menu. It checks the
 * resolution chosen from the memory size, the five-second wait before the menu, and how pausing,
 * resuming or a direct call changes that wait.
 */
#include <gtest/gtest.h>

#include "content/placeholders/placeholder_scene.h"
#include "content/startup/splash_scene.h"
#include "game/ads/admob_ads.h"
#include "game/shell/splash_script.h"
#include "shell_host.h"

namespace {

// The options are filled in the constructor, so they are in place before Boot builds the host.
struct SplashHost : ShellHost {
  SplashHost(int memoryMB, int width, int height) {
    options.memoryMB = memoryMB;
    options.screenWidth = width;
    options.screenHeight = height;
    options.buildList = {{"Splash", content::BuildSplashScene},
                         {"MainMenu", content::BuildMainMenuPlaceholder}};
  }
  game::SplashScript& Splash() {
    // Dereferenced unchecked: call it only while the splash scene is loaded.
    return *host->engine().FindObjectOfType<game::SplashScript>(true);
  }
};

TEST(Splash, SmallDevicesGetAFifthOffTheResolution) {
  struct Case {
    int memory, width, height, wantWidth, wantHeight;
    bool reduced;
  };
  // At 1500 MB or less both sides are multiplied by 0.8: 1920 x 1080 becomes 1536 x 864. At 1501
  // MB the size stays.
  const Case cases[] = {
      {1500, 1920, 1080, 1536, 864, true}, {1500, 1280, 720, 1024, 576, true},
      {1024, 1280, 720, 1024, 576, true},  {1501, 1920, 1080, 1920, 1080, false},
      {4096, 1280, 720, 1280, 720, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.memory << " MB " << c.width << "x" << c.height);
    SplashHost s(c.memory, c.width, c.height);
    app::GameHost& game = s.Boot();
    game.Frames(1);
    EXPECT_EQ(game.device().ScreenWidth(), c.wantWidth);
    EXPECT_EQ(game.device().ScreenHeight(), c.wantHeight);
    // Full screen is switched on only together with the reduction.
    EXPECT_EQ(game.device().FullScreen(), c.reduced);
    EXPECT_EQ(s.Splash().CurrentResW, c.wantWidth);
    EXPECT_EQ(s.Splash().CurrentResH, c.wantHeight);
  }
}

TEST(Splash, WakesTheAdvertisingObjectAndLoadsTheMenuAfterFiveSeconds) {
  SplashHost s(4096, 1280, 720);
  app::GameHost& game = s.Boot();
  game.Frames(1);
  EXPECT_TRUE(s.Active("adsManager"));
  game.Wait(4.9f);
  EXPECT_EQ(s.Scene(), "Splash");
  // 4.9 s plus 0.3 s brackets the five-second mark from both sides.
  game.Wait(0.3f);
  EXPECT_EQ(s.Scene(), "MainMenu");
  EXPECT_TRUE(game::AdmobAds::instance);
}

TEST(Splash, PausingFreezesTheWaitAndResumingStartsASecondSequence) {
  SplashHost s(4096, 1280, 720);
  app::GameHost& game = s.Boot();
  game.Wait(2);
  game.Pause();
  EXPECT_EQ(game.engine().GetTime().timeScale, 0.0f);
  // Twice the full wait passes at time scale 0, so a wait on unscaled time would have reached the
  // menu.
  game.Wait(10);
  EXPECT_EQ(s.Scene(), "Splash");
  const size_t before = game.engine().RoutineCount();
  game.Resume();
  EXPECT_EQ(game.engine().GetTime().timeScale, 1.0f);
  EXPECT_EQ(game.engine().RoutineCount(), before + 1);
  // The first sequence had 3 s of its wait left; the second needs 5.
  game.Wait(2.8f);
  EXPECT_EQ(s.Scene(), "Splash");
  // 2 + 2.8 + 0.4 gives 5.2 s of running time. Only the first sequence can be done by now, as the
  // second has had 3.2 s.
  game.Wait(0.4f);
  EXPECT_EQ(s.Scene(), "MainMenu");
}

TEST(Splash, MenuLoadCallLoadsTheMenuAtOnce) {
  SplashHost s(4096, 1280, 720);
  app::GameHost& game = s.Boot();
  game.Frames(1);
  ASSERT_TRUE(game.Call("SplashScript.MenuLoadCall").ok);
  game.Frames(1);
  EXPECT_EQ(s.Scene(), "MainMenu");
}

}  // namespace
