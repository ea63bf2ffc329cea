/*
 * Headless tests of the free car park, "CarFreeMode": car choice, sound sliders, reset, boost,
 * control schemes, pause and the ways out. The later tests drive the car through the park, by the
 * autopilot or by holding the pedals, and measure where it goes. Most of them use FreeHost, which
 * starts the scene on its own; the advert test goes through the menu with AdsHost instead. The
 * half-pipe and bowl tests read the level file as well, so their routes follow the positions and
 * sizes of the real pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <cstdio>
#include "content/autopilot/autopilot_switch.h"
#include "content/car_free/car_free_autopilot.h"
#include "content/levels/level_file.h"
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
    // Kept until the engine is built, so this has to be called before StartFree(), with key and
    // value captured by value.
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
    // The manager's note of the car's own top speed has to match the car before a boost changes
    // it.
    EXPECT_FLOAT_EQ(s.M().Original_CarSpeed, s.Car().maxspeed);
    (void)game;
  }
}

TEST(CarFreeMode, TheCarDrivesFromTheKeyboardOnThePark) {
  FreeHost s;
  app::GameHost& game = s.StartFree();
  const engine::Vector3 start = s.CarAt();
  // The gas is held through the on-screen button's value and stays at 1 for the whole drive.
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
  // Music at zero must not pause the listener, as that would silence the engine sound too.
  EXPECT_FALSE(engine::AudioListener::pause());  // the car is still heard
  EXPECT_EQ(engine::AudioListener::musicVolume(), 0);
  ASSERT_TRUE(game.SetSlider("sound", 0.3f).ok);
  EXPECT_FLOAT_EQ(engine::AudioListener::soundVolume(), 0.3f);
  EXPECT_FLOAT_EQ(game.store().GetFloat("SoundValue"), 0.3f);
  // Moving the sound slider leaves the music at the 0 set before it.
  EXPECT_EQ(engine::AudioListener::musicVolume(), 0);
  // The next visit starts each slider at its own saved value.
  ASSERT_TRUE(game.Start("CarFreeMode").ok);
  game.Frames(2);
  // The first visit was left while paused, so the time scale is set back to 1 by hand.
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
  // The reset is relative to where the car is, not to the spawn: each call adds 2 on every axis,
  // as the second call below confirms.
  engine::Vector3 before = s.CarAt();
  s.Call("ResetCar");
  engine::Vector3 after = s.CarAt();
  EXPECT_NEAR(after.x - before.x, 2, 0.01f);
  EXPECT_NEAR(after.y - before.y, 2, 0.01f);
  EXPECT_NEAR(after.z - before.z, 2, 0.01f);
  EXPECT_LT(glm::length(rb->velocity()), 0.01f);
  const engine::Quaternion spawn = s.M().carSpawnPoint->transform.Rotation();
  // Absolute, since a quaternion and its negative describe the same rotation.
  EXPECT_GT(std::abs(glm::dot(s.Car().transform().Rotation(), spawn)), 0.9999f);
  before = after;
  s.Call("ResetCar");
  after = s.CarAt();
  EXPECT_NEAR(after.y - before.y, 2, 0.01f);
  EXPECT_NEAR(after.x - before.x, 2, 0.01f);
}

TEST(CarFreeMode, BoostHoldsTheGasAndAfterItTheCarHasItsOwnTorqueBack) {
  // The blur needs more than 3072 MB, so a device of exactly that size gets the boost without it.
  for (int memory : {4096, 3072}) {
    FreeHost s;
    app::GameHost& game = s.Memory(memory).StartFree();
    const float templateSpeed = s.Car().maxspeed;
    const float templateTorque = s.Car().maxEngineTorque;
    // If the car's own torque were 3000 already, the checks for the raised and the restored value
    // could not be told apart.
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
    // The gas is let go within a few frames of the stop and not necessarily in the same call, so
    // it is checked after them.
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
  // Buttons, with the value 0, come last: the 0 has to overwrite the 2 saved before it and can't
  // pass as a key never written.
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
  // Comes in through the menu with adverts loaded, so that the pause has one to show. The next
  // test starts the scene without any of this.
  app::GameHost& game = s.WithoutMenu().BootToMenu(AdsHost::kEverythingLoaded);
  game.engine().Scenes().LoadScene("CarFreeMode");
  game.Frames(3);
  ASSERT_TRUE(CarFreeModeManager::instance);
  ASSERT_TRUE(game.Press("PauseButton").ok);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(s.Active("pauseMenu"));
  // Wait() keeps running frames while the scale is 0, so game time must read the same after it.
  const float frozen = engine::Time::time();
  game.Wait(2);  // the advert sequence runs in real time
  EXPECT_EQ(s.Shows(adnet::AdKind::Interstitial), 1);
  EXPECT_FLOAT_EQ(engine::Time::time(), frozen);
  // Leaves the advert sequence time to run out before the resume button is pressed.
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
  // Nothing is loading yet at 2.9 s, so the bar is still at 0; it moves once the three seconds are
  // over.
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
  // Restart has no three second wait: two frames after the press the bar is already moving.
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
  // Looked up after the switch, because the pilot is only relied on to be there once the autopilot
  // is on.
  auto* pilot = s.Car().GetComponent<vehicle::Autopilot>();
  ASSERT_NE(pilot, nullptr);
  EXPECT_TRUE(pilot->loop);
  float seconds = 0;
  // Checked once a second, with a limit of 240 s so that a car that gets stuck ends the test.
  while (pilot->lap < 1 && seconds < 240) {
    game.Wait(1);
    seconds += 1;
  }
  std::printf("free park edge track: a lap in %.0f s\n", seconds);
  EXPECT_GE(pilot->lap, 1);
  // Round the edge, not across the middle.
  EXPECT_GT(std::max(std::abs(s.CarAt().x), std::abs(s.CarAt().z)), 200);
  ASSERT_TRUE(content::SetAutopilot(false));
  // Switching off disables the pilot and keeps the component, so the pointer is still good here.
  EXPECT_FALSE(pilot->enabled());
}

}  // namespace

namespace {

// ---- the park's half-pipe and bowl, driven through ----------------------------

// A piece of the shipped park, by name.
const content::levels::Piece& ParkPiece(const content::levels::LevelFile& park,
                                        std::string_view name) {
  for (const auto& p : park.pieces)
    if (p.name == name) return p;
  // Marks the test as failed but goes on, so there still has to be a piece to return.
  ADD_FAILURE() << "the park has no " << name;
  // Static because a reference is returned; a local one would be gone by the time the caller reads
  // it.
  static const content::levels::Piece none;
  return none;
}

// What one autopilot run did, filled in by DriveThrough() for the tests to check and Report() to
// print.
struct Drive {
  bool finished = false;
  float seconds = 0;
  float highest = 0;      // the car's highest point, metres
  float longestStop = 0;  // seconds at under 3 km/h
  engine::Vector3 end{0};
  // True if the car's up direction is within about 45 degrees of straight up at the end.
  bool upright = false;
};

// Both velocities are cleared, so nothing from the previous run carries over, and the move is made
// between frames.
void PlaceCar(FreeHost& s, const engine::Vector3& at, float yaw) {
  vehicle::CarController& car = s.Car();
  s.host->engine().RunOutsideFrame([&] {
    car.transform().SetPosition(at);
    car.transform().SetRotation(engine::Euler(0, yaw, 0));
    car.rigidbody()->SetVelocity({0, 0, 0});
    car.rigidbody()->SetAngularVelocity({0, 0, 0});
  });
}

// Puts the car at `from` facing `yaw` and hands it to the autopilot on an
// open line through `points` (x, z, km/h), until it has passed the last.
Drive DriveThrough(FreeHost& s, const engine::Vector3& from, float yaw,
                   const std::vector<engine::Vector3>& points, float limit = 60) {
  vehicle::CarController& car = s.Car();
  PlaceCar(s, from, yaw);
  std::vector<vehicle::AutopilotPoint> route;
  // The points are packed: x and y hold the world's x and z, and z holds the speed. {10, 20, 45}
  // becomes a point at x 10, z 20, driven at 45 km/h.
  for (const auto& p : points) route.push_back({{p.x, 0.5f, p.y}, p.z, false, false});
  EXPECT_TRUE(content::DriveCar(&car.gameObject(), route, false, true, true));
  auto* pilot = car.GetComponent<vehicle::Autopilot>();
  pilot->passRadius = 3;  // the line goes up the walls: cutting it short stays on the floor
  Drive d;
  float stopped = 0;
  while (!pilot->finished() && d.seconds < limit) {
    // Six frames are a tenth of a second, which is what the clocks below add.
    s.host->Frames(6);
    d.seconds += 0.1f;
    d.highest = std::max(d.highest, car.transform().Position().y);
    // Starts over as soon as the car moves again, so longestStop is the longest single halt and
    // not the sum of them.
    stopped = car.speed() < 3 ? stopped + 0.1f : 0;
    d.longestStop = std::max(d.longestStop, stopped);
  }
  d.finished = pilot->finished();
  // The end state is read before the empty route below takes the car out of the pilot's hands.
  d.end = car.transform().Position();
  d.upright = (car.transform().Rotation() * engine::Vector3{0, 1, 0}).y > 0.7f;
  content::DriveCar(&car.gameObject(), {}, false, false);
  return d;
}

void Report(const char* what, const Drive& d) {
  std::printf("%s: %s in %.1f s, highest %.1f m, longest stop %.1f s, ends at %.0f %.1f %.0f\n",
              what, d.finished ? "through" : "NOT THROUGH", d.seconds, d.highest, d.longestStop,
              d.end.x, d.end.y, d.end.z);
}

// Full throttle straight at `at` from `from` for a few seconds, then full
// reverse: the metres the car backs away from where it stopped.
float BacksAwayAfterRamming(FreeHost& s, const engine::Vector3& from, float yaw,
                            engine::Vector3* stoppedAt) {
  // The gas is held for 6 s and let go before the brake goes down, which from a standstill makes
  // the car reverse. The result is the level distance covered in those 3 s, with height left out.
  PlaceCar(s, from, yaw);
  vehicle::VehicleButtons& buttons = *s.M().mobilebuttons;
  buttons.gas.SetValue(1);
  s.host->Wait(6);
  buttons.gas.SetValue(0);
  *stoppedAt = s.CarAt();
  buttons.brake.SetValue(1);
  s.host->Wait(3);
  buttons.brake.SetValue(0);
  engine::Vector3 moved = s.CarAt() - *stoppedAt;
  moved.y = 0;
  return glm::length(moved);
}

// Distance seen from above: height is ignored and z takes the second place.
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
  return glm::length(engine::Vector2{a.x - b.x, a.z - b.z});
}

// In at one end, up the east wall and down, out at the other end; and
// rammed from either side, the walls stop the car outside, and it backs off.
TEST(CarFreePark, TheHalfPipeIsDrivenThroughAndRammingItsSidesTrapsNoCar) {
  const auto park = content::levels::LoadLevelFile(content::levels::LevelPath("car_free", "park"));
  ASSERT_TRUE(park);
  FreeHost s;
  s.StartFree();
  const auto& floor = ParkPiece(*park.level, "HalfPipeFloor");
  const engine::Vector3 c = floor.pose.position;
  // Half the floor's length and half its width, so that c plus or minus these is an edge of the
  // flat part.
  const float half = floor.size.z / 2, wide = floor.size.x / 2;
  // Starts 25 m outside the +z end, facing 180 degrees, which is towards -z. The second point lies
  // 7 m past the floor's +x edge and so up on the wall; the last is 30 m beyond the far end.
  const Drive d = DriveThrough(s, {c.x, 0.6f, c.z + half + 25}, 180,
                               {{c.x, c.z + half, 45},
                                {c.x + wide + 7, c.z + half * 0.3f, 45},
                                {c.x, c.z - half * 0.3f, 45},
                                {c.x, c.z - half - 10, 45},
                                {c.x, c.z - half - 30, 40}});
  Report("half-pipe", d);
  EXPECT_TRUE(d.finished);
  EXPECT_GT(d.highest, 2.0f) << "up the wall";
  EXPECT_TRUE(d.upright);
  EXPECT_LT(d.longestStop, 1.5f);
  EXPECT_LT(d.end.z, c.z - half - 20) << "out at the far end";
  // From +x the car faces 270 degrees and from -x 90, so both times it drives straight at the
  // middle.
  for (float side : {-1.0f, 1.0f}) {
    engine::Vector3 stopped;
    const float back =
        BacksAwayAfterRamming(s, {c.x + side * 45, 0.6f, c.z}, side > 0 ? 270.0f : 90.0f, &stopped);
    std::printf("half-pipe rammed from %+.0f: stopped %.1f m from its middle, backed %.1f m\n",
                side, std::abs(stopped.x - c.x), back);
    // The distance is taken from the pipe's middle: a car that broke through the wall would stop
    // closer in than this.
    EXPECT_GT(std::abs(stopped.x - c.x), wide + 9) << "stopped at the outside of the wall";
    EXPECT_GT(back, 3) << side;
  }
}

// In through the bowl's doorway, round the bank and out again; rammed from
// anywhere else, its ring stops the car outside, and it backs off.
TEST(CarFreePark, TheBowlIsDrivenRoundAndRammingItsRingTrapsNoCar) {
  const auto park = content::levels::LoadLevelFile(content::levels::LevelPath("car_free", "park"));
  ASSERT_TRUE(park);
  FreeHost s;
  s.StartFree();
  const engine::Vector3 b = ParkPiece(*park.level, "BowlInfield").pose.position;
  // The ring's pieces: how far out the ring reaches, and the doorway, the
  // widest gap between them (degrees clockwise from north).
  float outer = 0;
  std::vector<float> bearings;
  for (const auto& p : park.level->pieces) {
    if (p.name != "BankedTurn") continue;
    // A piece's centre distance plus half its depth is its outer edge; the largest of these is the
    // ring's radius.
    outer = std::max(outer, Flat(p.pose.position, b) + p.size.z / 2);
    // With x before z, atan2 gives 0 along +z and grows towards +x, the same way the car's yaw
    // does.
    bearings.push_back(glm::degrees(std::atan2(p.pose.position.x - b.x, p.pose.position.z - b.z)));
  }
  ASSERT_GT(bearings.size(), 10u);
  std::sort(bearings.begin(), bearings.end());
  // Repeating the first bearing a full turn later closes the circle. With -170 first and 170 last,
  // the gap across the seam is 190 - 170 = 20 degrees and its middle is 180.
  bearings.push_back(bearings.front() + 360);
  float door = 0, widest = 0;
  for (size_t i = 1; i < bearings.size(); ++i)
    if (bearings[i] - bearings[i - 1] > widest) {
      widest = bearings[i] - bearings[i - 1];
      // The middle of the gap can come out above 180, which doesn't matter since it is used as an
      // angle for sine, cosine and yaw.
      door = (bearings[i] + bearings[i - 1]) / 2;
    }
  ASSERT_GT(widest, 30) << "a doorway to drive in by";
  // Returns a packed point as DriveThrough() takes it, x, z and speed, at a bearing and distance
  // from the bowl's middle.
  const auto at = [&](float degrees, float radius, float kmh) {
    const float a = glm::radians(degrees);
    return engine::Vector3{b.x + std::sin(a) * radius, b.z + std::cos(a) * radius, kmh};
  };
  std::vector<engine::Vector3> line{at(door, outer, 35), at(door, 20, 35)};
  // Seven points, from 60 to 300 degrees past the doorway in steps of 40, 8 m inside the outer
  // edge and so on the bank.
  for (float turn = 60; turn <= 300; turn += 40) line.push_back(at(door + turn, outer - 8, 40));
  // Comes down to 18 m from the middle before the exit, so the car lines up with the doorway and
  // doesn't cut across the ring.
  line.push_back(at(door + 330, 18, 30));
  line.push_back(at(door, outer + 15, 35));
  // Also packed, so start.y is the world's z; the speed of 0 isn't used.
  const engine::Vector3 start = at(door, outer + 30, 0);
  const Drive d = DriveThrough(s, {start.x, 0.6f, start.y}, door + 180, line, 90);
  Report("bowl", d);
  EXPECT_TRUE(d.finished);
  EXPECT_GT(d.highest, 1.0f) << "up the bank";
  EXPECT_TRUE(d.upright);
  EXPECT_LT(d.longestStop, 1.5f);
  // Farther from the middle than the ring reaches, so the car has left the bowl and not merely
  // stopped near the doorway.
  EXPECT_GT(Flat(d.end, b), outer) << "out again";
  for (float from : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // Each run starts 30 m outside the ring and faces from + 180, straight at the middle.
    const engine::Vector3 p = at(from, outer + 30, 0);
    engine::Vector3 stopped;
    const float back = BacksAwayAfterRamming(s, {p.x, 0.6f, p.y}, from + 180, &stopped);
    std::printf("bowl rammed from %.0f: stopped %.1f m from its middle, backed %.1f m\n", from,
                Flat(stopped, b), back);
    // Half a metre of leeway, as the car may press a little into the ring's outer edge and still
    // count as stopped outside.
    EXPECT_GT(Flat(stopped, b), outer - 0.5f) << from;
    EXPECT_GT(back, 3) << from;
  }
}

}  // namespace
