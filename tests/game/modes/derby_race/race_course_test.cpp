// A circuit race is won only by driving it: the course, the held start, the
// standings, the cameras and the ways on, through the real "SecondMode" scene.
#include "content/autopilot/autopilot_switch.h"
#include "game/ads/admanager.h"
#include "game/shell/level_record.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "kits/vehicle/vehicle_camera.h"
#include "race_test_support.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kRoad = 1;     // Coastal Road: one way, the finish near its end
constexpr int kCircuit = 2;  // City Circuit: two laps, the grid past the line

// Drives a car through a checkpoint from a few metres before it.
void DriveThrough(RaceHost& s, GameObject& car, const GameObject& gate) {
  // Carries the car from 3 m before the gate to 2 m past it along the gate's forward direction.
  // The frames on each side let the race see it first before and then beyond the gate; the order
  // of the two places is what makes it a pass in the right direction.
  const Vector3 at = gate.transform.Position() + Vector3{0, -0.2f, 0};
  const Vector3 ahead = gate.transform.Forward();
  RaceHost::Put(car, at - ahead * 3.0f, gate.transform.Rotation());
  s.host->Frames(2);
  RaceHost::Put(car, at + ahead * 2.0f, gate.transform.Rotation());
  s.host->Frames(2);
}

// The car must carry a RaceProgress, since the result is used without a check.
game::RaceProgress& Progress(GameObject& car) {
  return *car.GetComponent<game::RaceProgress>();
}

// True for a win as well as for a loss, so expecting it to be false rules out both.
bool Decided(RaceHost& s) {
  return s.Race().GameFinished || s.Shown("YouFailPanel") || s.Shown("CongratulationPanel");
}

}  // namespace

// Tried on both kinds of course. Neither the opponent nor the player has passed the checkpoints,
// so the line must not count the opponent, must leave both cars under control and must pay
// nothing.
TEST(RaceCourse, CrossingTheLineBeforeTheCourseIsDoneWinsNothing) {
  for (int level : {kRoad, kCircuit}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    RaceHost s;
    s.Race(level);
    s.ToGreen();
    auto* line = s.Zone("Finish").GetComponent<game::FinishLine>();
    // An opponent that skipped the course does not count either.
    GameObject& opponent = *s.Race().AICar.front();
    s.Into(opponent, "Finish");
    s.host->Frames(3);
    EXPECT_EQ(line->position, 0);
    EXPECT_TRUE(opponent.GetComponent<vehicle::CarController>()->canControl);
    s.Into(s.Player(), "Finish");
    s.host->Frames(3);
    EXPECT_FALSE(Decided(s));
    EXPECT_TRUE(s.PlayerCar().canControl);
    EXPECT_EQ(s.Int("TotalPoints"), 0);
  }
}

TEST(RaceCourse, WaitingBehindTheLineForAMinuteThenCrossingWinsNothing) {
  RaceHost s;
  s.Race(kCircuit);
  s.ToGreen();
  const GameObject& finish = s.Zone("Finish");
  // 12 m before the line, measured against the direction in which it is crossed.
  const Vector3 behind = finish.transform.Position() - finish.transform.Forward() * 12.0f;
  RaceHost::Put(s.Player(), behind + Vector3{0, -1.6f, 0}, finish.transform.Rotation());
  s.host->Wait(60);
  DriveThrough(s, s.Player(), finish);
  s.host->Frames(3);
  EXPECT_FALSE(Decided(s));
  // Neither the minute of waiting nor the crossing adds a checkpoint.
  EXPECT_EQ(Progress(s.Player()).passed, 0);
  EXPECT_EQ(s.Int("TotalPoints"), 0);
}

// The count of passed checkpoints runs on over the laps. With 10 gates it would be 10 after the
// first lap, when Lap() turns to 2, and the course would be done at 20. Crossing the line in
// between decides nothing.
TEST(RaceCourse, OnlyEveryCheckpointInOrderOnEveryLapWins) {
  RaceHost s;
  s.Race(kCircuit);
  s.ToGreen();
  game::RaceProgress& p = Progress(s.Player());
  ASSERT_EQ(p.laps, 2);
  ASSERT_GE(p.gates.size(), 10u);
  // A checkpoint out of order counts nothing; the next one counts.
  DriveThrough(s, s.Player(), *p.gates[1]);
  EXPECT_EQ(p.passed, 0);
  DriveThrough(s, s.Player(), *p.gates[0]);
  EXPECT_EQ(p.passed, 1);
  // Driven backwards through the next one: nothing.
  const GameObject& next = *p.gates[1];
  // The reverse of DriveThrough: first beyond the gate, then before it, with the car still facing
  // forwards.
  RaceHost::Put(s.Player(), next.transform.Position() + next.transform.Forward() * 2.0f,
                next.transform.Rotation());
  s.host->Frames(2);
  RaceHost::Put(s.Player(), next.transform.Position() - next.transform.Forward() * 3.0f,
                next.transform.Rotation());
  s.host->Frames(2);
  EXPECT_EQ(p.passed, 1);
  // One lap done is not the race.
  for (size_t i = 1; i < p.gates.size(); ++i) DriveThrough(s, s.Player(), *p.gates[i]);
  EXPECT_EQ(p.passed, static_cast<int>(p.gates.size()));
  EXPECT_EQ(p.Lap(), 2);
  DriveThrough(s, s.Player(), s.Zone("Finish"));
  s.host->Frames(3);
  EXPECT_FALSE(Decided(s));
  // The second lap starts again from the first gate, and only after its last gate does the finish
  // line count.
  for (const auto& gate : p.gates) DriveThrough(s, s.Player(), *gate);
  EXPECT_TRUE(p.CourseDone());
  DriveThrough(s, s.Player(), s.Zone("Finish"));
  s.host->Frames(3);
  EXPECT_TRUE(s.Race().GameFinished);
  EXPECT_EQ(s.Race().PlayerPosition(), 1);
}

TEST(RaceCourse, AnAdvertOverTheStartHoldsTheFieldUntilItCloses) {
  RaceHost s;
  // The advert does not close by itself, so the test alone decides when the start may go on.
  s.Ads([](adnet::AdNetworkSettings& a) {
    a.closeAutomatically = false;
    a.presentSeconds = 2;
  });
  s.Race(kRoad, true);
  ASSERT_NE(game::admanager::Instance, nullptr);
  game::admanager::Instance->ShowGenericVideoAd();
  // Gives the advert up to 600 frames to appear and stops as soon as it does; the assertion after
  // it catches the case where it never came.
  for (int i = 0; i < 600 && !s.Net().Presented(); ++i) s.host->Frames(1);
  ASSERT_TRUE(s.Net().Presented());
  // Much longer than the 12 s in which the start runs its course once the advert is closed, so a
  // start that went on underneath would be seen.
  s.host->Wait(25);
  std::vector<Vector3> grid;
  for (const auto& car : s.Race().AICar) grid.push_back(car->transform.Position());
  ASSERT_FALSE(grid.empty());
  EXPECT_FALSE(s.Race().released());
  EXPECT_FALSE(s.Shown("LightsPanel"));
  // Neither clock runs under the advert.
  EXPECT_EQ(s.Race().RaceTime(), 0);
  EXPECT_FALSE(s.Race().useTimer);
  EXPECT_EQ(s.Race().timer, s.Level().LevelTimer);
  ASSERT_TRUE(s.Net().ClosePresented());
  s.host->Frames(2);
  // The cars may settle on their wheels by a few centimetres but must not have driven off.
  for (size_t i = 0; i < grid.size(); ++i)
    EXPECT_LT(glm::length(s.Race().AICar[i]->transform.Position() - grid[i]), 0.3f) << i;
  // Then the rest of the fly-over, the lights (4.5 s), and the field leaves
  // on green.
  s.host->Wait(4);
  // The lights alone take 4.5 s, so 4 s after the advert closed the field cannot have been
  // released.
  EXPECT_FALSE(s.Race().released());
  s.host->Wait(8);
  EXPECT_TRUE(s.Race().released());
  s.host->Wait(2);
  EXPECT_GT(glm::length(s.Race().AICar[0]->transform.Position() - grid[0]), 3);
}

TEST(RaceCourse, TheRearViewButtonAndKeySwitchBackAndForth) {
  RaceHost s;
  s.Race(kRoad);
  s.ToGreen();
  GameObject* back = s.Race().BackCam();
  GameObject& front = s.Race().vehicleCamera->gameObject();
  // One of the two cameras is active at a time, and the two buttons change places with them. The
  // second round shows that switching back restores everything the first press needs.
  for (int round = 0; round < 2; ++round) {
    s.Press("BackCamBtn");
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(front.activeSelf());
    EXPECT_FALSE(s.Shown("BackCamBtn"));
    s.Press("FrontCamBtn");
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(front.activeSelf());
    EXPECT_TRUE(s.Shown("BackCamBtn"));
  }
}

TEST(RaceCourse, TwoNextPressesInOneMomentMoveOnOneLevel) {
  RaceHost s;
  s.Race(3);
  s.ToGreen();
  s.Home(s.Player());
  s.host->Frames(3);
  s.host->Wait(3.5f);
  ASSERT_TRUE(s.Shown("CongratulationPanel"));
  // Both calls run before another frame, so the second comes while the first load is still under
  // way. Level 3 must lead to level 4 and not 5, with one load reported.
  s.host->engine().RunOutsideFrame([&] {
    s.Race().NextLevel();
    s.Race().NextLevel();
  });
  s.host->Wait(4);
  EXPECT_EQ(s.Scene(), "SecondMode");
  EXPECT_EQ(s.Int("CurrentLevel"), 4);
  EXPECT_EQ(s.Reported("race4_load"), 1);
}

TEST(RaceCourse, ResetPutsTheCarAtTheLastCheckpointFacingTheCourse) {
  RaceHost s;
  s.Race(kCircuit);
  s.ToGreen();
  game::RaceProgress& p = Progress(s.Player());
  // Four gates passed, indices 0 to 3, so the last checkpoint is gates[3] and the course goes on
  // towards gates[4].
  for (int i = 0; i < 4; ++i) DriveThrough(s, s.Player(), *p.gates[static_cast<size_t>(i)]);
  ASSERT_EQ(p.passed, 4);
  // Off the road and on its side, far away.
  RaceHost::Put(s.Player(), p.gates[0]->transform.Position() + Vector3{60, 5, 0},
                engine::Euler(0, 0, 80));
  s.host->Frames(2);
  s.Press("ResetBtn");
  s.host->Frames(2);
  const Vector3 last = p.gates[3]->transform.Position();
  const Vector3 at = s.Player().transform.Position();
  // Height is left out here and checked by itself on the next line.
  EXPECT_LT(glm::length(Vector3{at.x - last.x, 0, at.z - last.z}), 1.0f);
  EXPECT_LT(std::abs(at.y - last.y), 1.0f);
  // A car on its side at 80 degrees would give about 0.17; above 0.95 it stands within some 18
  // degrees of upright.
  EXPECT_GT(s.Player().transform.Up().y, 0.95f);
  const Vector3 toNext = glm::normalize(p.gates[4]->transform.Position() - last);
  // Above 0.9 the car's nose is within about 26 degrees of the direction to the next gate.
  EXPECT_GT(glm::dot(s.Player().transform.Forward(), toNext), 0.9f);
}

TEST(RaceCourse, TheScreenShowsPositionLapCheckpointAndTime) {
  RaceHost s;
  s.Race(kCircuit);
  s.ToGreen();
  s.host->Frames(2);
  // The player starts behind the three opponents.
  EXPECT_EQ(s.Label("PositionText"), "4/4");
  EXPECT_EQ(s.Label("CourseText"),
            "LAP 1/2  CP 0/" + std::to_string(Progress(s.Player()).gates.size()));
  game::RaceProgress& p = Progress(s.Player());
  // Past two checkpoints ahead of the whole field.
  DriveThrough(s, s.Player(), *p.gates[0]);
  DriveThrough(s, s.Player(), *p.gates[1]);
  s.host->Frames(2);
  EXPECT_EQ(s.Label("PositionText"), "1/4");
  EXPECT_EQ(s.Label("GapText"), "LEADING");
  // The first 14 characters end after the slash, which leaves out the number of gates.
  EXPECT_EQ(s.Label("CourseText").substr(0, 14), "LAP 1/2  CP 2/");
  EXPECT_NE(s.Label("RaceTimeText"), "0:00.00");
  // The beacon stands on the next checkpoint.
  GameObject* beacon = s.Object("NextCheckpoint");
  ASSERT_NE(beacon, nullptr);
  // With two gates passed, the next one has index 2.
  EXPECT_LT(glm::length(beacon->transform.Position() - p.gates[2]->transform.Position()), 1.0f);
  // Driving against the course warns.
  EXPECT_FALSE(s.Shown("WrongWay"));
  auto* body = s.Player().GetComponent<engine::Rigidbody>();
  // The speed is set again on every frame so that the car keeps going against the course at 12
  // m/s; the warning has up to 100 frames to appear.
  for (int i = 0; i < 100 && !s.Shown("WrongWay"); ++i) {
    body->SetVelocity(-p.gates[2]->transform.Forward() * 12.0f);
    s.host->Frames(1);
  }
  EXPECT_TRUE(s.Shown("WrongWay"));
  // The map has the track and a dot a car.
  GameObject* map = s.Object("TrackMap");
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map->FindChild("Car3"), nullptr);
  EXPECT_GT(map->Children().size(), 20u);
}

// An opponent is brought home before the player, so the player is second and gets the fail panel.
// The time is kept as the best for the level even though the race was lost.
TEST(RaceCourse, TheResultsListTheOrderAndKeepTheBestTime) {
  RaceHost s;
  s.Race(kRoad);
  s.ToGreen();
  // Gives the race a length, so that the time checked at the end has to be above 4.9 s.
  s.host->Wait(5);
  s.Home(*s.Race().AICar[1]);
  s.host->Frames(3);
  s.Home(s.Player());
  s.host->Frames(3);
  s.host->Wait(1.5f);
  ASSERT_TRUE(s.Shown("YouFailPanel"));
  const std::string order =
      s.host->engine().Scenes().FindAny("ResultOrder")->GetComponent<engine::Text>()->text;
  // The second opponent in the list, index 1, is shown as RIVAL 2.
  EXPECT_EQ(order.substr(0, 11), "1. RIVAL 2 ");
  EXPECT_NE(order.find("2. YOU"), std::string::npos);
  EXPECT_GT(game::BestTime("Race", kRoad), 4.9f);
}

TEST(RaceCourse, QaAutopilotDrivesTheRaceCar) {
  RaceHost s;
  s.Race(kRoad);
  EXPECT_TRUE(content::SetAutopilot(true));
  s.ToGreen();
  // Measured at green, although the autopilot was switched on before it, so the 20 m count only
  // what is driven after the release.
  const Vector3 start = s.Player().transform.Position();
  s.host->Wait(4);
  EXPECT_GT(glm::length(s.Player().transform.Position() - start), 20);
  EXPECT_TRUE(content::SetAutopilot(false));
  EXPECT_FALSE(s.Player().GetComponent<vehicle::Autopilot>()->enabled());
}

TEST(RaceCourse, ReverseBacksTheCarAwayBriskly) {
  RaceHost s;
  s.Race(kCircuit);
  s.ToGreen();
  // Placed without a rotation, so backing up lowers its z; the ten frames let it drop from 0.3 m
  // and settle.
  RaceHost::Put(s.Player(), {0, 0.3f, 150});
  s.host->Frames(10);
  auto& buttons = *s.Race().mobilebuttons;
  // Held from a standstill, the brake works as reverse. The car has to get from z = 150 to below
  // 144 in 2.5 s.
  buttons.brake.SetValue(1);
  s.host->Wait(2.5f);
  buttons.brake.SetValue(0);
  // Backing up, not crawling: off a kerb or a wall in a couple of seconds.
  EXPECT_LT(s.Player().transform.Position().z, 150 - 6);
}

TEST(RaceCourse, ACarThatCannotMoveForThreeSecondsIsOfferedTheReset) {
  RaceHost s;
  s.Race(kCircuit);
  s.ToGreen();
  // Wedged: the throttle down and the car held where it is.
  auto* body = s.Player().GetComponent<engine::Rigidbody>();
  // The car keeps its full throttle but cannot change place, which is the state the watch looks
  // for. After 2.5 s there is no offer yet, after 3.5 s there is.
  body->SetConstraints(engine::RigidbodyConstraints::FreezePosition);
  auto& buttons = *s.Race().mobilebuttons;
  buttons.gas.SetValue(1);
  s.host->Wait(2.5f);
  EXPECT_FALSE(s.Shown("StuckHint"));
  s.host->Wait(1);
  EXPECT_TRUE(s.Shown("StuckHint"));
  // The throttle is let go and the body freed before the reset, so the car can be moved again.
  buttons.gas.SetValue(0);
  body->SetConstraints(engine::RigidbodyConstraints::None);
  s.Press("ResetBtn");
  s.host->Frames(2);
  EXPECT_FALSE(s.Shown("StuckHint"));
}
