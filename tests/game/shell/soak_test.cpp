// A long session: the game booted again and again, scenes loaded thousands
// of times. What is alive, the banner views and the heap must stay flat.
#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/ads/admanager.h"
#include "game/ads/admob_ads.h"
#include "shell_host.h"

extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

// Bytes the program holds on the heap now (the sanitizer's count when it
// owns the heap).
size_t HeapInUse() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  return mallinfo2().uordblks;
}

struct Census {
  size_t objects = 0, components = 0, banners = 0, adObjects = 0;
};

Census Count(ShellHost& shell) {
  Census c;
  engine::Engine& e = shell.host->engine();
  e.Scenes().ForEachObject([&](engine::GameObject&) { ++c.objects; });
  c.components = e.FindObjectsOfType<engine::Component>(true).size();
  c.banners = shell.Net().LiveBanners().size();
  c.adObjects = e.FindObjectsOfType<game::AdmobAds>(true).size() +
                e.FindObjectsOfType<game::admanager>(true).size();
  return c;
}

void ExpectSame(const Census& a, const Census& b) {
  EXPECT_EQ(a.objects, b.objects);
  EXPECT_EQ(a.components, b.components);
  EXPECT_EQ(a.banners, b.banners);
  EXPECT_EQ(a.adObjects, b.adObjects);
}

// Long enough for the advertising object to wake and its banners to load.
constexpr float kBootSeconds = 8;

TEST(SoakTest, BootingAgainKeepsOneAdvertisingObjectAndItsThreeBanners) {
  ShellHost shell;
  shell.Boot().Wait(kBootSeconds);
  const Census first = Count(shell);
  ASSERT_EQ(first.banners, 3u);
  ASSERT_EQ(first.adObjects, 2u);
  for (int boot = 0; boot < 12; ++boot) {
    shell.host->Boot();
    shell.host->Wait(kBootSeconds);
  }
  ExpectSame(Count(shell), first);
  ASSERT_TRUE(game::AdmobAds::instance);
  EXPECT_EQ(game::admanager::Instance->admob.Get(), game::AdmobAds::instance.Get());
}

// Thousands of loads of light scenes catch a few bytes kept per load; the
// mode scenes, each a real track, are left and re-entered often enough to
// show that leaving one takes everything it built.
TEST(SoakTest, ThousandsOfSceneLoadsKeepObjectsAndTheHeapFlat) {
  ShellHost shell;
  app::GameHost& host = shell.Make();
  const std::vector<std::string> scenes = {"HurdelMode", "Demo"};
  auto load = [&](int times) {
    for (int i = 0; i < times; ++i) {
      ASSERT_TRUE(host.Start(scenes[static_cast<size_t>(i) % scenes.size()]).ok);
      host.Frames(1);
    }
  };
  // Warm up: caches and bounded records (the last 256 sounds played) reach
  // their working size.
  load(1200);
  const Census before = Count(shell);
  const size_t heap = HeapInUse();
  constexpr int kLoads = 2000;
  load(kLoads);
  ExpectSame(Count(shell), before);
  // A few bytes a load is container slack; a kept object is far more.
  const double perLoad = (static_cast<double>(HeapInUse()) - static_cast<double>(heap)) / kLoads;
  EXPECT_LT(perLoad, 4.0) << "bytes kept per scene load";
}

TEST(SoakTest, LeavingEveryModeSceneAgainAndAgainKeepsNothingAlive) {
  ShellHost shell;
  app::GameHost& host = shell.Make();
  const std::vector<std::string> modes = {"Game",        "SecondMode",   "DerbyMode",  "BikeMode",
                                          "CarFreeMode", "BikeFreeMode", "SelectPack", "Main"};
  auto tour = [&] {
    for (const auto& scene : modes) {
      ASSERT_TRUE(host.Start(scene).ok) << scene;
      host.Frames(2);
      ASSERT_TRUE(host.Start("Demo").ok);
      host.Frames(1);
    }
  };
  tour();
  tour();
  const Census before = Count(shell);
  for (int round = 0; round < 6; ++round) tour();
  ExpectSame(Count(shell), before);
}

}  // namespace
