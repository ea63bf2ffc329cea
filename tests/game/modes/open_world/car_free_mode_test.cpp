#include <gtest/gtest.h>

#include <cmath>

#include <cstdio>
#include "content/autopilot/autopilot_switch.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "game/ads/ads_test_support.h"
#include "game/modes/open_world/car_free_mode_manager.h"
#include "kits/vehicle/autopilot.h"
#include "kits/vehicle/vehicle_settings.h"

using game::CarFreeModeManager;

namespace {

// The real "CarFreeMode" scene started on its own, its first frames run.
struct FreeHost : ShellHost {
  FreeHost& Memory(int mb) {
    options.memoryMB = mb;
    return *this;
  }
  FreeHost& Saved(std::string key, int value) {
    Configure([key, value](engine::Engine& e) { e.Get<engine::Store>().SetInt(key, value); });
    return *this;
  }
  app::GameHost& StartFree() {
    Make();
    EXPECT_TRUE(host->Start("CarFreeMode").ok);
    host->Frames(2);
    return *host;
  }
  CarFreeModeManager& M() { return *CarFreeModeManager::instance; }
  vehicle::CarController& Car() { return *M().playerCar; }
  engine::Vector3 CarAt() { return Car().transform().Position(); }
  engine::Vector3 SpawnAt() { return M().carSpawnPoint->transform.Position(); }
  void Call(const std::string& op) { EXPECT_TRUE(host->Call("CarFreeModeManager." + op).ok) << op; }
};

TEST(CarFreeMode, TheSavedCarIsCreatedAtTheSpawnAndAnIndexOutOfRangeDrivesCarZero) {
  struct Case {
    int saved;
    int driven;
    bool logged;
  };
  for (const Case c :
       {Case{3, 3, false}, Case{0, 0, false}, Case{12, 0, true}, Case{-1, 0, true}}) {
    FreeHost s;
    s.Saved("SelectedVehicle", c.saved);
    app::GameHost& game = s.StartFree();
    ASSERT_TRUE(s.M().playerCar) << c.saved;
    EXPECT_EQ(s.M().carIndex, c.driven) << c.saved;
    EXPECT_EQ(s.Car().gameObject().name, "PlayerCar" + std::to_string(c.driven));
    EXPECT_EQ(engine::Log::ContainsPrefix("CarFreeModeManager: SelectedVehicle"), c.logged);
    EXPECT_LT(glm::distance(s.CarAt(), s.SpawnAt()), 1.0f);
    EXPECT_EQ(s.M().playerCamera->target.Get(), &s.Car().gameObject());
    EXPECT_FLOAT_EQ(s.M().Original_CarSpeed, s.Car().maxspeed);
    (void)game;
  }
}

TEST(CarFreeMode, TheCarDrivesFromTheKeyboardOnThePark) {
  FreeHost s;
  app::GameHost& game = s.StartFree();
  const engine::Vector3 start = s.CarAt();
  s.M().mobilebuttons->gas.SetValue(1);
  game.Wait(4);
  EXPECT_GT(s.Car().speed(), 30);
  EXPECT_GT(glm::distance(s.CarAt(), start), 20);
  EXPECT_GT(s.CarAt().y, -0.5f);  // on the ground, not through it
}

TEST(CarFreeMode, SlidersStartAtTheSavedVolumesAndEachSetsOnlyItsOwn) {
  FreeHost s;
  app::GameHost& game = s.StartFree();
  ASSERT_TRUE(game.Press("PauseButton").ok);
  // Never saved: the sound slider starts at 0, the music at what is heard.
  EXPECT_EQ(s.M().sound->value(), 0);
  EXPECT_EQ(s.M().music->value(), 1);
  ASSERT_TRUE(game.SetSlider("music", 0.6f).ok);
  EXPECT_FLOAT_EQ(engine::AudioListener::musicVolume(), 0.6f);
  EXPECT_FLOAT_EQ(game.store().GetFloat("MusicValue"), 0.6f);
  ASSERT_TRUE(game.SetSlider("music", 0).ok);
  EXPECT_FALSE(engine::AudioListener::pause());  // the car is still heard
  EXPECT_EQ(engine::AudioListener::musicVolume(), 0);
  ASSERT_TRUE(game.SetSlider("sound", 0.3f).ok);
  EXPECT_FLOAT_EQ(engine::AudioListener::soundVolume(), 0.3f);
  EXPECT_FLOAT_EQ(game.store().GetFloat("SoundValue"), 0.3f);
  EXPECT_EQ(engine::AudioListener::musicVolume(), 0);
  // The next visit starts each slider at its own saved value.
  ASSERT_TRUE(game.Start("CarFreeMode").ok);
  game.Frames(2);
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(s.M().sound->value(), 0.3f);
  EXPECT_EQ(s.M().music->value(), 0);
}

TEST(CarFreeMode, ResetLiftsTheCarByTwoOnEachAxisAndKeepsTheSpawnRotation) {
  FreeHost s;
  app::GameHost& game = s.StartFree();
  game.Wait(1);
  // Knock the car about first.
  s.Car().transform().SetRotation(engine::Euler(0, 70, 20));
  auto* rb = s.Car().gameObject().GetComponent<engine::Rigidbody>();
  rb->SetVelocity({5, 0, 5});
  engine::Vector3 before = s.CarAt();
  s.Call("ResetCar");
  engine::Vector3 after = s.CarAt();
  EXPECT_NEAR(after.x - before.x, 2, 0.01f);
  EXPECT_NEAR(after.y - before.y, 2, 0.01f);
  EXPECT_NEAR(after.z - before.z, 2, 0.01f);
  EXPECT_LT(glm::length(rb->velocity()), 0.01f);
  const engine::Quaternion spawn = s.M().carSpawnPoint->transform.Rotation();
  EXPECT_GT(std::abs(glm::dot(s.Car().transform().Rotation(), spawn)), 0.9999f);
  before = after;
  s.Call("ResetCar");
  after = s.CarAt();
  EXPECT_NEAR(after.y - before.y, 2, 0.01f);
  EXPECT_NEAR(after.x - before.x, 2, 0.01f);
}

TEST(CarFreeMode, BoostHoldsTheGasAndAfterItTheCarHasItsOwnTorqueBack) {
  for (int memory : {4096, 3072}) {
    FreeHost s;
    app::GameHost& game = s.Memory(memory).StartFree();
    const float templateSpeed = s.Car().maxspeed;
    const float templateTorque = s.Car().maxEngineTorque;
    ASSERT_NE(templateTorque, 3000);
    s.Call("UseNitro");
    EXPECT_TRUE(s.M().useNitro);
    EXPECT_FLOAT_EQ(s.Car().maxspeed, 250);
    EXPECT_FLOAT_EQ(s.Car().maxEngineTorque, 3000);
    EXPECT_FLOAT_EQ(s.M().mobilebuttons->nitro.value(), 5);
    EXPECT_EQ(s.M().blurradial->radialBlurStrength > 0, memory > 3072) << memory;
    game.Wait(2);
    // Nobody touches the gas: the boost holds it.
    EXPECT_FLOAT_EQ(s.M().mobilebuttons->gas.input(), 1);
    EXPECT_GT(s.Car().speed(), 20);
    s.Call("UseNitroStop");
    EXPECT_FALSE(s.M().useNitro);
    EXPECT_FLOAT_EQ(s.Car().maxEngineTorque, templateTorque);
    EXPECT_FLOAT_EQ(s.Car().maxspeed, templateSpeed);
    EXPECT_FLOAT_EQ(s.M().mobilebuttons->nitro.value(), 0);
    EXPECT_EQ(s.M().blurradial->radialBlurStrength, 0);
    game.Frames(3);
    EXPECT_FLOAT_EQ(s.M().mobilebuttons->gas.input(), 0);
  }
}

TEST(CarFreeMode, ControlSchemeButtonsSaveTheSchemeAndSetTheMobileControls) {
  struct Case {
    const char* button;
    int saved;
    vehicle::MobileControlMode mode;
  };
  FreeHost s;
  app::GameHost& game = s.StartFree();
  ASSERT_TRUE(game.Press("PauseButton").ok);
  for (const Case c : {Case{"SteeringControl", 1, vehicle::MobileControlMode::SteeringWheel},
                       Case{"TiltControl", 2, vehicle::MobileControlMode::Tilt},
                       Case{"ButtonsControl", 0, vehicle::MobileControlMode::TouchScreen}}) {
    ASSERT_TRUE(game.Press(c.button).ok) << c.button;
    EXPECT_EQ(game.store().GetInt("Controls"), c.saved);
    EXPECT_EQ(vehicle::VehicleSettings::Current().mobileController, c.mode);
  }
}

TEST(CarFreeMode, PauseShowsAnInterstitialAndFreezesTimeUntilResume) {
  AdsHost s;
  app::GameHost& game = s.WithoutMenu().BootToMenu(AdsHost::kEverythingLoaded);
  game.engine().Scenes().LoadScene("CarFreeMode");
  game.Frames(3);
  ASSERT_TRUE(CarFreeModeManager::instance);
  ASSERT_TRUE(game.Press("PauseButton").ok);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(s.Active("pauseMenu"));
  const float frozen = engine::Time::time();
  game.Wait(2);  // the advert sequence runs in real time
  EXPECT_EQ(s.Shows(adnet::AdKind::Interstitial), 1);
  EXPECT_FLOAT_EQ(engine::Time::time(), frozen);
  game.Wait(6);
  ASSERT_TRUE(game.Press("ResumeButton").ok);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(s.Active("pauseMenu"));
}

TEST(CarFreeMode, PauseWithoutTheAdvertisingObjectStillPauses) {
  FreeHost s;
  app::GameHost& game = s.StartFree();
  ASSERT_TRUE(game.Press("PauseButton").ok);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(s.Active("pauseMenu"));
}

TEST(CarFreeMode, MenuWaitsThreeSecondsThenLoadsWithTheBarAndRestartReloads) {
  FreeHost s;
  app::GameHost& game = s.StartFree();
  ASSERT_TRUE(game.Press("PauseButton").ok);
  ASSERT_TRUE(game.Press("MenuButton").ok);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(s.Active("loadingScreen"));
  game.Wait(2.9f);
  EXPECT_EQ(s.Scene(), "CarFreeMode");
  EXPECT_EQ(s.M().LoadingBar->value(), 0);
  game.Wait(0.1f);
  game.Frames(2);
  EXPECT_GT(s.M().LoadingBar->value(), 0);
  game.Wait(1);
  EXPECT_EQ(s.Scene(), "MainMenu");

  FreeHost r;
  app::GameHost& again = r.StartFree();
  ASSERT_TRUE(again.Press("PauseButton").ok);
  ASSERT_TRUE(again.Press("RestartButton").ok);
  again.Frames(2);
  EXPECT_GT(r.M().LoadingBar->value(), 0);
  again.Wait(0.5f);
  EXPECT_EQ(r.Scene(), "CarFreeMode");
  EXPECT_FALSE(r.Active("loadingScreen"));
}

}  // namespace

namespace {

// qa's `autopilot on` drives the free car round the park's edge track: a lap.
TEST(CarFreeMode, TheAutopilotDrivesALapOfTheParksEdgeTrack) {
  FreeHost s;
  app::GameHost& game = s.StartFree();
  ASSERT_TRUE(content::SetAutopilot(true));
  auto* pilot = s.Car().GetComponent<vehicle::Autopilot>();
  ASSERT_NE(pilot, nullptr);
  EXPECT_TRUE(pilot->loop);
  float seconds = 0;
  while (pilot->lap < 1 && seconds < 240) {
    game.Wait(1);
    seconds += 1;
  }
  std::printf("free park edge track: a lap in %.0f s\n", seconds);
  EXPECT_GE(pilot->lap, 1);
  // Round the edge, not across the middle.
  EXPECT_GT(std::max(std::abs(s.CarAt().x), std::abs(s.CarAt().z)), 200);
  ASSERT_TRUE(content::SetAutopilot(false));
  EXPECT_FALSE(pilot->enabled());
}

}  // namespace
