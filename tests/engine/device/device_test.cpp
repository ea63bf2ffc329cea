/*
 * Checks the Device service and the static facades in front of it: SystemInfo, Application, Screen
 * and Handheld. The tests write through one side and read through the other, which shows that both
 * share the state of the current engine's Device. Refusals are judged by their log lines as well
 * as by return values, so the fixture starts each test with an empty log. A last test runs with no
 * engine at all and expects defaults and log lines instead.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/device/application.h"
#include "engine/device/handheld.h"
#include "engine/device/screen.h"
#include "engine/device/system_info.h"

using namespace engine;

namespace {

struct DeviceTest : ::testing::Test {
  Engine engine;
  Device& device = engine.Get<Device>();
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  // The echo setting belongs to the log and not to the engine, so it outlives the test unless it
  // is put back here.
  void TearDown() override { Log::SetEcho(true); }
};

TEST_F(DeviceTest, TheProfileIsWhatTheGameReads) {
  // The rows differ in each field, so a facade that returned a constant or kept an old value would
  // fail on a later row.
  const DeviceProfile profiles[] = {
      {},
      {900, "SM-J200G", "Android OS 5.1.1 / API-22", NetworkReachability::NotReachable, 800, 480},
      {2048, "Pixel 3", "Android OS 11 / API-30",
       NetworkReachability::ReachableViaCarrierDataNetwork, 2160, 1080},
  };
  for (const DeviceProfile& p : profiles) {
    SCOPED_TRACE(p.model);
    device.profile = p;
    EXPECT_EQ(device.SystemMemorySize(), p.systemMemoryMB);
    EXPECT_EQ(SystemInfo::systemMemorySize(), p.systemMemoryMB);
    EXPECT_EQ(SystemInfo::deviceModel(), p.model);
    EXPECT_EQ(SystemInfo::operatingSystem(), p.os);
    EXPECT_EQ(Application::internetReachability(), p.network);
    EXPECT_EQ(device.Reachability(), p.network);
    EXPECT_EQ(Screen::width(), p.screenWidth);
    EXPECT_EQ(Screen::height(), p.screenHeight);
  }
}

TEST_F(DeviceTest, ADesktopProfileIsTheDefault) {
  // Nothing has assigned a profile yet, so these values pin what a new Device starts with.
  EXPECT_EQ(device.SystemMemorySize(), 4096);
  EXPECT_EQ(device.DeviceModel(), "Desktop");
  EXPECT_EQ(device.OperatingSystem(), "Linux");
  EXPECT_EQ(device.Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(device.ScreenWidth(), 1280);
  EXPECT_EQ(device.ScreenHeight(), 720);
}

TEST_F(DeviceTest, SetResolutionIsRecordedForTheFrontEndOnce) {
  Screen::SetResolution(800, 600, true);
  EXPECT_EQ(device.ScreenWidth(), 800);
  EXPECT_EQ(device.ScreenHeight(), 600);
  EXPECT_TRUE(device.FullScreen());
  const auto request = device.TakeResolutionRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->width, 800);
  EXPECT_EQ(request->height, 600);
  EXPECT_TRUE(request->fullScreen);
  // Taking the request empties it, so a front end that polls each frame resizes once per call.
  EXPECT_FALSE(device.TakeResolutionRequest());

  // A zero width and a negative height must be refused before anything is stored. The width stays
  // 800 and full screen stays on although the call passes false. The earlier request was already
  // taken, so one found here could come only from the refused call.
  for (auto [w, h] : {std::pair{0, 600}, {800, -1}}) {
    Log::Clear();
    device.SetResolution(w, h, false);
    EXPECT_TRUE(Log::ContainsPrefix("Device: SetResolution"));
    EXPECT_FALSE(device.TakeResolutionRequest());
    EXPECT_EQ(device.ScreenWidth(), 800);
    EXPECT_TRUE(device.FullScreen());
  }
}

TEST_F(DeviceTest, OrientationAndSleepTimeoutAreKept) {
  Screen::SetOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(device.orientation, ScreenOrientation::Portrait);
  device.orientation = ScreenOrientation::LandscapeRight;
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  Screen::SetSleepTimeout(Device::kNeverSleep);
  EXPECT_EQ(device.sleepTimeout, -1);
  EXPECT_EQ(Screen::sleepTimeout(), Device::kNeverSleep);
}

TEST_F(DeviceTest, ActivityIndicatorShowsOnlyWhileStartedWithAVisibleStyle) {
  struct Case {
    ActivityIndicatorStyle style;
    bool shownWhileStarted;
  };
  const Case cases[] = {{ActivityIndicatorStyle::Small, true},
                        {ActivityIndicatorStyle::Large, true},
                        {ActivityIndicatorStyle::DontShow, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    Handheld::SetActivityIndicatorStyle(c.style);
    // Choosing a style must not show the indicator by itself. From the second row on, this also
    // relies on the Stop that ended the row before.
    EXPECT_FALSE(device.ActivityIndicatorShown());
    Handheld::StartActivityIndicator();
    EXPECT_EQ(device.ActivityIndicatorShown(), c.shownWhileStarted);
    Handheld::StopActivityIndicator();
    EXPECT_FALSE(device.ActivityIndicatorShown());
  }
}

TEST_F(DeviceTest, OnlyHttpAndHttpsLinksAreOpenedAndRecorded) {
  // The scheme is matched without regard to case, and the link is kept exactly as spelled, as the
  // comparison with OpenedLinks shows.
  const char* accepted[] = {
      "https://play.google.com/store/apps/details?id=com.example.game",
      "http://example.com",
      "HTTPS://Example.com/Path#frag",
      "hTTp://x.example/?a=1;b=$(x)",
  };
  // Held as std::string because one entry contains a zero byte. Its explicit length of 22 is 18
  // bytes of link, the zero byte and "nul"; read as a C string it would end after the 18 bytes and
  // look like an acceptable link.
  const std::string refused[] = {
      "javascript:alert(1)",
      "file:///etc/passwd",
      "ftp://x",
      "https://a b",
      "",
      "https://",
      "https:///etc/passwd",
      "http:/x.example",
      " https://x.example",
      "https://x.example/\n",
      "https://x.example/\ttab",
      std::string("https://x.example/\0nul", 22),
      "mailto:someone@example.com",
      "intent://scan/#Intent;scheme=zxing;end",
  };
  for (const char* url : accepted) EXPECT_TRUE(Application::OpenURL(url)) << url;
  EXPECT_EQ(Log::Lines().size(), 0u);
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    Log::Clear();
    EXPECT_FALSE(device.OpenURL(url));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(Log::ContainsPrefix("Device: OpenURL refused"));
  }
  // The refused links ran in between, so an exact match also shows that none of them was recorded.
  EXPECT_EQ(device.OpenedLinks(),
            std::vector<std::string>(std::begin(accepted), std::end(accepted)));
  EXPECT_EQ(device.RunningOpeners(), 0u);  // recorded, not opened
}

TEST_F(DeviceTest, ARefusedLinkIsLoggedWithControlBytesEscaped) {
  // The line break must come out as the text \x0a, or one link could produce what reads as two log
  // entries.
  device.OpenURL("file:///x\n[error] forged line");
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].text.find('\n'), std::string::npos);
  EXPECT_NE(Log::Lines()[0].text.find("\\x0a"), std::string::npos);
}

// Uses TEST and not the fixture, whose Engine member would become the current engine. Without a
// TearDown, the echo has to be restored by hand at the end.
TEST(DeviceFacadeTest, WithNoEngineTheFacadesLogAndReturnDefaults) {
  ASSERT_FALSE(Engine::HasCurrent());
  Log::Clear();
  Log::SetEcho(false);
  EXPECT_FALSE(Application::OpenURL("https://example.com"));
  EXPECT_EQ(SystemInfo::systemMemorySize(), DeviceProfile{}.systemMemoryMB);
  Handheld::StartActivityIndicator();
  EXPECT_TRUE(Log::ContainsPrefix("Application.OpenURL"));
  EXPECT_TRUE(Log::ContainsPrefix("Handheld.StartActivityIndicator"));
  Log::SetEcho(true);
}

}  // namespace
