// The level's best run drawn as a see-through car ahead of the player. Set
// GHOST_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include "content/stunt/stunt_autopilot.h"
#include "drawn_game.h"
#include "engine/core/time.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/shell/ghost_driver.h"
#include "kits/vehicle/autopilot.h"

namespace {

class GhostRender : public DrawnGame {
 protected:
  GhostRender() : DrawnGame("ghost", "GHOST_SHOTS") {}

  game::IngameManager& Gm() { return *game::IngameManager::gm; }
  game::GhostDriver& Driver() { return *host->engine().FindObjectOfType<game::GhostDriver>(true); }
  // Hurdle level 1 up to the car, then the autopilot.
  void StartDriving() {
    host->SetInt("FirstTime_GamePlay", 1);
    host->SetInt("tutoshow", 1);
    host->SetInt("CurrentLevel", 1);
    game::IngameManager::StuntMode_New_Bool = true;
    ASSERT_TRUE(host->Start("Game").ok);
    host->Wait(0.5f);
    Press("HulkSkipButton0");
    host->Wait(3.5f);
    ASSERT_TRUE(Gm().Player);
    Gm().PlayerCharacterObjects[0]->transform.SetPosition(Gm().Player->transform.Position() +
                                                          engine::Vector3{-2, 0, 0});
    host->Frames(2);
    Press("CarEnterBtn");
    host->Wait(2.8f);
    Press("SkipCameraAnimation");
    host->Frames(2);
    Press("SkipButton");
    host->Frames(2);
    ASSERT_TRUE(content::SetStuntAutopilot(true));
  }
};

TEST_F(GhostRender, TheBestRunDrivesAheadAsASeeThroughCar) {
  ASSERT_TRUE(opened);
  StartDriving();
  for (int i = 0; i < 300 && !Gm().GameFinished; ++i) host->Wait(0.5f);
  ASSERT_TRUE(Gm().GameFinished);
  host->Frames(2);
  ASSERT_TRUE(Driver().savedThisRun());

  // The same level again; this time the driver hesitates after the start,
  // so the ghost gets ahead.
  StartDriving();
  auto* pilot = Gm().Player->GetComponent<vehicle::Autopilot>();
  ASSERT_NE(pilot, nullptr);
  host->Wait(1.0f);
  pilot->SetEnabled(false);
  host->Wait(1.2f);
  pilot->SetEnabled(true);
  host->Wait(0.6f);
  ASSERT_NE(Driver().ghost(), nullptr);
  EXPECT_TRUE(Driver().ghost()->activeInHierarchy());
  Shot("1_ghost_ahead");
  host->Wait(0.5f);
  EXPECT_TRUE(Driver().ghost()->activeInHierarchy());
  Shot("2_ghost_ahead_later");
  // Switched off on the pause panel, it is gone.
  Press("PauseButton");
  host->Frames(2);
  Press("GhostSwitch");
  host->Frames(2);
  Shot("3_pause_panel_switch");
  EXPECT_FALSE(game::GhostDriver::Enabled());
  Press("ResumeBtn");
  host->Frames(2);
  EXPECT_FALSE(Driver().ghost()->activeInHierarchy());
  Shot("4_ghost_off");
}

}  // namespace
