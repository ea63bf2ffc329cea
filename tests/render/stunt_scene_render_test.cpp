// The "Game" scene drawn in its states: intro, on foot, driving and the
// result. Set STUNT_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/colors.h"
#include "game/modes/stunt/ingame_manager.h"

#include "drawn_game.h"

namespace {

struct Pixel {
  int r, g, b;
};

class StuntSceneRender : public DrawnGame {
 protected:
  StuntSceneRender() : DrawnGame("stunt", "STUNT_SHOTS") {}
  Pixel At(int x, int yFromTop) const {
    const size_t i = (static_cast<size_t>(yFromTop) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
};

TEST_F(StuntSceneRender, IntroOnFootDrivingAndResultShowWhatTheyShould) {
  ASSERT_TRUE(opened);
  host->SetInt("FirstTime_GamePlay", 1);
  host->SetInt("tutoshow", 1);
  host->SetInt("CurrentLevel", 1);
  game::IngameManager::StuntMode_New_Bool = true;
  ASSERT_TRUE(host->Start("Game").ok);
  host->Wait(6);
  Shot("1_intro");
  // The skip button sits bottom centre, in the intro's orange.
  const Pixel skip = At(640, 660);
  EXPECT_GT(skip.r, 180);
  EXPECT_LT(skip.b, 90);

  Press("HulkSkipButton0");
  host->Wait(2);
  game::IngameManager& gm = *game::IngameManager::gm;
  ASSERT_TRUE(gm.Player);
  gm.PlayerCharacterObjects[0]->transform.SetPosition(gm.Player->transform.Position() +
                                                      engine::Vector3{-2.5f, 0, -1});
  host->Frames(2);
  Shot("2_on_foot");
  // The green enter button on the right, the sky at the top of the view.
  const Pixel enter = At(1045, 295);
  EXPECT_GT(enter.g, 120);
  EXPECT_LT(enter.r, 90);
  const Pixel sky = At(640, 140);
  EXPECT_GT(sky.b, sky.r);

  Press("CarEnterBtn");
  host->Wait(2.8f);
  Press("SkipCameraAnimation");  // skips the preview too
  host->Wait(2);
  Shot("3_driving");
  // The gas pedal bottom right.
  const Pixel gas = At(1190, 620);
  EXPECT_LT(gas.r, 90);

  gm.LevelFinished();
  host->Wait(3.3f);
  Shot("4_result");
  // The result's green next button in the middle of its dialog.
  const Pixel next = At(640, 400);
  EXPECT_GT(next.g, 120);
}

}  // namespace
