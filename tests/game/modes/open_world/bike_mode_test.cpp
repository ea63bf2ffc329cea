/*
 * Headless tests of the "BikeMode" levels, from the intro view through the ride, respawns and the
 * finish to the screens that lead out. A test saves its keys, starts a level through BikeHost,
 * ends the intro where it wants to ride, then teleports the bike or calls the manager and steps
 * time. Delays are checked from both sides, just before and just after they run out. The saved
 * level number picks the level, and progress, points and rating counts are read back from the same
 * store.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "bike_test_support.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/shell/path_follow.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "kits/vehicle/vehicle_settings.h"

namespace {

using engine::Vector3;

TEST(BikeMode, TheSavedLevelOpensOnItsIntroViewWithItsOwnBike) {
  BikeHost s;
  // Without settling, the loading overlay is still up, which the end of this test needs to see it
  // go.
  app::GameHost& game = s.StartLevel(3, false);
  game::BikeModeManager& m = s.M();
  EXPECT_EQ(m.currentLevel, 3);
  // The level number is itself the index: level 3 is LevlesScript[3], and the other levels in the
  // range must be inactive.
  for (int i = 0; i < content::kBikeLevelCount; ++i)
    EXPECT_EQ(m.LevlesScript[i]->gameObject().activeSelf(), i == 3) << i;
  EXPECT_LT(glm::distance(m.Player->transform.Position(), m.spawnPoint->transform.Position()),
            0.5f);
  EXPECT_EQ(m.bikeCamera->target.Get(), m.Player.Get());
  EXPECT_FALSE(m.bikeCamera->enabled());
  // The camera sits on the level's intro point, looking down at 35 degrees.
  engine::GameObject& cam = m.cameraObject->gameObject();
  EXPECT_EQ(cam.Parent(), m.Level()->CameraPosition.Get());
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_GT(std::abs(glm::dot(cam.transform.localRotation, engine::Euler(35, 0, 0))), 0.9999f);
  EXPECT_TRUE(s.Active("SkipButton"));
  EXPECT_FALSE(s.Active("PauseButton"));
  EXPECT_FALSE(s.Active("mobilebuttons"));
  EXPECT_EQ(s.Reported("Bike3_start"), 1);
  EXPECT_TRUE(s.Active("LoadingScreenLvl"));
  game.Wait(1.1f);
  EXPECT_FALSE(s.Active("LoadingScreenLvl"));
}

TEST(BikeMode, ACurrentLevelOfAnotherModeRidesLevelOne) {
  // 11 is just past level 10, the last one ridden in these tests; -2 and 40 lie further out. Each
  // falls back to level 1 and leaves a log line.
  for (int saved : {11, -2, 40}) {
    BikeHost s;
    s.StartLevel(saved);
    EXPECT_EQ(s.M().currentLevel, 1) << saved;
    EXPECT_TRUE(engine::Log::ContainsPrefix("BikeModeManager: CurrentLevel")) << saved;
    EXPECT_EQ(s.Reported("Bike1_start"), 1);
  }
}

TEST(BikeMode, TheFarClipFollowsTheDeviceMemory) {
  struct Case {
    int memory;
    float far;
  };
  // The cases pin the edges: 3072 MB still gets the middle distance, and so does 1025, while 1024
  // itself already falls to the shortest.
  for (const Case c : {Case{4096, 250}, Case{3072, 200}, Case{1025, 200}, Case{1024, 150}}) {
    BikeHost s;
    s.Memory(c.memory).StartLevel(1);
    EXPECT_EQ(s.M().cameraObject->farClipPlane, c.far) << c.memory;
  }
}

TEST(BikeMode, SkipHandsTheCameraToTheChaseAndShowsTheRidingControls) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(2);
  ASSERT_TRUE(game.Press("SkipButton").ok);
  game.Frames(1);
  game::BikeModeManager& m = s.M();
  // The camera must leave the intro point before that point is switched off, or it would go
  // inactive with its parent.
  EXPECT_EQ(m.cameraObject->gameObject().Parent(), nullptr);
  EXPECT_TRUE(m.bikeCamera->enabled());
  EXPECT_FALSE(s.Active("SkipButton"));
  EXPECT_TRUE(s.Active("mobilebuttons"));
  EXPECT_TRUE(s.Active("PauseButton"));
  EXPECT_TRUE(s.Active("tutoObjects"));  // never seen before
  EXPECT_FALSE(m.Level()->CameraPosition->activeSelf());
  EXPECT_EQ(m.TimeShow->text, "UNLIMITED");
  // The chase camera is behind the bike now.
  game.Wait(0.5f);
  EXPECT_LT(glm::distance(m.cameraObject->gameObject().transform.Position(),
                          m.Player->transform.Position()),
            8);
  // A second host with the tutorial already marked as seen: the same skip must leave it hidden.
  BikeHost seen;
  app::GameHost& again = seen.Saved("tutoshow", 1).StartLevel(2);
  ASSERT_TRUE(again.Press("SkipButton").ok);
  EXPECT_FALSE(seen.Active("tutoObjects"));
}

// Left alone, the opening view flies over the level's preview points and
// hands the camera to the chase by itself; a skip midway stops the flight.
TEST(BikeMode, TheOpeningViewToursThePreviewPathAndEndsByItself) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(1);
  game::BikeModeManager& m = s.M();
  engine::GameObject& cam = m.cameraObject->gameObject();
  engine::GameObject& view = *m.Level()->CameraPosition;
  const auto* follow = view.GetComponent<game::pathFollow>();
  ASSERT_NE(follow, nullptr);
  // With more than two points the flight has something to pass on the way, not just a start and an
  // end.
  ASSERT_GT(follow->path.size(), 2u);
  const Vector3 from = cam.transform.Position();
  game.Wait(3);
  // Still the intro: the camera rides the path, the riding controls hidden.
  EXPECT_EQ(cam.Parent(), &view);
  EXPECT_GT(glm::distance(cam.transform.Position(), from), 20);
  EXPECT_FALSE(m.useTimer);
  EXPECT_FALSE(m.bikeCamera->enabled());
  EXPECT_TRUE(s.Active("SkipButton"));
  float waited = 3;
  // useTimer turning on is taken as the sign that the ride has begun. The 40 s limit makes a
  // flight that never ends fail the test instead of hanging it.
  while (!m.useTimer && waited < 40) {
    game.Wait(0.5f);
    waited += 0.5f;
  }
  ASSERT_TRUE(m.useTimer) << "the opening view never ended";
  EXPECT_TRUE(follow->LastPoint);
  // The view need not stand exactly on the last point, so the allowed distance is the follower's
  // own reach plus some slack.
  EXPECT_LT(glm::distance(view.transform.Position(), follow->path.back()->transform.Position()),
            follow->DistanceFrompoint + 5 + 1);
  EXPECT_FALSE(view.activeSelf());
  EXPECT_EQ(cam.Parent(), nullptr);
  // Checked in the hierarchy and not just on the camera itself: a camera left under the view would
  // be inactive along with it.
  EXPECT_TRUE(cam.activeInHierarchy());
  EXPECT_TRUE(m.bikeCamera->enabled());
  EXPECT_FALSE(s.Active("SkipButton"));
  EXPECT_TRUE(s.Active("PauseButton"));
  game.Wait(0.5f);
  EXPECT_LT(glm::distance(cam.transform.Position(), m.Player->transform.Position()), 8);

  // The second half skips two seconds into the flight. LastPoint staying false shows that the path
  // was cut short and not finished.
  BikeHost skipped;
  app::GameHost& early = skipped.StartLevel(1);
  early.Wait(2);
  ASSERT_TRUE(early.Press("SkipButton").ok);
  early.Frames(1);
  engine::GameObject& cam2 = skipped.M().cameraObject->gameObject();
  const auto* follow2 = skipped.M().Level()->CameraPosition->GetComponent<game::pathFollow>();
  EXPECT_FALSE(follow2->LastPoint);
  EXPECT_FALSE(follow2->gameObject().activeSelf());
  EXPECT_TRUE(cam2.activeInHierarchy());
  early.Wait(1);
  EXPECT_LT(glm::distance(cam2.transform.Position(), skipped.M().Player->transform.Position()), 8);
}

TEST(BikeMode, PathPointsAdvanceTheFirstSilentlyAndLaterOnesWithTheImage) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(1);
  s.Call("SkipBtn");
  game.Frames(1);
  // counter is the index of the next point to reach. After point 1 is passed it is 2, and Target
  // is path[2].
  game::BikeColliderController& path = s.Path();
  // The first point lies next to the start: the bike has passed it at once.
  EXPECT_EQ(path.counter, 1);
  EXPECT_FALSE(s.Active("CheckPoint"));
  const auto& markers = s.M().Level()->CheckPointsArea;
  // There is one marker fewer than points, since the first point has none: markers[0] belongs to
  // point 1 and markers[1] to point 2.
  ASSERT_EQ(markers.size(), path.path.size() - 1);
  EXPECT_TRUE(markers[0]->activeSelf());
  s.Teleport(s.PathPoint(1));
  game.Frames(1);
  EXPECT_EQ(path.counter, 2);
  EXPECT_TRUE(s.Active("CheckPoint"));
  EXPECT_FALSE(markers[0]->activeSelf());
  EXPECT_TRUE(markers[1]->activeSelf());
  EXPECT_EQ(path.Target.Get(), path.path[2].Get());
  // The image stays up for less than this wait, so it has to be gone again by now.
  game.Wait(2.1f);
  EXPECT_FALSE(s.Active("CheckPoint"));
  // Skipping a point: the far one does not count until the next is reached.
  s.Teleport(s.PathPoint(4));
  game.Frames(1);
  EXPECT_EQ(path.counter, 2);
}

TEST(BikeMode, ABikeWedgedWithTheThrottleOpenComesBackAfterTwoSeconds) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(1);
  s.Call("SkipBtn");
  game::BikeColliderController& path = s.Path();
  // Points count only in order, and the check needs a frame to see the bike, so each teleport is
  // followed by its own frame.
  s.Teleport(s.PathPoint(1));
  game.Frames(1);
  s.Teleport(s.PathPoint(2));
  game.Frames(1);
  ASSERT_EQ(path.counter, 3);
  // Later counts are compared with this one, so a respawn before this moment doesn't matter.
  const int before = path.respawns();
  // Pinned where it stands, as against a ramp's side, the rider holding the gas.
  s.Bike().rigidbody()->SetIsKinematic(true);
  vehicle::VehicleButtons::Current()->gas.SetValue(1);
  // 1.8 s is short of the two seconds and the next 0.4 s makes it 2.2, so the respawn has to fall
  // between the two checks.
  game.Wait(1.8f);
  EXPECT_EQ(path.respawns(), before);
  game.Wait(0.4f);
  EXPECT_EQ(path.respawns(), before + 1);
  // The bike returns to the last passed point, index counter - 1, which is 2 here.
  EXPECT_LT(glm::distance(s.Bike().transform().Position(), s.PathPoint(2)), 0.5f);
  // Standing still without the gas is a rest, not a wedge.
  vehicle::VehicleButtons::Current()->gas.SetValue(0);
  // Longer than the two seconds that brought the bike back above, so a rule that ignored the gas
  // would show up as another respawn.
  game.Wait(3);
  EXPECT_EQ(path.respawns(), before + 1);
}

TEST(BikeMode, ARespawnZonePutsTheBikeOnTheLastPassedPointOrTheStart) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(1);
  s.Call("SkipBtn");
  game::BikeColliderController& path = s.Path();
  // Before any point: back to the level start.
  path.counter = 0;
  path.Target = path.path[0];
  s.Teleport(Vector3{0, -1, 40});
  game.Frames(2);
  EXPECT_LT(glm::distance(s.Bike().transform().Position(), s.M().spawnPoint->transform.Position()),
            0.5f);
  EXPECT_EQ(path.respawns(), 1);
  game.Frames(1);
  s.Teleport(s.PathPoint(1));
  game.Frames(1);
  s.Teleport(s.PathPoint(2));
  game.Frames(1);
  ASSERT_EQ(path.counter, 3);
  // Falling off: into the zone under the course, moving.
  s.Bike().transform().SetPosition(Vector3{20, 0, 60});
  s.Bike().rigidbody()->SetVelocity({3, -8, 5});
  game.Frames(3);
  EXPECT_EQ(path.respawns(), 2);
  EXPECT_LT(glm::distance(s.Bike().transform().Position(), s.PathPoint(2)), 0.5f);
  // Facing along the path, toward the next point: riding straight on stays on it.
  Vector3 ahead = s.PathPoint(3) - s.PathPoint(2);
  // Height is dropped from both directions so that a slope doesn't count as a turn. A dot product
  // above 0.999 then means less than 3 degrees off the line.
  ahead.y = 0;
  Vector3 facing = s.Bike().transform().Rotation() * engine::kForward;
  facing.y = 0;
  EXPECT_GT(glm::dot(glm::normalize(ahead), glm::normalize(facing)), 0.999f);
  // The fall had a speed of about 9.9 m/s (3, -8, 5), so less than 1 shows that the respawn took
  // it away.
  EXPECT_LT(glm::length(s.Bike().rigidbody()->velocity()), 1.0f);
  // The camera came along.
  EXPECT_LT(glm::distance(s.M().cameraObject->gameObject().transform.Position(), s.PathPoint(2)),
            8);
}

TEST(BikeMode, AThrownRiderIsBackOnTheLastPointTwoSecondsLater) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(1);
  s.Call("SkipBtn");
  game.Frames(1);
  s.Bike().Crash();
  // The rider is still down at 1.5 s and back at 2.2 s, on either side of the two second delay.
  game.Wait(1.5f);
  EXPECT_TRUE(s.Bike().riderFallen());
  EXPECT_EQ(s.Path().respawns(), 0);
  game.Wait(0.7f);
  EXPECT_FALSE(s.Bike().riderFallen());
  EXPECT_EQ(s.Path().respawns(), 1);
  // The reset button does the same at once.
  ASSERT_TRUE(game.Press("ResetButton").ok);
  // No time passes between the press and this check, so the button's respawn doesn't wait for the
  // delay.
  EXPECT_EQ(s.Path().respawns(), 2);
}

// One finish and what it should leave behind. The cases take a plain level, a level that opens the
// derby, and the last level, which has no next one to unlock.
struct FinishCase {
  int level;
  // Points added to the balance: 100 for the plain finish, 600 for the finishes that open the
  // derby.
  int reward;
  // Stands for two results at once: the "modelocksderby" key being set and the mode dialogue being
  // shown.
  bool derby;
  int unlocked;  // "UnlockedBikeModes" after the finish, from 0
};

TEST(BikeMode, TheFinishStopsTheBikeThenPaysAndUnlocksOnce) {
  for (const FinishCase c :
       {FinishCase{3, 100, false, 4}, FinishCase{4, 600, true, 5}, FinishCase{10, 600, true, 0}}) {
    BikeHost s;
    // A balance that isn't 0 shows that the reward is added to it: 1000 becomes 1100 or 1600.
    app::GameHost& game = s.Saved("TotalPoints", 1000).StartLevel(c.level);
    s.Call("SkipBtn");
    game.Frames(1);
    engine::GameObject& finish = s.LevelObject("Finish");
    // Sets the bike down 1.5 m below the finish object's centre, where two frames are enough to
    // register the touch.
    s.Teleport(finish.transform.Position() - Vector3{0, 1.5f, 0});
    game.Frames(2);
    game::BikeModeManager& m = s.M();
    ASSERT_TRUE(m.GameFinished) << c.level;
    EXPECT_FALSE(s.Bike().activeControl);
    EXPECT_FALSE(m.bikeCamera->enabled());
    EXPECT_FALSE(s.Active("mobilebuttons"));
    const std::string n = std::to_string(c.level);
    EXPECT_EQ(s.Reported("Bike" + n + "_clear_1stattempt"), 1);
    EXPECT_EQ(s.Reported("Bike" + n + "_clear_overall"), 1);
    EXPECT_EQ(s.Int("FirstAttempt" + n), 1);
    // The finish touched a second time is the same finish.
    s.M().LevelFinished();
    s.Teleport(finish.transform.Position() - Vector3{0, 1.5f, 0});
    game.Frames(2);
    EXPECT_EQ(s.Reported("Bike" + n + "_clear_overall"), 1);
    // The two frames just run are taken off, so 2.9 s have passed since the finish was checked.
    // The 0.2 s after it makes 3.1, with the payout in between.
    game.Wait(2.9f - 2.0f / 60);
    EXPECT_FALSE(s.Active("MissionCompletePanel"));
    EXPECT_EQ(s.Int("TotalPoints"), 1000);
    game.Wait(0.2f);
    EXPECT_TRUE(s.Active("MissionCompletePanel")) << c.level;
    EXPECT_EQ(s.Int("TotalPoints"), 1000 + c.reward) << c.level;
    EXPECT_EQ(m.currentPoints->text, std::to_string(c.reward));
    EXPECT_EQ(m.TotalPoints->text, std::to_string(1000 + c.reward));
    EXPECT_EQ(s.Int("modelocksderby"), c.derby ? 1 : 0);
    EXPECT_EQ(s.Active("modeDialogue"), c.derby);
    EXPECT_EQ(s.Int("UnlockedBikeModes"), c.unlocked) << c.level;
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Time stays stopped: nothing more is paid.
    game.Wait(5);
    EXPECT_EQ(s.Int("TotalPoints"), 1000 + c.reward);
  }
}

TEST(BikeMode, UnlockingNeverLowersTheSavedLevelAndTheFirstAttemptIsReportedOnce) {
  BikeHost s;
  // Finishing level 2 would unlock 3, which is below the saved 8 and must not replace it. The
  // saved first attempt key stands for an earlier clear, so only the overall one is reported.
  app::GameHost& game = s.Saved("UnlockedBikeModes", 8).Saved("FirstAttempt2", 1).StartLevel(2);
  s.Call("LevelFinished");
  // Just past the three seconds between the finish and its panel, so that saves and panel are both
  // done.
  game.Wait(3.1f);
  EXPECT_EQ(s.Int("UnlockedBikeModes"), 8);
  EXPECT_EQ(s.Reported("Bike2_clear_1stattempt"), 0);
  EXPECT_EQ(s.Reported("Bike2_clear_overall"), 1);
}

TEST(BikeMode, NextRidesTheFollowingLevelAndAfterTheLastOpensTheDerby) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(5);
  s.Call("LevelFinished");
  game.Wait(3.1f);
  // The derby notice comes first, over the panel.
  ASSERT_TRUE(game.Press("ModeDialogueOk").ok);
  ASSERT_TRUE(game.Press("NextButton").ok);
  game.Frames(2);
  EXPECT_EQ(s.Int("CurrentLevel"), 6);
  EXPECT_EQ(s.Scene(), "BikeMode");
  EXPECT_EQ(s.M().currentLevel, 6);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // After level 5 the events carry the number of the level just finished, while CurrentLevel is
  // already 6.
  EXPECT_EQ(s.Reported("Bike5_load"), 1);
  EXPECT_EQ(s.Reported("Bike5_Next"), 1);

  BikeHost last;
  app::GameHost& end = last.StartLevel(10);
  last.Call("LevelFinished");
  end.Wait(3.1f);
  ASSERT_TRUE(end.Press("ModeDialogueOk").ok);
  ASSERT_TRUE(end.Press("NextButton").ok);
  end.Frames(2);
  EXPECT_EQ(last.Int("CurrentLevel"), 1);
  EXPECT_EQ(last.Scene(), "DerbyMode");
  // After the last level CurrentLevel wraps round to 1, and both events carry that 1.
  EXPECT_EQ(last.Reported("Bike1_load"), 1);
  EXPECT_EQ(last.Reported("Bike1_Next"), 1);
}

TEST(BikeMode, TheSixthCompletionAsksForARatingUnlessThePlayerRated) {
  // The count and the rated flag saved before the finish, then the count and the panel expected
  // after it.
  struct Case {
    int rateus, done;
    int after;
    bool shown;
  };
  // With 5 saved, this is the sixth completion: the count returns to 0 whether or not the player
  // has rated, but the panel shows only for one who hasn't. With 2 saved it just moves on to 3.
  for (const Case c : {Case{5, 0, 0, true}, Case{5, 1, 0, false}, Case{2, 0, 3, false}}) {
    BikeHost s;
    app::GameHost& game = s.Saved("rateus", c.rateus).Saved("rateusdone", c.done).StartLevel(1);
    s.Call("LevelFinished");
    game.Wait(3.1f);
    EXPECT_EQ(s.Int("rateus"), c.after);
    EXPECT_EQ(s.Active("rateUs"), c.shown);
  }
}

TEST(BikeMode, PauseStopsTimeAndSoundAndResumeBringsThemBack) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(2);
  s.Call("SkipBtn");
  game.Frames(1);
  ASSERT_TRUE(game.Press("PauseButton").ok);
  EXPECT_TRUE(s.Active("PausePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_FALSE(s.Active("mobilebuttons"));
  EXPECT_EQ(s.Reported("Bike2_pause"), 1);
  // A second later the scale must still be 0, which shows that nothing running during the pause
  // sets it back.
  game.Wait(1);
  EXPECT_EQ(engine::Time::timeScale(), 0);  // held while paused
  ASSERT_TRUE(game.Press("ResumeButton").ok);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_FALSE(s.Active("PausePanel"));
  EXPECT_TRUE(s.Active("mobilebuttons"));
  EXPECT_EQ(s.Reported("Bike2_resume"), 1);
}

TEST(BikeMode, TheWaysOutLoadTheirScenes) {
  // A button of the pause panel, the scene it leads to, and the "modeselection" value it leaves
  // for the menu.
  struct Case {
    const char* button;
    const char* scene;
    int modeselection;
  };
  for (const Case c : {Case{"RestartButton", "BikeMode", 0}, Case{"ModesButton", "MainMenu", 1},
                       Case{"HomeButton", "MainMenu", 0}}) {
    BikeHost s;
    app::GameHost& game = s.StartLevel(2);
    s.Call("SkipBtn");
    ASSERT_TRUE(game.Press("PauseButton").ok);
    ASSERT_TRUE(game.Press(c.button).ok) << c.button;
    // The menu takes the key up as it opens.
    EXPECT_EQ(s.Int("modeselection"), c.modeselection);
    // The scene change takes effect in these frames. The key is read before them because the menu
    // would have consumed it by then.
    game.Frames(2);
    EXPECT_EQ(s.Scene(), c.scene) << c.button;
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // All three ways out leave the level, but the restart event belongs to the restart button
    // alone.
    EXPECT_EQ(s.Reported("Bike2_restart"), std::string(c.button) == "RestartButton" ? 1 : 0);
  }
}

TEST(BikeMode, TheCameraButtonSwitchesTheChaseDistance) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(1);
  s.Call("SkipBtn");
  // Held by reference, so the checks after each press read the live settings and not an old copy.
  auto& t = vehicle::VehicleSettings::Current().cameraTemplate;
  ASSERT_TRUE(game.Press("CamButton").ok);
  EXPECT_FLOAT_EQ(t.distance, 8.5f);
  EXPECT_FLOAT_EQ(t.height, 4);
  EXPECT_TRUE(engine::Log::Contains("cam angle change"));
  // A second press brings the distance back from 8.5 to 8.
  ASSERT_TRUE(game.Press("CamButton").ok);
  EXPECT_FLOAT_EQ(t.distance, 8);
}

TEST(BikeMode, TheNoticeShowsForTwoSecondsOnDevicesOf1024MBOrMore) {
  // 1024 MB is the smallest size that shows the notice and 1023 the largest that doesn't. The far
  // clip test has its edge elsewhere: there 1024 counts with the small devices.
  for (int memory : {1024, 1023}) {
    BikeHost s;
    app::GameHost& game = s.Memory(memory).StartLevel(1);
    s.Call("ShowingAdsAfter3SecMsg");
    EXPECT_EQ(s.Active("ShowAdAfter3Sec"), memory >= 1024);
    game.Wait(2.1f);
    EXPECT_FALSE(s.Active("ShowAdAfter3Sec"));
  }
}

TEST(BikeMode, TheMoveToCityCallSavesTheKeyAndShowsTheLoadingOverlay) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(1);
  s.Call("move_To_New_Scene");
  EXPECT_EQ(s.Int("MoveToCity"), 1);
  EXPECT_TRUE(s.Active("loadingScreen"));
  (void)game;
}

}  // namespace

namespace {

// The wheelie button held from a standstill: the bike pulls away with its
// front in the air; the stoppie button at speed lifts the rear.
TEST(BikeMode, TheTrickButtonsPullAWheelieAndAStoppie) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(0);
  s.Call("SkipBtn");
  game.Frames(2);
  // Press() would not do here: the trick needs the button held over many frames, so the pointer is
  // put down and lifted by hand.
  auto* wheelie = s.LevelObjectAnywhere("WheelieButton")->GetComponent<engine::Selectable>();
  auto* stoppie = s.LevelObjectAnywhere("StoppieButton")->GetComponent<engine::Selectable>();
  ASSERT_TRUE(wheelie && stoppie);
  wheelie->OnPointerDown({});
  float highest = 0;
  // 1.5 s of holding, with the steepest angle kept, as the front may sink again before the end.
  for (int f = 0; f < 90; ++f) {
    game.Frames(1);
    highest = std::max(highest, s.Bike().wheelie());
  }
  wheelie->OnPointerUp({});
  EXPECT_GT(highest, 5);
  EXPECT_FALSE(s.Bike().riderFallen());
  // The order of the tricks matters: the stoppie uses the speed the bike gained during the
  // wheelie.
  stoppie->OnPointerDown({});
  float rear = 0;
  for (int f = 0; f < 40; ++f) {
    game.Frames(1);
    rear = std::max(rear, s.Bike().stoppie());
  }
  stoppie->OnPointerUp({});
  std::printf("wheelie %.1f deg, stoppie %.1f deg\n", highest, rear);
  EXPECT_GT(rear, 0.5f);
}

}  // namespace

namespace {

TEST(BikeMode, TheLevelSelectOpensTheUnlockedLevels) {
  BikeHost s;
  app::GameHost& game = s.Saved("UnlockedBikeModes", 4).StartLevel(1);
  ASSERT_TRUE(game.Press("IntroLevelsButton").ok);
  EXPECT_TRUE(s.Active("LevelSelectPanel"));
  game::BikeModeManager& m = s.M();
  // The index is the level number, so the loop starts at 1. With 4 unlocked, buttons 1 to 4 can be
  // pressed and the later ones can't.
  for (int level = 1; level < static_cast<int>(m.LevelButtons.size()); ++level)
    EXPECT_EQ(m.LevelButtons[static_cast<size_t>(level)]->interactable, level <= 4) << level;
  // Calls the operation directly, past the disabled button, so the operation itself has to refuse
  // level 6.
  s.Call("PlayBikeLevel", engine::Arg(6));  // locked: nothing happens
  game.Frames(2);
  EXPECT_EQ(s.M().currentLevel, 1);
  ASSERT_TRUE(game.Press("BikeLevel3").ok);
  game.Wait(1.5f);
  EXPECT_EQ(s.Scene(), "BikeMode");
  EXPECT_EQ(s.M().currentLevel, 3);
  // Picking a level loads the same scene again but doesn't count as a restart of the level that
  // was left.
  EXPECT_EQ(s.Reported("Bike1_restart"), 0);
  EXPECT_EQ(s.Reported("Bike3_start"), 1);
}

}  // namespace

namespace {

// A wall right behind the bike: the chase camera stays on the bike's side of it.
TEST(BikeMode, TheChaseCameraNeverSitsInsideAWall) {
  BikeHost s;
  app::GameHost& game = s.StartLevel(1);
  s.Call("SkipBtn");
  game.Wait(0.5f);
  engine::GameObject& bike = *s.M().Player;
  // A unit vector, so a dot product with it gives the distance behind the bike in metres.
  const Vector3 back = -(bike.transform.Rotation() * engine::kForward);
  const Vector3 wallAt = bike.transform.Position() + back * 2.5f + Vector3{0, 1, 0};
  engine::GameObject* wall = nullptr;
  // Objects are added between frames, so the scene isn't changed while it is being updated.
  game.engine().RunOutsideFrame([&] {
    wall = &engine::Engine::Current().Scenes().ActiveScene()->CreateObject("TestWall");
    wall->transform.localPosition = wallAt;
    wall->transform.localRotation = bike.transform.Rotation();
    // The wall is 1 m thick with its centre 2.5 m behind the bike, so its near face is at 2.0 m,
    // well inside the usual chase distance of about 8 m.
    wall->transform.localScale = {12, 8, 1};
    wall->AddComponent<engine::BoxCollider>();
  });
  game.Frames(20);
  const Vector3 cam = s.M().cameraObject->gameObject().transform.Position();
  // On the bike's side of the wall's face, not past it.
  EXPECT_LT(glm::dot(cam - bike.transform.Position(), back), 2.5f - 0.5f + 0.01f);
  // Still behind the bike: avoiding the wall must not push the camera round to the front.
  EXPECT_GT(glm::dot(cam - bike.transform.Position(), back), 0.0f);
}

}  // namespace
