// The shipped "Game" scene's closing intro shot and the stunt levels' plane fly-overs.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string_view>

#include "engine/animation/timeline_player.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/controlling_animation_from_start.h"
#include "game/modes/stunt/level_manager_script.h"
#include "stunt_host.h"

namespace {

// The driver intro tours at full speed; 19 s in its closing shot shows and
// plays at 0.3 until the intro ends. A skipped intro never shows it.
TEST(LevelCinematics, TheIntrosClosingShotShowsNineteenSecondsInAndPlaysSlowly) {
  StuntHost s;
  s.Hurdle(1).Start();
  s.host->Frames(5);  // the track loads, then the intro shows
  ASSERT_TRUE(s.Shown("levelStartAnimations0"));
  engine::GameObject* shot = s.Object("ClosingShot");
  ASSERT_NE(shot, nullptr);
  auto* timeline = shot->GetComponent<engine::TimelinePlayer>();
  ASSERT_NE(timeline, nullptr);
  s.host->Wait(18.5f);
  EXPECT_FALSE(shot->activeSelf());
  EXPECT_FLOAT_EQ(timeline->time(), 0);
  s.host->Wait(1);
  ASSERT_TRUE(s.Shown("ClosingShot"));
  EXPECT_FLOAT_EQ(timeline->speed(), game::ControllingAnimationFromStart::kSlowSpeed);
  const float before = timeline->time();
  s.host->Wait(2);
  EXPECT_NEAR(timeline->time() - before, 0.6f, 0.05f);
  EXPECT_LT(timeline->time(), timeline->duration());  // still pushing in as the intro ends

  StuntHost skipped;
  skipped.Hurdle(1).Start();
  skipped.SkipIntro();
  skipped.host->Wait(20);
  EXPECT_FALSE(skipped.Shown("ClosingShot"));
}

engine::GameObject* Below(StuntHost& s, std::string_view name) {
  for (const auto& g : game::ChainBelow(s.Gm().levelscript->gameObject(), false))
    if (g->name == name) return g.Get();
  ADD_FAILURE() << "no " << name << " in the level";
  return nullptr;
}

// Levels 3, 7 and 11 of both sets hold a plane that waits in the sky until
// the car drives into its fly-by zone, then crosses the track.
TEST(LevelCinematics, APlaneCrossesTheTrackOnceTheCarReachesItsFlyByZone) {
  for (const bool hurdle : {true, false}) {
    SCOPED_TRACE(hurdle ? "hurdle 3" : "mega ramp 3");
    StuntHost s;
    s.Family(hurdle, 3).Start();
    s.SkipIntro();
    s.GetInAndDrive();
    const game::LevelDataScript& data = *s.Gm().levelscript;
    ASSERT_FALSE(data.plane.empty());
    ASSERT_TRUE(data.levelmanagerscript);
    EXPECT_EQ(data.levelmanagerscript->Type().Name(), "LevelManagerScript");
    engine::GameObject& plane = *data.plane[0];
    const engine::Vector3 parked = plane.transform.Position();
    s.host->Wait(1);
    EXPECT_EQ(plane.transform.Position(), parked);

    engine::GameObject* zone = Below(s, "PlaneFlyBy1");
    ASSERT_NE(zone, nullptr);
    auto& body = *s.Gm().Player->GetComponent<engine::Rigidbody>();
    body.SetVelocity({0, 0, 0});
    body.MovePosition(zone->transform.Position());
    s.host->Wait(3);
    const float flown = glm::distance(plane.transform.Position(), parked);
    EXPECT_GT(flown, 100);  // 360 m in 9 s
    EXPECT_LT(flown, 140);
  }
}

}  // namespace

namespace {

// Behind the result panel (time stopped) a drag beside the box swings the
// finishing scene's camera round the podium, within its range.
TEST(LevelCinematics, DraggingBesideTheResultBoxSwingsTheShowcaseCamera) {
  StuntHost s;
  s.Hurdle(2).Start();
  s.SkipIntro();
  s.Gm().LevelFinished();
  s.host->Wait(3.2f);
  ASSERT_TRUE(s.Shown("MissionCompletePanel"));
  ASSERT_TRUE(s.HasScene("FirstModeLevelFinishAnim"));
  ASSERT_EQ(engine::Time::timeScale(), 0);
  engine::GameObject* swing = s.Object("FinishSwing");
  ASSERT_NE(swing, nullptr);
  const float before = swing->transform.EulerAngles().y;

  auto& input = s.host->engine().Get<engine::Input>();
  // Left of the box, clear of its buttons.
  const float x = 60, y = static_cast<float>(engine::Screen::height()) / 2;
  input.PointerDown(x, y);
  s.host->Frames(1);
  for (int i = 1; i <= 10; ++i) {
    input.PointerMove(x + 40.0f * i, y);
    s.host->Frames(1);
  }
  const float swung = swing->transform.EulerAngles().y;
  EXPECT_GT(swung - before, 5);
  for (int i = 11; i <= 60; ++i) {
    input.PointerMove(x + 40.0f * i, y);
    s.host->Frames(1);
  }
  EXPECT_NEAR(swing->transform.EulerAngles().y, 70, 0.5f);  // held at its limit
  input.PointerUp(x + 2400, y);
  s.host->Frames(2);
  const float released = swing->transform.EulerAngles().y;
  input.PointerMove(x, y);
  s.host->Frames(2);
  EXPECT_FLOAT_EQ(swing->transform.EulerAngles().y, released);
}

}  // namespace
