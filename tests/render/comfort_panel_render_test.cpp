// The menu's comfort panel drawn, and its text size reaching the drawing.
// Set COMFORT_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "drawn_game.h"

namespace {

class ComfortPanelRender : public DrawnGame {
 protected:
  ComfortPanelRender() : DrawnGame("comfort", "COMFORT_SHOTS") {}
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
