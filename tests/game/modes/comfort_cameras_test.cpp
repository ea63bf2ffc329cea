// The player's comfort settings, saved before the game starts, reach the
// driving camera of every mode scene (the drift and parking courses load over
// the city and drive with its camera), and a camera shake turned off leaves
// the stunt camera where it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/harness/game_host.h"
#include "engine/graphics/camera.h"
#include "game/modes/open_world/car_free_mode_manager.h"
#include "game/modes/stunt/stunt_host.h"
#include "kits/bike/bike_camera.h"
#include "kits/vehicle/vehicle_camera.h"

namespace {

using engine::Vector3;

constexpr float kFieldOfView = 82, kDistance = 1.4f;

float Flat(const Vector3& a, const Vector3& b) {
  return glm::length(Vector3{a.x - b.x, 0, a.z - b.z});
}

// The camera that chases the player: the one active chase camera with a target.
void ExpectTheComfortChase(app::GameHost& game) {
  engine::Engine& e = game.engine();
  int chases = 0;
  for (vehicle::VehicleCamera* cam : e.FindObjectsOfType<vehicle::VehicleCamera>()) {
    if (!cam->enabled() || !cam->following || !cam->target) continue;
    ++chases;
    const float fov = cam->GetComponent<engine::Camera>()->fieldOfView;
    EXPECT_GE(fov, kFieldOfView - 0.01f) << cam->gameObject().name;
    EXPECT_LE(fov, kFieldOfView + (cam->maxFieldOfView - cam->minFieldOfView) + 0.01f);
    EXPECT_NEAR(Flat(cam->transform().Position(), cam->target->transform.Position()),
                cam->distance * kDistance, 0.05f)
        << cam->gameObject().name;
  }
  for (bike::BikeCamera* cam : e.FindObjectsOfType<bike::BikeCamera>()) {
    if (!cam->enabled() || !cam->target) continue;
    ++chases;
    EXPECT_FLOAT_EQ(cam->GetComponent<engine::Camera>()->fieldOfView, kFieldOfView);
    // The chase eases after the bike, so it trails the wanted place a little.
    EXPECT_NEAR(Flat(cam->transform().Position(), cam->target->transform.Position()),
                cam->distance * kDistance, cam->distance * 0.25f)
        << cam->gameObject().name;
  }
  EXPECT_EQ(chases, 1) << "one chase camera on the player";
}

void SaveComfort(app::GameHost& game) {
  game.SetFloat("ComfortFieldOfView", kFieldOfView);
  game.SetFloat("ComfortCameraDistance", kDistance);
}

TEST(ComfortCameras, TheSavedFieldOfViewAndDistanceReachEveryModesChase) {
  struct Case {
    const char* scene;
    float untilDriving;  // seconds of intro, countdown or lights
    const char* skip;    // a button that ends the opening view, if any
  } cases[] = {
      {"SecondMode", 14, nullptr},        {"DerbyMode", 10, nullptr},
      {"OpenWorld", 3, nullptr},          {"NightRaceTrack", 10, nullptr},
      {"Day TimeGreenLand", 10, nullptr}, {"BikeMode", 1.1f, "SkipButton"},
      {"BikeFreeMode", 2, nullptr},       {"Scene Day Bike", 2, nullptr},
      {"CarFreeMode", 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    app::GameHost game;
    game.SetInt("CurrentLevel", 2);
    SaveComfort(game);
    ASSERT_TRUE(game.Start(c.scene).ok);
    game.Wait(c.untilDriving);
    if (c.skip) {
      ASSERT_TRUE(game.Press(c.skip).ok);
    }
    game.Wait(1);
    ExpectTheComfortChase(game);
  }

  SCOPED_TRACE("Game");
  StuntHost stunt;
  stunt.SavedFloat("ComfortFieldOfView", kFieldOfView)
      .SavedFloat("ComfortCameraDistance", kDistance)
      .Start();
  stunt.SkipIntro();
  stunt.GetInAndDrive();
  stunt.host->Wait(1);
  ExpectTheComfortChase(*stunt.host);
}

// Off, the stunt camera's shake component never moves the camera; on, it
// shakes it and puts it back, both when the camera is held still, as the
// game's own shots hold it, and while it chases the standing car.
TEST(ComfortCameras, CameraShakeOffLeavesTheStuntCameraStill) {
  for (const bool chasing : {false, true}) {
    for (const int shake : {1, 0}) {
      SCOPED_TRACE(std::string(shake ? "shake on" : "shake off") + (chasing ? ", chasing" : ""));
      StuntHost s;
      s.Saved("ComfortCameraShake", shake).Start();
      s.SkipIntro();
      s.GetInAndDrive();
      vehicle::VehicleCamera& cam = *s.Gm().vehicleCamera;
      cam.SetFollowing(chasing);
      s.host->Wait(chasing ? 2 : 0);  // the car settles on its wheels
      s.host->Frames(1);
      const Vector3 rest = cam.transform().Position();
      // The standing car still creeps a few millimetres a second.
      const float still = chasing ? 0.02f : 1e-3f;
      ASSERT_TRUE(s.host->Call("CameraShake.ShakeIt").ok);
      float moved = 0;
      for (int frame = 0; frame < 20; ++frame) {
        s.host->Frames(1);
        moved = std::max(moved, glm::length(cam.transform().Position() - rest));
      }
      if (shake)
        EXPECT_GT(moved, 0.05f);
      else
        EXPECT_LT(moved, still);
      s.host->Wait(1);
      EXPECT_LT(glm::length(cam.transform().Position() - rest), still);
      EXPECT_EQ(cam.shakeOffset, Vector3(0, 0, 0));
    }
  }
}

// The free ride's boost blurs the view; radial blur off, the blur asked for
// is kept but none is drawn.
TEST(ComfortCameras, RadialBlurOffDrawsNoBlurOnTheBoost) {
  for (const int blur : {1, 0}) {
    SCOPED_TRACE(blur ? "blur on" : "blur off");
    app::GameHost game;
    game.SetInt("ComfortRadialBlur", blur);
    ASSERT_TRUE(game.Start("CarFreeMode").ok);
    game.Frames(2);
    ASSERT_TRUE(game.Call("CarFreeModeManager.UseNitro").ok);
    const engine::Camera& cam = *game::CarFreeModeManager::instance->blurradial;
    EXPECT_GT(cam.radialBlurStrength, 0);
    EXPECT_EQ(cam.ShownRadialBlur(), blur ? cam.radialBlurStrength : 0);
  }
}

}  // namespace
