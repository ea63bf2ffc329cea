// The three race scenes drawn mid-race, the autopilot driving: the race
// readout and the mini-map with the player's dot are on screen. Set
// RACE_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <string>

#include "content/autopilot/autopilot_switch.h"
#include "drawn_game.h"

namespace {

struct Pixel {
  int r, g, b;
};

class RaceScenesRender : public DrawnGame {
 protected:
  RaceScenesRender() : DrawnGame("races", "RACE_SHOTS") {}
  Pixel At(int x, int yFromTop) const {
    const size_t i = (static_cast<size_t>(yFromTop) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  // Pixels of the player's map dot (bright yellow) inside a screen box.
  int YellowIn(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Pixel p = At(x, y);
        n += p.r > 200 && p.g > 170 && p.b < 80;
      }
    return n;
  }
};

TEST_F(RaceScenesRender, EveryRaceSceneShowsItsReadoutAndMapMidRace) {
  ASSERT_TRUE(opened);
  struct Case {
    const char* scene;
    const char* key;
    int level;
    float after;  // game seconds from the scene's start
    int mapX0, mapY0, mapX1, mapY1;
  };
  for (const Case c : {Case{"SecondMode", "CurrentLevel", 3, 30, 20, 294, 240, 464},
                       Case{"NightRaceTrack", "RaceLevelNu", 3, 30, 900, 140, 1100, 280},
                       Case{"Day TimeGreenLand", "RaceLevelNu2", 4, 30, 900, 140, 1100, 280}}) {
    SCOPED_TRACE(c.scene);
    host->SetInt(c.key, c.level);
    ASSERT_TRUE(host->Start(c.scene).ok);
    host->Frames(2);
    ASSERT_TRUE(content::SetAutopilot(true));
    host->Wait(c.after);
    Shot(std::string("race_") + c.scene);
    // The readout's dark panel top left, the player's yellow dot on the map.
    const Pixel panel = At(30, c.scene == std::string("SecondMode") ? 270 : 440);
    EXPECT_LT(panel.r + panel.g + panel.b, 200);
    EXPECT_GT(YellowIn(c.mapX0, c.mapY0, c.mapX1, c.mapY1), 20);
  }
}

}  // namespace
