// A mega-ramp run watched again: the trackside camera, then the jump slowed
// down and framed from its side, then the chase camera. Set REPLAY_SHOTS to a
// folder to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/stunt/stunt_autopilot.h"
#include "drawn_game.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/shell/replay_director.h"

namespace {

class ReplayRender : public DrawnGame {
 protected:
  ReplayRender() : DrawnGame("replay", "REPLAY_SHOTS") {}
  game::IngameManager& Gm() { return *game::IngameManager::gm; }
  game::ReplayDirector& Director() {
    return *host->engine().FindObjectOfType<game::ReplayDirector>(true);
  }
  bool Shown(const char* name) {
    engine::GameObject* g = host->engine().Scenes().FindAny(name);
    return g && g->activeInHierarchy();
  }
  // Frames until `done`, at most `cap`.
  template <typename F>
  void Until(F done, int cap = 6000) {
    for (int i = 0; i < cap && !done(); ++i) host->Frames(1);
  }
  // How far the picture is from one flat colour: a camera looking at the
  // world sees sky, ground and the car.
  int Spread() const {
    int lo = 255, hi = 0;
    for (size_t i = 0; i < pixels.size(); i += 4 * 97) {
      lo = std::min<int>(lo, pixels[i + 1]);
      hi = std::max<int>(hi, pixels[i + 1]);
    }
    return hi - lo;
  }
};

TEST_F(ReplayRender, TheJumpIsShownSlowedDownFromItsSide) {
  ASSERT_TRUE(opened);
  host->SetInt("FirstTime_GamePlay", 1);
  host->SetInt("tutoshow", 1);
  host->SetInt("CurrentLevel", 1);
  game::IngameManager::StuntMode_New_Bool = false;
  ASSERT_TRUE(host->Start("Game").ok);
  ASSERT_TRUE(content::SetStuntAutopilot(true));
  Until([&] { return game::IngameManager::gm && Gm().GameFinished; }, 60 * 200);
  ASSERT_TRUE(Gm().GameFinished);
  content::SetStuntAutopilot(false);
  Until([&] { return Shown("MissionCompletePanel"); });
  host->Wait(1);
  Press("MissionCompletePanelReplayButton");
  game::ReplayDirector& d = Director();
  Until([&] { return d.playing(); }, 120);
  ASSERT_TRUE(d.playing());
  ASSERT_FALSE(d.jumps().empty());
  const auto [takeoff, landing] = d.jumps().back();

  Until([&] { return d.step() >= std::min(100, takeoff - 20); });
  ASSERT_FALSE(d.slowMotion());
  Shot("1_replay_trackside");
  EXPECT_EQ(d.CameraName(), "TRACKSIDE");
  EXPECT_GT(Spread(), 40);

  Until([&] { return d.step() >= (takeoff + landing) / 2; });
  ASSERT_TRUE(d.slowMotion());
  EXPECT_EQ(engine::Time::timeScale(), game::ReplayDirector::kSlowMotion);
  Shot("2_replay_jump_camera");
  EXPECT_NE(d.label->text.find("JUMP CAM  0.25x"), std::string::npos) << d.label->text;
  EXPECT_GT(Spread(), 40);

  Until([&] { return d.step() > landing + game::ReplayDirector::kAfterLanding + 5; });
  Press("ReplayCameraButton");
  host->Frames(20);
  Shot("3_replay_chase");
  EXPECT_EQ(d.CameraName(), "CHASE");
  Press("ReplayLeaveButton");
  host->Frames(2);
  EXPECT_FALSE(d.playing());
  EXPECT_TRUE(Shown("MissionCompletePanel"));
  Shot("4_back_to_the_result");
}

}  // namespace
