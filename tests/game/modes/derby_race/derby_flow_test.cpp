/*
 * Plays the derby scene headless through DerbyHost and checks a level from its frozen start to its
 * win, its loss or its spent clock. Saved values are queued first, because the host writes them to
 * the store before the derby scene loads. StartDerby stops at the intro, StartRacing runs past the
 * countdown, and BootToDerby passes through the start-up scene where adverts are needed. The tests
 * then call the mode or press buttons, let time pass, and read labels, panels, saved values and
 * reported events. Results come seconds after the deciding event, so the lengths of the waits
 * matter.
 */
#include <limits>

#include <gmock/gmock.h>

#include "derby_test_support.h"
#include "engine/core/time.h"
#include "game/shell/level_record.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"
#include "kits/vehicle/stuck_watch.h"

using engine::Vector3;
using testing::ElementsAre;

namespace {

// Reads the flag straight from the car's controller, so the car must carry a CarController.
bool Controlled(engine::GameObject& car) {
  return car.GetComponent<vehicle::CarController>()->canControl;
}

}  // namespace

TEST(DerbyStartUp, TheLevelIsSetUpFrozenAndCountsDownBeforeControl) {
  DerbyHost d(2);
  d.StartDerby();
  game::DerbyModeIGM& igm = d.Igm();
  EXPECT_EQ(igm.currentLevel, 2);
  EXPECT_TRUE(d.Active("LevlesScript2"));
  EXPECT_FALSE(d.Active("LevlesScript1"));
  EXPECT_EQ(d.Player().name, "Player");
  ASSERT_EQ(igm.AICar.size(), 2u);
  EXPECT_NE(d.Opponent(1), nullptr);
  EXPECT_TRUE(d.Active("PositionPanel 1"));
  EXPECT_EQ(d.Label("CarsLeftText"), "2");
  EXPECT_EQ(d.Label("ChancesLeftText"), "3");
  EXPECT_FALSE(d.Active("OptionalItems"));
  EXPECT_THAT(d.Events(), ElementsAre("derby2_start"));
  EXPECT_TRUE(d.Active("LoadingScreenLvl"));
  d.Wait(1.1f);
  EXPECT_FALSE(d.Active("LoadingScreenLvl"));

  // The intro names the level; nothing moves under its own control.
  EXPECT_EQ(d.Label("LevelTitle"), "Back Lot");
  // With the 1.1 s above this makes 2.95 s, just short of the 3 s intro, so the loop below sees
  // the countdown from its empty text on.
  d.Wait(1.85f);
  EXPECT_TRUE(d.Active("StartPanel"));
  EXPECT_FALSE(Controlled(d.Player()));
  EXPECT_FALSE(Controlled(*d.Opponent(0)));
  std::vector<std::string> shown;
  // At 60 frames a second this is 5.5 s: the five seconds of the countdown and half a second of
  // racing.
  for (int frame = 0; frame < 60 * 5 + 30; ++frame) {
    d.host->Frames(1);
    const std::string text = d.Label("StartRaceText");
    // Looks at the label on every frame but keeps a text only when it changes, so the list is the
    // sequence of texts without repeats.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    if (text == " 1 ") {
      EXPECT_FALSE(Controlled(d.Player()));
    }
  }
  EXPECT_THAT(shown, ElementsAre("", " 3 ", " 2 ", " 1 ", " START ", "  "));
  EXPECT_TRUE(Controlled(d.Player()));
  EXPECT_TRUE(Controlled(*d.Opponent(1)));
  EXPECT_TRUE(d.Active("OptionalItems"));
  EXPECT_TRUE(igm.startGame);
  EXPECT_FALSE(d.Active("StartPanel"));
  // The clock counts from the end of the countdown, 5 s after the intro:
  // the level's 180 s less the half second since.
  EXPECT_NEAR(igm.timer, 179.5f, 0.05f);
  // The label drops the fraction: 179.5 s is 2 minutes and 59.5 s, shown as 02:59.
  EXPECT_EQ(d.Label("TimeShow"), "02:59");
}

// The first derby of a run, picked in the menu, is set up once and reports
// its start once.
TEST(DerbyStartUp, TheFirstDerbyOfARunFromTheMenuLoadsOnceAndReportsOneStart) {
  // The saved level is 0, so the level 1 expected at the end can only come from the menu button.
  // StartDerby would open the derby scene directly; here the saved values are written by hand and
  // the menu is started instead.
  DerbyHost d(0, /*firstOfRun=*/true);
  d.Saved("FirstTime", 1).Saved("modelocksderby", 1).Saved("mode", 7);
  d.Make();
  for (const auto& [k, v] : d.ints) d.host->SetInt(k, v);
  ASSERT_TRUE(d.host->Start("MainMenu").ok);
  d.host->Frames(2);
  for (const char* button : {"PlayBTN", "DerbyButton", "DerbyLevelBTNs1"}) d.Press(button);
  d.Wait(4.5f);
  ASSERT_EQ(d.Scene(), "DerbyMode");
  // Kept to compare after 3 s: a second load of the scene would have put another instance in its
  // place.
  const game::DerbyModeIGM* first = game::DerbyModeIGM::ins.Get();
  d.Wait(3);
  EXPECT_EQ(game::DerbyModeIGM::ins.Get(), first);
  EXPECT_EQ(d.Count("derby1_start"), 1);
  EXPECT_FALSE(game::DerbyModeIGM::FirstTimelevelPlayedDerby);
  EXPECT_EQ(d.Igm().currentLevel, 1);
}

// Each car is reported twice, yet the counter goes 2, 1, 0 and the win pays a single 100 on top of
// the saved 500. Winning level 4 raises the saved unlock from 3 to 5, the level after the one won.
TEST(DerbyCounters, CarsLeftCountsEachRemovalOnceAndTheWinPaysOnce) {
  DerbyHost d(4);
  d.Saved("TotalPoints", 500).Saved("UnlockedDerbyLevels", 3);
  d.StartRacing();
  game::DerbyModeIGM& igm = d.Igm();
  engine::GameObject* first = d.Opponent(0);
  engine::GameObject* second = d.Opponent(1);
  igm.RemoveCar(first);
  igm.RemoveCar(first);  // the same wreck reported again
  EXPECT_EQ(d.Label("CarsLeftText"), "1");
  EXPECT_EQ(d.Label("StartRaceText"), "Opponent Destroyed");
  igm.RemoveCar(second);
  igm.RemoveCar(second);
  EXPECT_EQ(d.Label("CarsLeftText"), "0");
  EXPECT_TRUE(igm.GameFinished);
  EXPECT_FALSE(d.Active("OptionalItems"));
  // Brackets the delay of the win panel: still hidden 4.9 s after the last removal, shown by 5.1
  // s. Other tests wait 5.2 s for the same reason.
  d.Wait(4.9f);
  EXPECT_FALSE(d.Active("MissionCompletePanel"));
  d.Wait(0.2f);
  EXPECT_TRUE(d.Active("MissionCompletePanel"));
  EXPECT_EQ(d.Int("TotalPoints"), 600);
  EXPECT_EQ(d.Label("TotalPoints"), "600");
  EXPECT_EQ(d.Label("currentPoints"), "100");
  EXPECT_EQ(d.Int("UnlockedDerbyLevels"), 5);
  EXPECT_EQ(d.Int("DerbyFirstAttempt4"), 1);
  EXPECT_EQ(d.Count("derby4_clear_1stAttempt"), 1);
  EXPECT_EQ(d.Count("derby4_clear_overall"), 1);
  // Long enough for a second payout to arrive if the repeated removal had started one.
  d.Wait(6);
  EXPECT_EQ(d.Int("TotalPoints"), 600);
}

// The balance never wraps: a win at the top stays at the largest int.
TEST(DerbyCounters, AWinAtTheLargestBalanceStaysAtTheLargestInt) {
  DerbyHost d(1);
  // Only 47 below the largest int, 2147483647, so the win's 100 points would overflow a plain
  // addition.
  d.Saved("TotalPoints", 2147483600);
  d.StartRacing();
  d.Igm().RemoveCar(d.Opponent(0));
  d.Wait(5.2f);
  ASSERT_TRUE(d.Active("MissionCompletePanel"));
  EXPECT_EQ(d.Int("TotalPoints"), std::numeric_limits<int>::max());
  EXPECT_EQ(d.Label("TotalPoints"), std::to_string(std::numeric_limits<int>::max()));
}

// The win panel says what the fight was: wrecks, damage dealt, its time and
// the best for the level, which a slower win does not lower.
TEST(DerbyResults, TheWinShowsWrecksDamageTimeAndTheBestForTheLevel) {
  // The first pass has no earlier time written and must set a record; the second is slower than
  // the time written for it and must leave that time standing.
  for (const float fight : {20.0f, 30.0f}) {
    SCOPED_TRACE(fight);
    DerbyHost d(4);
    d.StartRacing();
    // Held apart, so only the hit below is dealt.
    for (int i = 0; i < 2; ++i) {
      // With their drivers off the opponents stay where they are put, at x = -15 and x = 15, which
      // is 30 m apart.
      d.Driver(i).SetEnabled(false);
      DerbyHost::Teleport(*d.Opponent(i), {-15.0f + 30.0f * static_cast<float>(i), 0.3f, 15});
    }
    if (fight > 20) game::RecordTime("Derby", 4, 20.3f);  // the earlier, faster win
    game::aiDerbyScript& ai = d.OpponentScript(0);
    std::vector<engine::ContactPoint> storage;
    engine::GameObject& car = *d.Opponent(0);
    // Calls the collision handler directly with a contact from the player at 10 m/s, touching one
    // metre to the car's right, so the damage comes from one known hit.
    ai.OnCollisionEnter(
        ContactFrom(d.Player(), 10, car.transform.Position() + car.transform.Right(), storage));
    // Taken from the health that is left, counting from 100, so the test holds whatever amount the
    // hit takes off.
    const int dealt = 100 - ai.Health;
    d.Wait(fight);
    d.Igm().RemoveCar(d.Opponent(0));
    d.Igm().RemoveCar(d.Opponent(1));
    d.Wait(5.2f);
    ASSERT_TRUE(d.Active("MissionCompletePanel"));
    EXPECT_EQ(d.Label("ResultStats"), "WRECKS 2   DAMAGE DEALT " + std::to_string(dealt));
    const std::string record = d.Label("ResultRecord");
    // Only the whole seconds are matched, since the fraction depends on how the frames fall.
    EXPECT_THAT(record, testing::HasSubstr("TIME 0:" + std::to_string(static_cast<int>(fight))));
    EXPECT_THAT(record, testing::HasSubstr(fight > 20 ? "BEST 0:20.3" : "NEW RECORD"));
  }
}

// Winning level 3 would unlock level 4, but 7 is already saved and must stay. The saved
// first-attempt mark keeps the first-clear event from being reported, while the overall one still
// is.
TEST(DerbyCounters, ReplayingAnEarlierLevelNeverLowersTheUnlockAndAClearIsFirstOnlyOnce) {
  DerbyHost d(3);
  d.Saved("UnlockedDerbyLevels", 7).Saved("DerbyFirstAttempt3", 1);
  d.StartRacing();
  for (int i = 0; i < 2; ++i) d.Igm().RemoveCar(d.Opponent(i));
  d.Wait(5.2f);
  EXPECT_EQ(d.Int("UnlockedDerbyLevels"), 7);
  EXPECT_EQ(d.Count("derby3_clear_1stAttempt"), 0);
  EXPECT_EQ(d.Count("derby3_clear_overall"), 1);
}

// There is no level after 10, so the saved unlock stays at 10. Next still reports a load numbered
// 10 + 1, but it opens the menu and sets the current level back to 0.
TEST(DerbyCounters, TheLastLevelUnlocksNothingAndItsNextGoesToTheMenu) {
  DerbyHost d(10);
  d.Saved("UnlockedDerbyLevels", 10);
  d.StartRacing();
  EXPECT_EQ(d.Igm().AICar.size(), 8u);
  while (!d.Igm().AICar.empty()) d.Igm().RemoveCar(d.Igm().AICar.front().Get());
  d.Wait(5.2f);
  EXPECT_EQ(d.Int("UnlockedDerbyLevels"), 10);
  d.Press("NextBTN");
  d.host->Frames(2);
  EXPECT_EQ(d.Scene(), "MainMenu");
  EXPECT_EQ(d.Int("CurrentLevel"), 0);
  EXPECT_EQ(d.Count("derby11_load"), 1);
  EXPECT_EQ(d.Count("Derby10_Next"), 1);
}

TEST(DerbyCounters, NextReloadsTheSceneOnTheFollowingLevel) {
  DerbyHost d(4);
  d.StartRacing();
  while (!d.Igm().AICar.empty()) d.Igm().RemoveCar(d.Igm().AICar.front().Get());
  d.Wait(5.2f);
  d.Press("NextBTN");
  EXPECT_TRUE(d.Active("loadingScreen"));
  // A static flag, so it outlives the scene that is being replaced. The DerbyHost constructor sets
  // it back to false, which keeps one test's Next out of the following test.
  EXPECT_TRUE(game::DerbyModeIGM::LevelCompleteboolad);
  // The order counts: the load of level 5 is reported before the press on level 4.
  EXPECT_THAT(std::vector<std::string>(d.Events().end() - 2, d.Events().end()),
              ElementsAre("derby5_load", "Derby4_Next"));
  d.host->Frames(8);
  EXPECT_EQ(d.Scene(), "DerbyMode");
  EXPECT_EQ(d.Igm().currentLevel, 5);
  EXPECT_EQ(d.Count("derby5_start"), 1);
}

// Three chances allow three exits: they leave 2, 1 and 0 and put the car back on its start. The
// fourth finds none left and ends the level.
TEST(DerbyChances, EachExitCostsAChanceAndTheOneAfterTheLastFails) {
  DerbyHost d(1);
  d.Saved("FirstAttempt1", 0);
  d.StartRacing();
  game::DerbyModeIGM& igm = d.Igm();
  const Vector3 start = igm.spawnPoint->transform.Position();
  engine::GameObject* exit = d.Object("ArenaExit");
  ASSERT_NE(exit, nullptr);
  for (int chancesLeft : {2, 1, 0}) {
    // Putting the car on the exit itself stands in for driving out; the frames after it let the
    // exit take the car and the respawn move it.
    DerbyHost::Teleport(d.Player(), exit->transform.Position());
    d.host->Frames(3);
    EXPECT_EQ(d.Label("ChancesLeftText"), std::to_string(chancesLeft));
    EXPECT_LT(glm::length(d.Player().transform.Position() - start), 1.0f);
    EXPECT_FALSE(igm.GameFinished);
    d.Wait(0.5f);
  }
  DerbyHost::Teleport(d.Player(), exit->transform.Position());
  d.host->Frames(3);
  EXPECT_TRUE(igm.GameFinished);
  EXPECT_EQ(d.Label("StartRaceText"), "Vehicle Destroyed");
  d.Wait(1.6f);
  EXPECT_TRUE(d.Active("MissionFailPanel"));
  // The saved FirstAttempt1 was 0, so this counts as the first failure and the mark becomes 1. The
  // next test starts with the mark already set and gets the overall event instead.
  EXPECT_EQ(d.Count("derby1_fail_1stattempt"), 1);
  EXPECT_EQ(d.Int("FirstAttempt1"), 1);
  EXPECT_EQ(d.Int("TotalPoints"), 0);
}

TEST(DerbyResults, TheLossPaysNothingReportsLaterFailsAsOverallAndTheAdvertComesOnce) {
  DerbyHost d(2);
  d.Saved("FirstAttempt2", 1).Saved("TotalPoints", 300);
  // Adverts are alive only after the start-up scene, so this test boots in full and then waits out
  // the intro and countdown itself.
  d.BootToDerby();
  d.Wait(DerbyHost::kIntro + DerbyHost::kCountdown);
  // Adverts may already have been shown on the way here, so the checks compare with this count and
  // not with zero.
  const int interstitials = d.Shows(adnet::AdKind::Interstitial);
  d.Igm().MissionFail();
  d.Wait(4);
  EXPECT_TRUE(d.Active("MissionFailPanel"));
  EXPECT_EQ(d.Count("derby2_fail_overall"), 1);
  EXPECT_EQ(d.Count("derby2_fail_1stattempt"), 0);
  EXPECT_EQ(d.Int("TotalPoints"), 300);
  EXPECT_EQ(d.Shows(adnet::AdKind::Interstitial), interstitials + 1);
  // A late removal of every opponent neither wins nor asks again.
  while (!d.Igm().AICar.empty()) d.Igm().RemoveCar(d.Igm().AICar.front().Get());
  // Longer than the five seconds a win panel takes, so a win set off by the removals would show by
  // now.
  d.Wait(7);
  EXPECT_FALSE(d.Active("MissionCompletePanel"));
  EXPECT_EQ(d.Int("TotalPoints"), 300);
  EXPECT_EQ(d.Shows(adnet::AdKind::Interstitial), interstitials + 1);
}

// Frames keep running during the pause, but scaled time stands still. The clock and the opponent's
// position must therefore be exactly equal afterwards, with no tolerance, and both must move again
// after Resume.
TEST(DerbyPause, PauseFreezesTheClockAndTheOpponents) {
  DerbyHost d(1);
  d.StartRacing();
  d.Wait(3);
  d.Press("PauseBTN");
  EXPECT_TRUE(d.Active("PausePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(d.Count("derby1_pause"), 1);
  const float timer = d.Igm().timer;
  const Vector3 at = d.Opponent(0)->transform.Position();
  d.Wait(3);
  EXPECT_EQ(d.Igm().timer, timer);
  EXPECT_EQ(d.Opponent(0)->transform.Position(), at);
  d.Press("ResumeBTN");
  EXPECT_FALSE(d.Active("PausePanel"));
  EXPECT_TRUE(d.Active("OptionalItems"));
  EXPECT_EQ(d.Count("derby1_resume"), 1);
  d.Wait(1);
  EXPECT_LT(d.Igm().timer, timer - 0.9f);
  EXPECT_GT(glm::length(d.Opponent(0)->transform.Position() - at), 0.5f);
}

TEST(DerbyTimer, TimeOverFreezesThePlayerAndARemovalThenWaitsForExtraTime) {
  DerbyHost d(1);
  d.StartRacing();
  game::DerbyModeIGM& igm = d.Igm();
  // Only the clock ends this level.
  d.Driver(0).SetEnabled(false);
  // Chosen so that one second later 15.5 s remain, shown as 00:15 in green, and after another
  // second 14.5 s remain, in red. The colour changes between those two.
  igm.timer = 16.5f;
  d.Wait(1);
  EXPECT_EQ(d.Label("TimeShow"), "00:15");
  EXPECT_EQ(d.Object("TimeShow")->GetComponent<engine::Text>()->color, (engine::Color{0, 1, 0, 1}));
  d.Wait(1);
  EXPECT_EQ(d.Object("TimeShow")->GetComponent<engine::Text>()->color, (engine::Color{1, 0, 0, 1}));
  d.Wait(15);
  EXPECT_TRUE(d.Active("timeFinishedPanel"));
  EXPECT_FALSE(igm.GameFinished);
  // The player is held by making its body kinematic, which takes it out of the physics until the
  // extra time gives it back.
  EXPECT_TRUE(d.Player().GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(d.Count("derby1_timeover"), 1);
  while (!igm.AICar.empty()) igm.RemoveCar(igm.AICar.front().Get());
  // Outlasts the delay of a win panel: removals made while the time-over panel is up do not win
  // yet.
  d.Wait(6);
  EXPECT_FALSE(d.Active("MissionCompletePanel"));
  // The extra minute brings the level back, and the removals count then.
  d.host->SetInt("RewardWacthed", 1);
  // One frame is enough for the mode to find the grant. It sets the saved value back to 0, so a
  // grant is spent once.
  d.host->Frames(1);
  EXPECT_EQ(d.Int("RewardWacthed"), 0);
  EXPECT_FALSE(d.Active("timeFinishedPanel"));
  EXPECT_FALSE(d.Player().GetComponent<engine::Rigidbody>()->isKinematic());
  // The spent clock gets 60 s, of which at most the frame just run has gone.
  EXPECT_GT(igm.timer, 59);
  d.Wait(5.2f);
  EXPECT_TRUE(d.Active("MissionCompletePanel"));
  EXPECT_EQ(d.Int("TotalPoints"), 100);
}

// Level 1 has 150 s, so a grant already saved when the scene starts gives 210 s, and the clock has
// not begun to run. A value of 2 is the refusal: it opens the no-reward panel and is cleared in
// the same way.
TEST(DerbyTimer, AGrantFoundBeforeTheCountdownIsConsumedAtOnce) {
  DerbyHost d(1);
  d.Saved("RewardWacthed", 1);
  d.StartDerby();
  EXPECT_EQ(d.Int("RewardWacthed"), 0);
  EXPECT_NEAR(d.Igm().timer, 150 + 60, 0.01f);
  d.host->SetInt("RewardWacthed", 2);
  d.host->Frames(1);
  EXPECT_TRUE(d.Active("noRewardPanel"));
  EXPECT_EQ(d.Int("RewardWacthed"), 0);
}

TEST(DerbyTimer, ALevelWithoutOpponentsEndsOnlyByTheClock) {
  DerbyHost d(1);
  d.StartRacing();
  game::DerbyModeIGM& igm = d.Igm();
  // Emptied by hand, as a level of no opponents starts.
  igm.Level()->totalAICars = 0;
  // Cleared directly and not through RemoveCar, so no removal is counted. An empty list alone must
  // not win, either before the time is up or after the extra minute.
  igm.AICar.clear();
  igm.timer = 2;
  d.Wait(3);
  EXPECT_TRUE(d.Active("timeFinishedPanel"));
  d.host->SetInt("RewardWacthed", 1);
  d.Wait(6);
  EXPECT_FALSE(d.Active("MissionCompletePanel"));
  EXPECT_FALSE(igm.GameFinished);
}

// One row of the table below. The name becomes part of the test's name, and granted is the outcome
// expected from the memory size and the advert supply.
struct ExtraTimeCase {
  const char* name;
  int memoryMB;
  bool advertsFill;
  bool granted;
};

class DerbyExtraTime : public testing::TestWithParam<ExtraTimeCase> {};

TEST_P(DerbyExtraTime, TheRewardedAdvertAnswersTheRequest) {
  const ExtraTimeCase c = GetParam();
  DerbyHost d(1);
  // The memory size is an option of the host, so it has to be set before BootToDerby makes the
  // host.
  d.Memory(c.memoryMB);
  if (!c.advertsFill) d.Ads([](adnet::AdNetworkSettings& s) { s.fill = {}; });
  d.BootToDerby();
  d.Wait(DerbyHost::kIntro + DerbyHost::kCountdown);
  d.Igm().timer = 1;
  d.Wait(1.5f);
  ASSERT_TRUE(d.Active("timeFinishedPanel"));
  d.Press("ExtraTimeBTN");
  d.Wait(4);
  // The two panels must agree: a grant closes the time-over panel and shows no refusal, a refusal
  // leaves it open and shows the other as well.
  EXPECT_EQ(d.Active("timeFinishedPanel"), !c.granted);
  EXPECT_EQ(d.Active("noRewardPanel"), !c.granted);
  if (c.granted) {
    // 60 s granted, less at most the 4 s waited since the press.
    EXPECT_GT(d.Igm().timer, 55);
  }
  // Both saved values end at 0 whatever the answer was, so nothing is left to be taken for a later
  // answer.
  EXPECT_EQ(d.Int("RewardWacthed"), 0);
  EXPECT_EQ(d.Int("RewardAdCallDB"), 0);
}

// The third row has adverts to show but only 950 MB of memory, and is refused all the same. The
// names must be unique and free of spaces, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, DerbyExtraTime,
                         testing::Values(ExtraTimeCase{"Watched", 4096, true, true},
                                         ExtraTimeCase{"NoAdvert", 4096, false, false},
                                         ExtraTimeCase{"SmallDevice", 950, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A car that asks to move and stays put for 3 s is offered a reset, which
// puts it back on its start and takes the offer away.
TEST(DerbyStuck, ThreeSecondsStuckOffersAResetThatFreesTheCar) {
  DerbyHost d(2);
  d.StartRacing();
  engine::GameObject& car = d.Player();
  // Switched off so that the player's input does not write over the throttle set by hand below.
  car.GetComponent<vehicle::CarUserInput>()->SetEnabled(false);
  // Moved 6 m off its start, so that the return to within 1 m at the end can only come from the
  // reset.
  car.transform.SetPosition(car.transform.Position() + Vector3{6, 0, 0});
  auto* controller = car.GetComponent<vehicle::CarController>();
  // Held fast where it stands, as a trap would.
  car.GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
  // About 2.8 s of asking to move, just under the limit of 3 s; the next loop carries it to about
  // 3.2 s. The throttle is set again before each step so the request does not lapse.
  for (float t = 0; t < 2.8f; t += 0.1f) {
    controller->controls.throttle = 1;
    d.Wait(0.1f);
  }
  EXPECT_FALSE(d.Active("StuckHint"));
  for (float t = 0; t < 0.4f; t += 0.1f) {
    controller->controls.throttle = 1;
    d.Wait(0.1f);
  }
  ASSERT_TRUE(d.Active("StuckHint"));
  car.GetComponent<engine::Rigidbody>()->SetIsKinematic(false);
  d.Press("StuckHint");
  // The throttle stays down after the reset, so the offer goes away because of the reset and not
  // because the car stopped asking to move.
  controller->controls.throttle = 1;
  d.host->Frames(1);
  controller->controls.throttle = 1;
  d.host->Frames(1);
  EXPECT_FALSE(d.Active("StuckHint"));
  EXPECT_LT(glm::length(car.transform.Position() - d.Igm().spawnPoint->transform.Position()), 1.0f);
}
