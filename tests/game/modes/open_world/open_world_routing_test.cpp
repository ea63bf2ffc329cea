/*
 * Places the player's car on the trigger objects of the city scene and checks what each one sets
 * off: start panels, a parking mission, broken furniture, a tinted sun or a traffic event. Each
 * test starts its own city and reaches a zone by moving the car, which also runs a few frames so
 * that the contact is noticed. Where a test visits several places, it moves the car away between
 * them so that each visit is a new entry. The last test only watches the traffic drive.
 */
#include "engine/core/log.h"
#include "engine/graphics/light.h"
#include "game/modes/open_world/race_level_data_holder.h"
#include "open_world_test_support.h"

namespace {

using game::GameManagerOpenWorld;
using game::PlayerScriptForOpenWorld;

TEST(OpenWorldRouting, StartZonesShowTheirPanelOnEntryAndHideItOnLeaving) {
  struct Row {
    const char* zone;
    // A pointer to member lets each row name a field of the manager, which is looked up once the
    // scene is running.
    engine::Ref<engine::GameObject> GameManagerOpenWorld::*panel;
  };
  const Row rows[] = {{"DriftCollider", &GameManagerOpenWorld::DriftStartModePanel},
                      {"RaceCollider", &GameManagerOpenWorld::RaceStartModePanel},
                      {"DayRaceCollider", &GameManagerOpenWorld::Day_RaceStart_Mode_Panel}};
  OpenWorldHost s;
  s.StartCity();
  for (const Row& row : rows) {
    const auto& panel = s.Gm().*row.panel;
    engine::GameObject* zone = s.Object(row.zone);
    ASSERT_NE(zone, nullptr) << row.zone;
    s.EnterZone(*zone);
    EXPECT_TRUE(panel->activeSelf()) << row.zone;
    s.LeaveZone();
    EXPECT_FALSE(panel->activeSelf()) << row.zone;
  }
}

TEST(OpenWorldRouting, TheParkingZoneOpensTheCurrentParkingMission) {
  OpenWorldHost s;
  // The saved 2 picks the mission, so it must be queued before the city starts. The same number
  // then appears in the names of the panel and the course.
  s.Saved("ParkingLevelNu", 2).StartCity();
  s.EnterZone(*s.Object("Parking"));
  GameManagerOpenWorld& gm = s.Gm();
  EXPECT_EQ(gm.ModeNu_To_Played, 1);
  EXPECT_TRUE(s.Shown("ParkingLevels2"));
  // The parking scene is looked up only after this wait, which gives it time to load beside the
  // city.
  s.host->Wait(0.3f);
  EXPECT_NE(s.host->engine().Scenes().GetSceneByName("ParkingLevelNu"), nullptr);
  EXPECT_TRUE(s.Object("ParkingCourses")->FindChild("ParkingLevels2")->activeSelf());
  EXPECT_EQ(s.Controller().maxspeed, 100);
  EXPECT_FALSE(s.Shown(gm.Floor));
  EXPECT_LT(glm::length(s.Car().transform.Position() -
                        gm.dataParkingScript->SpawnPoint->transform.Position()),
            1.0f);
}

TEST(OpenWorldRouting, DrivingThroughFurnitureBreaksItOnceAndTheDebrisGoesAfterTwoSeconds) {
  struct Row {
    const char* tag;
    const char* broken;
    engine::Ref<engine::GameObject> PlayerScriptForOpenWorld::*slot;
  };
  const Row rows[] = {{"Bench", "BrokenBench", &PlayerScriptForOpenWorld::BrokenBenchPrefab},
                      {"BusStop", "BrokenBusStop", &PlayerScriptForOpenWorld::BrokenBusStop_Prefab},
                      {"BoxExplode", "BrokenBoxExplode", &PlayerScriptForOpenWorld::shatterprefab},
                      {"Chair", "BrokenChair", &PlayerScriptForOpenWorld::BrokenPrefabs},
                      {"Table", "BrokenTable", &PlayerScriptForOpenWorld::BrokenTablePrefab}};
  OpenWorldHost s;
  s.StartCity();
  for (const Row& row : rows) {
    engine::GameObject* prop = s.Nearest(row.tag);
    ASSERT_NE(prop, nullptr) << row.tag;
    // The position is copied because the prop is destroyed when the car touches it; its pointer
    // must not be used after the move.
    const engine::Vector3 at = prop->transform.Position();
    const int before = s.CountNamed(row.tag);
    s.MoveCarTo(at);
    EXPECT_EQ(s.CountNamed(row.tag), before - 1) << row.tag;
    EXPECT_EQ(s.CountNamed(row.broken), 1) << row.tag;
    // This refers to the script's slot itself, so it reads true while the debris exists and false
    // once it has gone.
    const auto& debris = s.Script().*row.slot;
    ASSERT_TRUE(debris) << row.tag;
    EXPECT_LT(glm::length(debris->transform.Position() - at), 0.01f);
    // Staying in place breaks nothing more: the prop is gone.
    s.host->Frames(10);
    EXPECT_EQ(s.CountNamed(row.broken), 1) << row.tag;
    s.host->Wait(2.1f);
    EXPECT_FALSE(debris) << row.tag;
    EXPECT_EQ(s.CountNamed(row.broken), 0) << row.tag;
    s.LeaveZone();
  }
}

TEST(OpenWorldRouting, BrokenBenchPiecesFlyAheadOfTheCar) {
  OpenWorldHost s;
  s.StartCity();
  engine::GameObject* bench = s.Nearest("Bench");
  ASSERT_NE(bench, nullptr);
  // The car is put down at rest, so the pieces can't owe their speed to a car that arrived fast.
  s.MoveCarTo(bench->transform.Position());
  const auto& debris = s.Script().BrokenBenchPrefab;
  ASSERT_TRUE(debris);
  const engine::Vector3 forward = s.Car().transform.Forward();
  s.host->Frames(5);
  float ahead = 0;
  // The dot product with the unit forward vector gives the speed along the car's heading. Starting
  // from 0 and keeping the largest value means that one piece thrown ahead is enough, while pieces
  // moving backwards don't count.
  for (const auto& piece : debris->Children())
    if (auto* body = piece->GetComponent<engine::Rigidbody>())
      ahead = std::max(ahead, glm::dot(body->velocity(), forward));
  EXPECT_GT(ahead, 2.0f);
}

TEST(OpenWorldRouting, LightZonesTintTheSunByTheirIndex) {
  OpenWorldHost s;
  s.StartCity();
  const auto& tints = s.Script().color;
  auto sun = [&] { return s.Object("Directional Light")->GetComponent<engine::Light>()->color; };
  struct Row {
    const char* zone;
    int index;
  };
  // The zone names don't follow the order of the colours, and two zones share index 7, so a new
  // zone needs its own row here.
  const Row rows[] = {{"PinkLight", 2},      {"GreenLight", 3},    {"YellowLight", 4},
                      {"BlueLight", 5},      {"DarkBlueLight", 6}, {"DarkPinkLight", 7},
                      {"DarkGreenLight", 7}, {"BlackLight", 1},    {"WhiteLight", 0}};
  for (const Row& row : rows) {
    engine::GameObject* zone = s.Object(row.zone);
    ASSERT_NE(zone, nullptr) << row.zone;
    s.EnterZone(*zone);
    EXPECT_EQ(sun(), tints[static_cast<size_t>(row.index)]) << row.zone;
    s.LeaveZone();
  }
  EXPECT_EQ(tints[7], s.Script().color[7]);
  // If the tints were all equal, the checks above would pass even for a wrong index.
  EXPECT_NE(tints[2], tints[3]);
}

TEST(OpenWorldRouting, ATintIndexOutsideTheColoursIsLoggedAndSkipped) {
  OpenWorldHost s;
  s.StartCity();
  auto* light = s.Object("Directional Light")->GetComponent<engine::Light>();
  const engine::Color before = light->color;
  // The zones use 0 to 7, so -1 and 8 test both edges and 42 a value far outside.
  for (int bad : {-1, 8, 42}) {
    // The log is cleared on each round so that a message from an earlier index can't satisfy the
    // check.
    engine::Log::Clear();
    s.Script().TintLight(bad);
    EXPECT_EQ(light->color, before) << bad;
    EXPECT_TRUE(
        engine::Log::Contains("PlayerScriptForOpenWorld: no light tint " + std::to_string(bad)))
        << bad;
  }
}

TEST(OpenWorldRouting, TouchingTheEventCarWakesItsTrafficEvent) {
  OpenWorldHost s;
  s.StartCity();
  engine::GameObject* zone = s.Object("AiCar_Traffic");
  ASSERT_NE(zone, nullptr);
  engine::GameObject& event =
      *zone->GetComponent<game::RaceLevelDataHolder>()->RaceLevelData_Array[0];
  EXPECT_FALSE(event.activeSelf());
  s.MoveCarTo(zone->transform.Position() + engine::Vector3{0, 0, 0});
  EXPECT_TRUE(event.activeSelf());
}

TEST(OpenWorldRouting, ThereAreAtLeastTwentyTrafficCarsDrivingTheirRoutes) {
  OpenWorldHost s;
  s.StartCity();
  std::vector<engine::Vector3> start;
  std::vector<engine::GameObject*> cars;
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* car = s.Object("TrafficCar" + std::to_string(i));
    ASSERT_NE(car, nullptr) << i;
    cars.push_back(car);
    start.push_back(car->transform.Position());
  }
  s.host->Wait(6);
  int moved = 0;
  // Each comparison adds 0 or 1. A car must end more than 20 units from its start in a straight
  // line after 6 s, and two of the twenty may be held up.
  for (size_t i = 0; i < cars.size(); ++i)
    moved += glm::length(cars[i]->transform.Position() - start[i]) > 20;
  EXPECT_GE(moved, 18);
}

}  // namespace
