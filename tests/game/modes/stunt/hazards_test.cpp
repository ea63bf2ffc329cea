// The track hazards and props on the real stunt tracks: the pendulum's
// swing, the charging helicopter's hit, traffic and police cars waking at
// their moments, the rock dropper's cap, pushes from rockets and boxes, the
// spinning pickup, bullets and the sky.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/levels/level_builder.h"
#include "content/stunt/stunt_props.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/stunt/ai_car_controllers_traffic.h"
#include "game/modes/stunt/box_explosion.h"
#include "game/modes/stunt/constant_force.h"
#include "game/modes/stunt/controlling_assets.h"
#include "game/modes/stunt/firework.h"
#include "game/modes/stunt/moving_helicopters.h"
#include "game/modes/stunt/pendulum.h"
#include "game/modes/stunt/random_sky_script.h"
#include "game/modes/stunt/rotating_around_y_axis.h"
#include "kits/vehicle/ai_driver.h"
#include "stunt_host.h"

namespace {

using engine::GameObject;
using engine::Vector3;

engine::Rigidbody& CarBody(StuntHost& s) {
  return *s.Gm().Player->GetComponent<engine::Rigidbody>();
}

// Puts the car at rest at `at`, facing along +z.
void PlaceCar(StuntHost& s, const Vector3& at) {
  engine::Rigidbody& body = CarBody(s);
  body.SetVelocity({0, 0, 0});
  body.SetAngularVelocity({0, 0, 0});
  body.MovePosition(at);
  body.MoveRotation({1, 0, 0, 0});
  s.Gm().Player->transform.SetPosition(at);
  s.Gm().Player->transform.SetRotation({1, 0, 0, 0});
}

// A hurdle level up to the moment the car is there and the driver sits in it,
// the preview not yet skipped.
void ToTheCar(StuntHost& s, int level, int memoryMB = 4096) {
  s.Memory(memoryMB).Hurdle(level).Start();
  s.SkipIntro();
  s.GetIn();
  s.Press("SkipCameraAnimation");
  s.host->Frames(2);
}

// The level's props built through the same factories, placed at run time
// into the running track scene.
GameObject& BuildPropNow(StuntHost& s, const content::levels::Prop& prop) {
  std::map<std::string, content::levels::PropFactory, std::less<>> factories;
  content::AddStuntProps(factories);
  engine::Engine& e = s.host->engine();
  GameObject* level = s.Object("Level");
  EXPECT_NE(level, nullptr);
  e.BeginBuild();
  GameObject& object = level->AddChild(prop.name);
  object.transform.localPosition = prop.pose.position;
  object.transform.localRotation = engine::Euler(prop.pose.rotation);
  object.transform.localScale = prop.size;
  factories.at(prop.component)(object, prop);
  e.EndBuild();
  return object;
}

float BallX(StuntHost& s) {
  GameObject* pivot = s.Object("Pendulum1");
  return pivot->FindChild("Ball")->transform.Position().x - pivot->transform.Position().x;
}

TEST(Hazards, ThePendulumSwingsThroughItsFourPhases) {
  StuntHost s;
  s.Hurdle(1).Start();
  s.host->Wait(0.5f);
  GameObject* pivot = s.Object("Pendulum1");
  ASSERT_NE(pivot, nullptr);
  auto& swing = *pivot->GetComponent<game::pendulum>();
  const float speed = swing.speed;
  // From rest in phase 0: the first step turns by nearly the full rate.
  swing.phase = 0;
  swing.timer = 0;
  pivot->transform.localRotation = {1, 0, 0, 0};
  s.host->engine().RunFrames(1, engine::Time::fixedDeltaTime());
  EXPECT_NEAR(glm::degrees(std::asin(BallX(s) / 9)), speed * (1 - 0.02f), 0.05f);
  struct Phase {
    int phase;
    bool rising;  // the ball moving toward +x
  };
  const Phase phases[] = {{0, true}, {1, false}, {2, false}, {3, true}};
  float peak = 0, trough = 0;
  for (const Phase& p : phases) {
    SCOPED_TRACE(p.phase);
    s.host->Wait(0.45f);
    EXPECT_EQ(swing.phase, p.phase);
    const float before = BallX(s);
    s.host->Wait(0.1f);
    EXPECT_EQ(BallX(s) > before, p.rising);
    s.host->Wait(0.45f);
    peak = std::max(peak, BallX(s));
    trough = std::min(trough, BallX(s));
  }
  // A swing to each side: out for 1 s, back for 2 s, and home for 1 s.
  EXPECT_NEAR(glm::degrees(std::asin(peak / 9)), 24.5f * speed, 1.5f * speed);
  EXPECT_LT(trough, -0.5f * peak);
  s.host->Wait(0.1f);
  EXPECT_EQ(swing.phase, 0);
}

TEST(Hazards, TheChargingHelicopterSlowsTimeAndCutsToItsCameraOnTheHit) {
  struct Case {
    int memoryMB;
    bool explosion;
  };
  for (const Case c : {Case{4096, true}, Case{2048, false}}) {
    SCOPED_TRACE(c.memoryMB);
    StuntHost s;
    ToTheCar(s, 2, c.memoryMB);
    GameObject* heli = s.Object("ChargingHeli");
    ASSERT_NE(heli, nullptr);
    auto& charge = *heli->GetComponent<game::MovingHelicopters>();
    const Vector3 start = heli->transform.Position();
    s.host->Wait(1);
    EXPECT_EQ(heli->transform.Position(), start);  // nobody set it off
    // The car through the zone sets every charging helicopter off.
    PlaceCar(s, s.Object("AiCar_Traffic")->transform.Position() + Vector3{0, -1.5f, 0});
    s.host->Frames(3);
    EXPECT_TRUE(game::MovingHelicopters::Moveheli);
    s.host->Wait(1);
    EXPECT_NEAR(glm::distance(heli->transform.Position(), start), 12, 1);
    EXPECT_GT(heli->transform.Position().x, start.x);  // along its own z: east
    EXPECT_TRUE(heli->GetComponent<engine::BoxCollider>()->isTrigger());
    s.host->Wait(3.2f);
    EXPECT_FALSE(heli->GetComponent<engine::BoxCollider>()->isTrigger());
    // The car in its path.
    const Vector3 ahead = heli->transform.Position() + Vector3{4, -1.2f, 0};
    auto& paint = *s.Gm().Player->GetComponentInChildren<engine::MeshRenderer>();
    const auto carLook = paint.material();
    for (int i = 0; i < 30 && !charge.hit(); ++i) {
      PlaceCar(s, ahead);
      s.host->Frames(1);
    }
    ASSERT_TRUE(charge.hit());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_FALSE(game::MovingHelicopters::Moveheli);
    EXPECT_TRUE(s.Shown("stuntCam"));
    EXPECT_FALSE(s.Shown("VehicleCamera"));
    EXPECT_EQ(s.Shown("explosion"), c.explosion);
    EXPECT_EQ(paint.material()->name == "Black", c.explosion);
    if (!c.explosion) {
      EXPECT_EQ(paint.material(), carLook);
    }
    s.host->Wait(1.5f);  // 0.45 s of game time
    EXPECT_TRUE(s.Object("ChargingHeli"));
    s.host->Wait(0.3f);
    EXPECT_FALSE(s.Object("ChargingHeli"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(s.Shown("VehicleCamera"));
  }
}

bool Frozen(GameObject& car) {
  return car.GetComponent<engine::Rigidbody>()->constraints() ==
         engine::RigidbodyConstraints::FreezeAll;
}

TEST(Hazards, TrafficWakesAfterThePreviewOnLevelTwoAndNeverOnLevelOne) {
  struct Case {
    int level;
    const char* car;
    bool wakes;
  };
  for (const Case c : {Case{2, "TrafficCar1", true}, Case{1, "AIPolice", false}}) {
    SCOPED_TRACE(c.level);
    StuntHost s;
    ToTheCar(s, c.level);
    GameObject* car = s.Object(c.car);
    ASSERT_NE(car, nullptr);
    s.host->Wait(1);
    EXPECT_TRUE(Frozen(*car));  // still in the preview
    s.Press("SkipButton");
    s.Gm().CurrentLevel3_bool = true;  // level 3's moment changes nothing elsewhere
    s.host->Frames(2);
    EXPECT_EQ(Frozen(*car), !c.wakes);
    const Vector3 parked = car->transform.Position();
    s.host->Wait(3);
    EXPECT_EQ(glm::distance(car->transform.Position(), parked) > 5, c.wakes);
  }
}

TEST(Hazards, ThePoliceCarWakesAtTheCubeAndGivesChaseOnceHit) {
  StuntHost s;
  ToTheCar(s, 3);
  s.Press("SkipButton");
  s.host->Frames(2);
  GameObject* police = s.Object("AIPolice");
  ASSERT_NE(police, nullptr);
  auto& driver = *police->GetComponent<vehicle::AIDriver>();
  s.host->Wait(1);
  EXPECT_TRUE(Frozen(*police));      // driving has begun, but the cube is not passed
  s.Gm().CurrentLevel3_bool = true;  // what the car's "MoveAICars_Cube" zone sets
  s.host->Frames(2);
  EXPECT_FALSE(Frozen(*police));
  EXPECT_EQ(driver.navigationMode, vehicle::NavigationMode::FollowWaypoints);
  EXPECT_FALSE(s.Gm().ChangePoliceAi_Cars_Targetbool);
  // The car rams it.
  const Vector3 at = police->transform.Position() + Vector3{0, 0.2f, -7};
  for (int i = 0; i < 90 && !s.Gm().ChangePoliceAi_Cars_Targetbool; ++i) {
    if (i == 0) {
      PlaceCar(s, at);
      CarBody(s).SetVelocity({0, 0, 15});
    }
    s.host->Frames(1);
  }
  ASSERT_TRUE(s.Gm().ChangePoliceAi_Cars_Targetbool);
  s.host->Frames(2);
  EXPECT_EQ(driver.navigationMode, vehicle::NavigationMode::ChaseTarget);
  EXPECT_EQ(driver.target.Get(), s.Gm().Player.Get());
}

TEST(Hazards, TheRockDropperKeepsTwentyRocksAtMostAndLetsTheOldestGo) {
  StuntHost s;
  s.Hurdle(2).Start();
  for (int i = 0; i < 120 && !s.Object("RockDropper"); ++i) s.host->Frames(1);
  GameObject* dropper = s.Object("RockDropper");
  ASSERT_NE(dropper, nullptr);
  auto& drops = *dropper->GetComponent<game::ControllingAssets>();
  EXPECT_EQ(drops.liveCount(), 0);
  s.host->Wait(1.1f);
  EXPECT_EQ(drops.liveCount(), 1);
  s.host->Wait(4);
  EXPECT_EQ(drops.liveCount(), 2);
  GameObject* first = s.host->engine().Scenes().Find("Rock");
  ASSERT_NE(first, nullptr);
  engine::Ref<GameObject> oldest(first);
  for (int i = 0; i < 25; ++i) ASSERT_TRUE(s.host->Call("ControllingAssets.Drop").ok);
  s.host->Frames(1);
  EXPECT_EQ(drops.liveCount(), 20);
  EXPECT_FALSE(oldest);
  int rocks = 0;
  for (engine::Rigidbody* body : s.host->engine().FindObjectsOfType<engine::Rigidbody>())
    rocks += body->gameObject().name == "Rock";
  EXPECT_EQ(rocks, 20);
}

TEST(Hazards, RocketsAndExplodingBoxesPushTheCar) {
  StuntHost s;
  ToTheCar(s, 2);
  s.Press("SkipButton");
  s.host->Frames(2);
  // A box: the car at rest just before its centre is blown back toward the
  // start, away from the box (a burst at the origin would throw it on).
  GameObject* crate = s.Object("Crate1");
  ASSERT_NE(crate, nullptr);
  const Vector3 centre = crate->transform.Position();
  const Vector3 inside = centre + Vector3{0, -0.75f, -1.2f};
  PlaceCar(s, inside + Vector3{0, 0, -6});
  s.host->Wait(1);
  EXPECT_LT(std::abs(CarBody(s).velocity().z), 0.002f);  // at rest beside it
  PlaceCar(s, inside);
  s.host->Frames(3);
  // One physics step of the fading push, on a car of more than a tonne.
  const float reach = 1 - glm::distance(inside, centre) / game::BoxExplosion::kRadius;
  const float push =
      game::BoxExplosion::kForce * reach * engine::Time::fixedDeltaTime() / CarBody(s).mass();
  auto& box = *crate->GetComponent<game::BoxExplosion>();
  EXPECT_EQ(box.bursts(), 1);
  EXPECT_TRUE(s.host->engine().Scenes().Find("ShatterBox"));
  EXPECT_LT(CarBody(s).velocity().z, -0.3f * push);  // away from the box, back up the track
  ASSERT_GT(centre.z, 10.0f);                        // the origin lies behind the car
  EXPECT_GT(push, 0.005f);
  EXPECT_TRUE(s.Shown("Crate1"));  // the box stays
  s.host->Wait(2.1f);
  EXPECT_FALSE(s.host->engine().Scenes().Find("ShatterBox"));
  // A rocket fired down the track at the car standing on it.
  PlaceCar(s, {0, 10.2f, 20});
  s.host->Wait(1);
  const float before = CarBody(s).velocity().z;
  EXPECT_NEAR(before, 0, 0.1f);
  content::levels::Prop rocket;
  rocket.component = "Rocket1";
  rocket.name = "TestRocket";
  rocket.pose = {{0, 11, 28}, {-2, 180, 0}};
  rocket.params.numbers = {{"mass", 40}, {"thrust", 2000}};
  GameObject& shot = BuildPropNow(s, rocket);
  auto& flight = *shot.GetComponent<game::Rocket1>();
  float least = before;
  for (int i = 0; i < 60; ++i) {
    s.host->Frames(1);
    least = std::min(least, CarBody(s).velocity().z);
  }
  EXPECT_LT(least, -0.3f);  // knocked back toward the start
  // Its flight ends after 3 s of game time with the mesh hidden and the body
  // stopped; a pause holds it.
  EXPECT_FALSE(flight.burst());
  s.Press("PauseButton");
  s.host->Wait(3);
  EXPECT_FALSE(flight.burst());
  s.Gm().ResumeButton(s.Gm().PausePanel);
  s.host->Wait(2.1f);
  EXPECT_TRUE(flight.burst());
  EXPECT_TRUE(shot.GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_FALSE(shot.GetComponent<game::ConstantForce>()->enabled());
}

TEST(Hazards, TheSpinningPickupPaysFiftyCoinsOnceAndShowsThem) {
  StuntHost s;
  s.Saved("TotalPoints", 1000).Saved("TotalPointsAdded", 0);
  ToTheCar(s, 1);
  GameObject* coin = s.Object("SpinningCoin1");
  ASSERT_NE(coin, nullptr);
  engine::Ref<GameObject> sparkle(coin->FindChild("Sparkle"));
  const engine::Quaternion was = coin->transform.Rotation();
  s.host->Frames(1);
  EXPECT_NE(coin->transform.Rotation(), was);
  const Vector3 at = coin->transform.Position() + Vector3{0, -1.2f, 0};
  PlaceCar(s, at);
  s.host->Frames(3);
  EXPECT_EQ(s.Int("TotalPoints"), 1050);
  EXPECT_EQ(s.Int("TotalPointsAdded"), 50);
  EXPECT_EQ(s.Gm().TotalPoints->text, "1050");
  EXPECT_FALSE(s.Object("SpinningCoin1"));
  EXPECT_TRUE(sparkle && sparkle->activeInHierarchy());
  PlaceCar(s, at);
  s.host->Frames(3);
  EXPECT_EQ(s.Int("TotalPoints"), 1050);
  s.host->Wait(3.1f);
  EXPECT_FALSE(sparkle);
}

TEST(Hazards, SpinnersTurnAsMuchPerSecondAtAnyFrameRate) {
  float turned[2] = {0, 0};
  const float rates[2] = {60, 20};
  for (int k = 0; k < 2; ++k) {
    StuntHost s;
    s.Hurdle(1).Start();
    s.host->Wait(0.5f);
    GameObject* fan = s.Object("FanMain");
    ASSERT_NE(fan, nullptr);
    fan->transform.localRotation = {1, 0, 0, 0};
    s.host->engine().RunFrames(static_cast<int>(rates[k] / 4), 1 / rates[k]);
    turned[k] = glm::degrees(glm::angle(fan->transform.localRotation));
  }
  EXPECT_NEAR(turned[0], 6 * 15, 0.5f);  // 6 degrees a 1/60 s frame, for 1/4 s
  EXPECT_NEAR(turned[1], turned[0], 0.5f);
}

TEST(Hazards, BulletsFlyFromTheMuzzleAndAreGoneAfterSevenSeconds) {
  StuntHost s;
  ToTheCar(s, 2);
  ASSERT_TRUE(s.Gm().bullet.build);  // lent by the level
  ASSERT_TRUE(s.host->Call("IngameManager.spawnBullets").ok);
  GameObject* shot = s.host->engine().Scenes().Find("bullet");
  ASSERT_NE(shot, nullptr);
  const Vector3 from = shot->transform.Position();
  const Vector3 forward = shot->transform.Forward();
  s.host->Wait(1);
  EXPECT_NEAR(glm::dot(shot->transform.Position() - from, forward), 60, 1.5f);
  s.host->Wait(6.1f);
  EXPECT_FALSE(s.host->engine().Scenes().Find("bullet"));
}

TEST(Hazards, EachLevelStartPicksOneOfTheSevenSkies) {
  StuntHost s;
  s.Hurdle(1).Start();
  engine::RenderSettings::Current().skybox = nullptr;
  s.host->Wait(1);
  GameObject* sky = s.Object("RandomSky");
  ASSERT_NE(sky, nullptr);
  auto& pick = *sky->GetComponent<game::RandomSkyScript>();
  ASSERT_EQ(pick.skyboxes.size(), 7u);
  const int chosen = game::RandomSkyScript::LastSavedCheckPoint;
  ASSERT_GE(chosen, 0);
  ASSERT_LT(chosen, 7);
  EXPECT_EQ(engine::RenderSettings::Current().skybox, pick.skyboxes[chosen]);
}

}  // namespace

namespace {

TEST(Hazards, AHelicopterThatHidOnItsFirstFrameIsBackAfterARespawn) {
  StuntHost s;
  ToTheCar(s, 2);
  s.Press("SkipButton");
  s.host->Frames(2);
  GameObject* first = s.Object("CarFirst");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf());
  // The car falls off and is put back: the level's props are re-armed.
  PlaceCar(s, {0, 2, 60});
  for (int i = 0; i < 120 && first && !first->activeSelf(); ++i) s.host->Frames(1);
  EXPECT_TRUE(first->activeSelf());
  const Vector3 at = first->transform.Position();
  game::MovingHelicopters::Moveheli = true;
  s.host->Wait(1);
  EXPECT_NEAR(glm::distance(first->transform.Position(), at), 9, 1);
}

}  // namespace
