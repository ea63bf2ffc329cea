// The menu left alone: it asks the window for a calm frame rate, and after a
// while rests (the orbit stops, the rate drops) until the player acts again.
#include <gtest/gtest.h>

#include "engine/input/key_code.h"
#include "game/menu/rotate_camera.h"
#include "game/shell/calm_frame_rate.h"
#include "main_menu_test_support.h"

namespace {

int CalmRate(app::GameHost& host) {
  return host.engine().GetTime().calmFrameRate;
}

game::RotateCamera& Camera(MenuHost& s) {
  return *s.Object("CameraScript")->GetComponent<game::RotateCamera>();
}

}  // namespace

TEST(MenuRest, TheMenuLeftAloneRestsAndTheFirstKeyWakesIt) {
  MenuHost s;
  s.Returning();
  app::GameHost& host = s.StartMenu();
  const game::CalmFrameRate& calm = *game::CalmFrameRate::instance;
  EXPECT_EQ(CalmRate(host), calm.framesPerSecond);
  game::RotateCamera& cam = Camera(s);
  const float before = cam.x;
  host.Wait(2);
  EXPECT_NE(cam.x, before) << "the garage camera no longer idles round the car";

  host.Wait(calm.restAfter);
  EXPECT_TRUE(game::CalmFrameRate::Resting());
  EXPECT_EQ(CalmRate(host), calm.restFrameRate);
  const float rested = cam.x;
  host.Wait(1);
  EXPECT_EQ(cam.x, rested) << "the orbit goes on while the menu rests";

  host.Key(engine::KeyCode::RightArrow);
  host.Frames(2);
  EXPECT_FALSE(game::CalmFrameRate::Resting());
  EXPECT_EQ(CalmRate(host), calm.framesPerSecond);
  host.Wait(0.5f);
  EXPECT_NE(cam.x, rested) << "the orbit did not start again";

  // A driving scene keeps the display's rate.
  ASSERT_TRUE(host.Start("Game").ok);
  host.Frames(2);
  EXPECT_EQ(CalmRate(host), 0);
}
