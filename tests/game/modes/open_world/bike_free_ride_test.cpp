/*
 * Headless tests of the two free bike rides, the "BikeFreeMode" park and the "Scene Day Bike"
 * city. A test builds its own host, starts a scene by name, then steps frames or seconds and
 * drives the game through button presses, held keys or fields set directly. Results are read back
 * as reported events, saved integers, active objects and the time scale. The host is started
 * before anything reaches for the scene's manager, rider or map, because those are looked up in
 * the running scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/modes/open_world/mini_map.h"

#include "bike_test_support.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/modes/open_world/game_manager_scene_day_bike.h"

namespace {

using game::GameManagerSceneDayBike;

// The real "BikeFreeMode" park, headless.
struct FreeRideHost : BikeHost {
  // Make() runs in here, so a test that needs saved values has to call Saved() before this, as the
  // rating test does.
  app::GameHost& StartPark() {
    Make();
    EXPECT_TRUE(host->Start("BikeFreeMode").ok);
    host->Frames(2);
    return *host;
  }
  // Dereferences the static instance, so it needs a running scene that has this manager.
  GameManagerSceneDayBike& G() { return *GameManagerSceneDayBike::instance; }
  engine::GameObject& Rider() { return *host->engine().Scenes().FindWithTag("Player"); }
};

TEST(BikeFreeRide, TheParkStartsRidingAndReportsTheStart) {
  FreeRideHost s;
  app::GameHost& game = s.StartPark();
  EXPECT_EQ(s.Reported("Bike_Free_Mode_Start"), 1);
  EXPECT_FALSE(s.Active("loadingScreen"));
  auto& bike = *s.Rider().GetComponent<bike::BikeController>();
  // The input component is off before the throttle is written, so the value set by hand is the one
  // the bike rides on.
  s.Rider().GetComponent<bike::BikeUserInput>()->SetEnabled(false);
  bike.controls.throttle = 0.8f;
  game.Wait(3);
  EXPECT_GT(bike.speed(), 20);
}

TEST(BikeFreeRide, TheNoticeComesAfterFourMinutesOfRidingNotCountingPauses) {
  FreeRideHost s;
  app::GameHost& game = s.StartPark();
  // 1.5 s short of the four minutes (240 s). Five paused seconds would cross that line if they
  // counted; after resuming, 1 s gives 239.5 with no report and 0.6 s more gives 240.1 with one.
  s.G().timer = 238.5f;
  ASSERT_TRUE(game.Press("PauseButton").ok);
  game.Wait(5);
  EXPECT_EQ(s.Reported("Bike_Free_Mode_4_Minutes"), 0);
  // 238.5 s is 3 whole minutes and 58.5 s, so the minute count still reads 3 during the pause.
  EXPECT_EQ(s.G().minutes, 3);
  ASSERT_TRUE(game.Press("ResumeButton").ok);
  game.Wait(1);
  EXPECT_EQ(s.Reported("Bike_Free_Mode_4_Minutes"), 0);
  game.Wait(0.6f);
  EXPECT_EQ(s.Reported("Bike_Free_Mode_4_Minutes"), 1);
  EXPECT_TRUE(s.Active("ShowAdAfter3Sec"));
  EXPECT_LT(s.G().timer, 1);  // the clock starts again
  game.Wait(3.1f);
  EXPECT_FALSE(s.Active("ShowAdAfter3Sec"));
}

TEST(BikeFreeRide, PauseAsksForARatingOnTheSixthTimeAndResumeHidesIt) {
  FreeRideHost s;
  // Five pauses are already counted, so the first one below is the sixth: the panel shows and the
  // count goes back to 0.
  s.Saved("rateus", 5);
  app::GameHost& game = s.StartPark();
  ASSERT_TRUE(game.Press("PauseButton").ok);
  EXPECT_EQ(s.Reported("Bike_Free_Mode_pause"), 1);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_EQ(s.Int("rateus"), 0);
  EXPECT_TRUE(s.Active("rateUs"));
  ASSERT_TRUE(game.Press("RateButton").ok);
  EXPECT_EQ(s.Int("rateusdone"), 1);
  ASSERT_TRUE(game.Press("ResumeButton").ok);
  EXPECT_FALSE(s.Active("rateUs"));
  EXPECT_FALSE(s.Active("PausePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(s.Reported("Bike_Free_Mode_Resume"), 1);
  ASSERT_TRUE(game.Press("PauseButton").ok);
  // The count has started over, so this pause is number 1 and the panel stays hidden.
  EXPECT_EQ(s.Int("rateus"), 1);
  EXPECT_FALSE(s.Active("rateUs"));
  ASSERT_TRUE(game.Press("RestartButton").ok);
  game.Frames(2);
  EXPECT_EQ(s.Reported("Bike_Free_Mode_restart"), 1);
  // The reported events outlive the reload: one start from StartPark() and one from the restarted
  // scene.
  EXPECT_EQ(s.Reported("Bike_Free_Mode_Start"), 2);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(BikeFreeRide, RidingIntoMoveToCitySavesItAndLoadsTheCity) {
  FreeRideHost s;
  app::GameHost& game = s.StartPark();
  engine::GameObject& zone = *s.Object("MoveToCity");
  // The rider starts 2 m short of the zone's centre in z and 1.5 m below it. At 8 m/s for 30
  // frames, half a second, it covers about 4 m and so rides into the zone.
  s.Rider().transform.SetPosition(zone.transform.Position() - engine::Vector3{0, 1.5f, 2});
  s.Rider().GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 8});
  game.Frames(30);
  EXPECT_EQ(s.Int("MoveToCity"), 1);
  // The key is already saved here, while the city scene gets another half second to load.
  game.Wait(0.5f);
  EXPECT_EQ(s.Scene(), "Scene Day Bike");
}

}  // namespace

namespace {

TEST(BikeFreeRide, TheTownRideReportsItsStartAndRestartsItself) {
  FreeRideHost s;
  s.Make();
  ASSERT_TRUE(s.host->Start("Scene Day Bike").ok);
  s.host->Frames(2);
  EXPECT_EQ(s.Reported("Bike_Free_Mode_Start"), 1);
  // Leaves by way of the pause, which stops time, so the check in the menu shows that the time
  // scale is back at 1.
  ASSERT_TRUE(s.host->Press("PauseButton").ok);
  ASSERT_TRUE(s.host->Press("HomeButton").ok);
  s.host->Frames(2);
  EXPECT_EQ(s.Scene(), "MainMenu");
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The city ride is the open world's city: the bike starts on its street,
// the traffic drives, and the car missions' markers are not there.
TEST(BikeFreeRide, TheCityRideRidesAmongTheCitysTraffic) {
  FreeRideHost s;
  s.Make();
  ASSERT_TRUE(s.host->Start("Scene Day Bike").ok);
  s.host->Frames(2);
  ASSERT_NE(s.Object("City"), nullptr);
  EXPECT_FALSE(s.Active("DriftCollider"));
  engine::GameObject* car = s.Object("TrafficCar0");
  ASSERT_NE(car, nullptr);
  // Both start positions are copied by value before the wait, so the distances below are measured
  // from where car and bike stood then.
  const engine::Vector3 carFrom = car->transform.Position();
  auto* bike = engine::Engine::Current().FindObjectOfType<bike::BikeController>();
  ASSERT_NE(bike, nullptr);
  const engine::Vector3 bikeFrom = bike->transform().Position();
  // The key is never released, so the bike accelerates through the whole wait.
  s.host->engine().Get<engine::Input>().KeyDown(engine::KeyCode::UpArrow);
  s.host->Wait(4);
  EXPECT_GT(glm::distance(car->transform.Position(), carFrom), 20);
  EXPECT_GT(glm::distance(bike->transform().Position(), bikeFrom), 15);
  EXPECT_FALSE(bike->riderFallen());
  EXPECT_GT(bike->transform().Position().y, -0.5f);  // on the street, not through it
}

TEST(BikeFreeRide, TheCityRideHasTheCitysMapAndARideLine) {
  FreeRideHost s;
  s.Make();
  ASSERT_TRUE(s.host->Start("Scene Day Bike").ok);
  s.host->Frames(2);
  auto* map = engine::Engine::Current().FindObjectOfType<game::MiniMap>();
  ASSERT_NE(map, nullptr);
  auto* bike = engine::Engine::Current().FindObjectOfType<bike::BikeController>();
  s.host->engine().Get<engine::Input>().KeyDown(engine::KeyCode::UpArrow);
  s.host->Wait(3);
  // The map's arrow follows the bike.
  const engine::Vector2 expected = map->MapPosition(bike->transform().Position());
  const engine::Vector2 shown = map->playerDot->anchoredPosition;
  EXPECT_NEAR(shown.x, expected.x, 0.5f);
  EXPECT_NEAR(shown.y, expected.y, 0.5f);
  int streets = 0;
  // The comparison yields 0 or 1, so the sum is the number of objects with that name.
  s.host->engine().Scenes().ForEachObject(
      [&](engine::GameObject& g) { streets += g.name == "MapStreet"; });
  EXPECT_GT(streets, 100);
  EXPECT_FALSE(s.Active("MapLegend")) << "no legend of the car's missions on a bike";
  const std::string line = s.Object("RideText")->GetComponent<engine::Text>()->text;
  // rfind with position 0 can match only at the very start, which makes this a starts-with check.
  EXPECT_EQ(line.rfind("CITY RIDE 0:0", 0), 0u) << line;
  EXPECT_NE(line.find("km/h"), std::string::npos) << line;
  // The leading space matters: without it a speed such as 40 km/h would match "0 km/h" too.
  EXPECT_EQ(line.find(" 0 km/h"), std::string::npos) << line;  // riding, not standing
}

}  // namespace

namespace {

// Both free rides have the tricks of the levels: the buttons, and the bound
// key held lifts the front.
TEST(BikeFreeRide, BothRidesPullAWheelieOnTheBoundKey) {
  for (const char* scene : {"BikeFreeMode", "Scene Day Bike"}) {
    SCOPED_TRACE(scene);
    // A new host for each scene, so held keys and saved values of the first ride don't reach the
    // second.
    FreeRideHost s;
    s.Make();
    ASSERT_TRUE(s.host->Start(scene).ok);
    s.host->Wait(1);
    EXPECT_TRUE(s.Active("WheelieButton"));
    EXPECT_TRUE(s.Active("StoppieButton"));
    auto& bike = *s.Rider().GetComponent<bike::BikeController>();
    engine::Input& in = s.host->engine().Get<engine::Input>();
    in.KeyDown(engine::KeyCode::Q);
    float highest = 0;
    // 90 frames are 1.5 s. The peak is kept instead of the last angle, since the front may already
    // be coming down when the loop ends.
    for (int f = 0; f < 90; ++f) {
      s.host->Frames(1);
      highest = std::max(highest, bike.wheelie());
    }
    in.KeyUp(engine::KeyCode::Q);
    EXPECT_GT(highest, 5);
  }
}

}  // namespace
