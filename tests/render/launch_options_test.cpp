/*
 * Checks how command-line words become a LaunchOptions and how the picture is placed inside the
 * window. The option tests go through Parse, which returns a filled optional on success and an
 * empty one, with a message, on failure. The layout tests take the rectangle from FrameIn and pass
 * it on to WindowToFrame. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "render/frontend/frame_layout.h"
#include "render/frontend/launch_options.h"

using namespace render;

namespace {

// Lets a test leave out the message. When asked for, it is copied out after success as well as
// failure.
std::optional<LaunchOptions> Parse(std::vector<std::string_view> args,
                                   std::string* error = nullptr) {
  std::string e;
  auto o = ParseLaunchOptions(args, e);
  if (error) *error = e;
  return o;
}

TEST(LaunchOptionsTest, DefaultsAreALandscapeWindow) {
  const auto o = Parse({});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->width, 1280);
  EXPECT_EQ(o->height, 720);
  EXPECT_FALSE(o->windowed || o->fullscreen || o->help);
  EXPECT_TRUE(o->vsync);
  EXPECT_EQ(o->benchFrames, 0);
}

TEST(LaunchOptionsTest, ReadsEveryOption) {
  const auto o =
      Parse({"--windowed", "--size", "800x600", "--data-dir", "/tmp/x", "--scene", "Demo",
             "--screenshot", "out.png", "--after", "2.5", "--mute", "--no-vsync"});
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->windowed);
  EXPECT_EQ(o->width, 800);
  EXPECT_EQ(o->height, 600);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->scene, "Demo");
  EXPECT_EQ(o->screenshot, "out.png");
  EXPECT_FLOAT_EQ(o->after, 2.5f);
  EXPECT_TRUE(o->mute);
  EXPECT_FALSE(o->vsync);
  // Parsed apart from the rest because a benchmark and a screenshot are refused together.
  EXPECT_EQ(Parse({"--bench-frames", "300"})->benchFrames, 300);
  const auto keyed =
      Parse({"--screenshot", "a.png", "--key", "Tab@1.5", "--key", "Return@2", "--after", "3"});
  ASSERT_TRUE(keyed);
  ASSERT_EQ(keyed->keys.size(), 2u);
  EXPECT_EQ(keyed->keys[0].key, engine::KeyCode::Tab);
  EXPECT_FLOAT_EQ(keyed->keys[0].at, 1.5f);
  EXPECT_EQ(keyed->keys[1].key, engine::KeyCode::Return);
  EXPECT_TRUE(Parse({"--help"})->help);
}

TEST(LaunchOptionsTest, BadInputSaysWhatIsWrong) {
  // Each message needs only to contain its fragment. "12a0x720" must not pass as 12, and "nan"
  // needs its own care because every ordered comparison with it is false. After --scene, "--mute"
  // counts as a missing value, while "-1" after --after is read and then refused.
  const struct {
    std::vector<std::string_view> args;
    const char* says;
  } cases[] = {
      {{"--size", "1280"}, "--size wants"},
      {{"--size", "10x10"}, "--size wants"},
      {{"--size", "12a0x720"}, "--size wants"},
      {{"--size"}, "--size needs a value"},
      {{"--scene", "--mute"}, "--scene needs a value"},
      {{"--after", "-1"}, "--after wants"},
      {{"--after", "nan"}, "--after wants"},
      {{"--bench-frames", "0"}, "--bench-frames wants"},
      {{"--bench-frames", "many"}, "--bench-frames wants"},
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--windowed", "--fullscreen"}, "contradict"},
      {{"--screenshot", "a.png", "--bench-frames", "5"}, "cannot run together"},
      {{"--screenshot", "a.png", "--key", "Tab"}, "--key wants NAME@SECONDS"},
      {{"--screenshot", "a.png", "--key", "Hyper@1"}, "--key wants NAME@SECONDS"},
      {{"--screenshot", "a.png", "--key", "Tab@-1"}, "--key wants NAME@SECONDS"},
      {{"--bench-frames", "5", "--key", "Tab@1"}, "not with --bench-frames"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(FrameLayoutTest, PortraitIsACentredNineBySixteenFrame) {
  const PixelRect land = FrameIn(1280, 720, false);
  EXPECT_EQ(land.width, 1280);
  EXPECT_EQ(land.height, 720);
  const PixelRect port = FrameIn(1280, 720, true);
  EXPECT_EQ(port.height, 720);
  // 720 * 9 / 16 = 405, which leaves 437 pixels to the left after integer division.
  EXPECT_EQ(port.width, 405);
  EXPECT_EQ(port.x, (1280 - 405) / 2);
  // A tall narrow window: the frame is as wide as the window.
  const PixelRect narrow = FrameIn(300, 1000, true);
  EXPECT_EQ(narrow.width, 300);
  // 300 * 16 / 9 = 533.3, cut to 533.
  EXPECT_EQ(narrow.height, 533);
  EXPECT_EQ(narrow.y, (1000 - 533) / 2);
}

TEST(FrameLayoutTest, WindowPointsTurnIntoFramePointsFromTheBottomLeft) {
  const PixelRect port = FrameIn(1280, 720, true);
  float x = 0, y = 0;
  // Window y counts down from the top, so 700 in a window 720 high is 20 above the bottom.
  EXPECT_TRUE(WindowToFrame(port, 720, port.x + 10.0f, 700, x, y));
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 20);
  EXPECT_FALSE(WindowToFrame(port, 720, 100, 300, x, y));  // on the dark bar
}

}  // namespace

TEST(LaunchOptionsTest, QualityAndRenderScaleForTheRun) {
  // An empty optional means the option was not given, which differs from any chosen value.
  EXPECT_FALSE(Parse({})->quality);
  EXPECT_FALSE(Parse({})->renderScale);
  const auto o = Parse({"--quality", "High", "--render-scale", "75"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->quality, engine::GraphicsQuality::High);
  EXPECT_EQ(o->renderScale, 75);
  EXPECT_EQ(Parse({"--quality", "low"})->quality, engine::GraphicsQuality::Low);
  // The first element spells out its type because bare braces give the compiler nothing to deduce
  // from. "7O" ends in a letter, so reading only the leading digit would miss it.
  for (const std::vector<std::string_view>& bad :
       {std::vector<std::string_view>{"--quality", "ultra"},
        {"--render-scale", "49"},
        {"--render-scale", "101"},
        {"--render-scale", "7O"},
        {"--quality"}}) {
    std::string error;
    EXPECT_FALSE(render::ParseLaunchOptions(bad, error)) << bad[0];
    EXPECT_NE(error.find(bad[0]), std::string::npos) << error;
  }
}
