#include <algorithm>
#include <cstdio>

#include "content/autopilot/autopilot_switch.h"
#include "content/derby/derby_autopilot.h"
#include "content/derby/derby_levels.h"
#include "derby_test_support.h"
#include "kits/vehicle/car_user_input.h"
#include "kits/vehicle/stuck_watch.h"

namespace {

enum class Outcome { Won, Wrecked, TimeOver, Unfinished };

const char* Name(Outcome o) {
  switch (o) {
    case Outcome::Won:
      return "won";
    case Outcome::Wrecked:
      return "lost";
    case Outcome::TimeOver:
      return "time over";
    case Outcome::Unfinished:
      return "UNFINISHED";
  }
  return "?";
}

struct Result {
  Outcome outcome = Outcome::Unfinished;
  float seconds = 0;
  int health = 0;
  int left = 0;
  int chances = 0;
  float longestStuck = 0;  // seconds the player's car asked to move and stayed put
  int resets = 0;          // reset offers taken
};

// Plays one level to its end with the autopilot the scene's switch hands the
// car to, as qa's `autopilot on` does.
Result Play(int level) {
  DerbyHost d(level);
  d.StartRacing();
  bool on = false;
  d.host->engine().RunOutsideFrame([&on] { on = content::SetAutopilot(true); });
  EXPECT_TRUE(on);
  const float limit = d.Igm().timer + 10;
  Result run;
  for (float t = 0; t < limit; t += 0.1f) {
    d.Wait(0.1f);
    run.seconds = t + 0.1f;
    game::DerbyModeIGM& igm = d.Igm();
    if (igm.Player)
      if (auto* watch = igm.Player->GetComponent<vehicle::StuckWatch>())
        run.longestStuck = std::max(run.longestStuck, watch->stuckFor());
    if (igm.Player)
      if (auto* pilot = igm.Player->GetComponent<content::DerbyAutopilot>())
        run.resets = pilot->resetsTaken();
    run.health = igm.Player ? d.PlayerScript().Health : 0;
    run.left = static_cast<int>(igm.AICar.size());
    run.chances = igm.TotalChancesleft;
    if (igm.GameFinished && !igm.levelCleared) {
      run.outcome = Outcome::Wrecked;
      break;
    }
    if (igm.levelCleared) {
      run.outcome = Outcome::Won;
      d.Wait(5.2f);
      EXPECT_TRUE(d.Active("MissionCompletePanel"));
      break;
    }
    if (d.Active("timeFinishedPanel")) {
      run.outcome = Outcome::TimeOver;
      break;
    }
  }
  return run;
}

}  // namespace

// The warm-up and the menu's levels 1 to 7 are won; every level ends one way
// or another, and the car is never stuck for more than the 3 s after which a
// reset is offered. One test a level, so the levels drive side by side.
class DerbyAutopilotDrive : public ::testing::TestWithParam<int> {};

TEST_P(DerbyAutopilotDrive, PlaysTheLevelToAnEndAndNeverSticks) {
  const int level = GetParam();
  const Result run = Play(level);
  std::printf(
      "derby level %2d: %-10s after %5.1f s, health %4d, opponents left %d, chances %d, "
      "longest stuck %.1f s, resets taken %d\n",
      level, Name(run.outcome), run.seconds, run.health, run.left, run.chances, run.longestStuck,
      run.resets);
  EXPECT_NE(run.outcome, Outcome::Unfinished);
  EXPECT_LE(run.longestStuck, 3.0f);
  if (level <= 7) {
    EXPECT_EQ(run.outcome, Outcome::Won);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DerbyAutopilotDrive,
                         ::testing::Range(0, content::derby::kDerbyLevelCount));

// qa's `autopilot on` takes the wheel from the player and `off` hands it back.
TEST(DerbyAutopilotSwitch, OnDrivesThePlayersCarAndOffHandsItBack) {
  DerbyHost d(1);
  d.StartRacing();
  const engine::Vector3 start = d.Player().transform.Position();
  bool on = false;
  d.host->engine().RunOutsideFrame([&on] { on = content::SetAutopilot(true); });
  ASSERT_TRUE(on);
  EXPECT_FALSE(d.Player().GetComponent<vehicle::CarUserInput>()->enabled());
  d.Wait(2);
  EXPECT_GT(glm::length(d.Player().transform.Position() - start), 5.0f);
  d.host->engine().RunOutsideFrame([&on] { on = content::SetAutopilot(false); });
  EXPECT_TRUE(on);
  EXPECT_FALSE(content::DerbyAutopilotOn());
  EXPECT_TRUE(d.Player().GetComponent<vehicle::CarUserInput>()->enabled());
}

// A new player's plain driving: straight at the opponent, flat out, no
// backing off or lining up. It wins the first level on the first try.
TEST(DerbyFirstLevel, PlainDrivingAtTheOpponentWinsIt) {
  DerbyHost d(1);
  d.StartRacing();
  engine::GameObject& car = d.Player();
  car.GetComponent<vehicle::CarUserInput>()->SetEnabled(false);
  auto& driver = car.AddComponent<vehicle::AIDriver>();
  driver.navigationMode = vehicle::NavigationMode::ChaseTarget;
  driver.maximumSpeed = 80;
  for (float t = 0; t < 150 && !d.Igm().GameFinished; t += 0.5f) {
    if (!d.Igm().AICar.empty()) driver.target = d.Igm().AICar.front();
    d.Wait(0.5f);
  }
  EXPECT_TRUE(d.Igm().levelCleared);
  EXPECT_FALSE(d.PlayerScript().vehicleDestroyed);
}
