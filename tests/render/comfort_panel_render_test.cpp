// The menu's comfort panel drawn, and its text size reaching the drawing.
// Set COMFORT_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/harness/game_host.h"
#include "render/frontend/frontend.h"

namespace {

class ComfortPanelRender : public ::testing::Test {
 protected:
  ComfortPanelRender() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    render::LaunchOptions o;
    o.width = 1280;
    o.height = 720;
    o.mute = true;
    o.vsync = false;
    frontend = std::make_unique<render::Frontend>(o);
    opened = frontend->Open("comfort");
    host = std::make_unique<app::GameHost>();
    frontend->Attach(host->engine());
  }
  void Shot(const std::string& name) {
    frontend->Draw();
    pixels = frontend->ReadFrame(width, height);
    if (const char* dir = std::getenv("COMFORT_SHOTS"))
      frontend->SaveScreenshot(std::string(dir) + "/" + name + ".png");
  }
  void Press(const char* name) {
    const app::HostResult r = host->Press(name);
    ASSERT_TRUE(r.ok) << r.error;
  }
  // Light pixels (text) in a band of rows, counted from the top.
  int LightPixels(int top, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        n += pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200;
      }
    return n;
  }

  std::unique_ptr<render::Frontend> frontend;
  std::unique_ptr<app::GameHost> host;
  bool opened = false;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

// A larger text size draws the panel's words larger: more of the screen is
// text, and a smaller size less.
TEST_F(ComfortPanelRender, ThePanelShowsAndItsTextFollowsTheTextSize) {
  ASSERT_TRUE(opened);
  host->SetInt("FirstTime", 1);
  ASSERT_TRUE(host->Start("MainMenu").ok);
  host->Frames(2);
  Press("SettingsButton");
  Shot("settings");
  Press("ComfortButton");
  host->Frames(1);
  Shot("comfort_normal");
  const int normal = LightPixels(0, height);
  Press("TextSizeButton");
  host->Frames(1);
  Shot("comfort_large");
  const int large = LightPixels(0, height);
  Press("TextSizeButton");
  host->Frames(1);
  Shot("comfort_small");
  const int small = LightPixels(0, height);
  EXPECT_GT(large, normal);
  EXPECT_LT(small, normal);
}

}  // namespace
