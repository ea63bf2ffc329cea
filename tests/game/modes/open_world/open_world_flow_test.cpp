/*
 * Starts the OpenWorld scene in a test host and checks how a visit begins, which mode and car
 * profile it lands in, and how it is paused, reset and left. Each test builds its own
 * OpenWorldHost, sets saved values or device memory on it before StartCity, then presses buttons
 * or calls script methods by name. Frames or seconds must pass before delayed effects can be read
 * back from the game manager, the car or the vehicle settings. ExpectProfile is the shared check
 * for the two car tunings.
 */
#include "engine/audio/audio_listener.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "open_world_test_support.h"

namespace {

using game::GameManagerOpenWorld;

// The constants below fill this by position, so swapping two fields of the same type would still
// compile and compare the wrong values.
struct Profile {
  float steerReducedFrom, maxSpeed, torque, maxRpm, minRpm;
  int gears, preset;
  bool drifting;
};
constexpr Profile kNormal{20, 250, 1800, 7000, 1000, 6, 4, false};
constexpr Profile kDriftProfile{40, 150, 7000, 9000, 900, 4, 2, true};

// Reads the preset from both ends: the index selected in the settings, and the name of the
// behavior the car reports, so a preset that is selected but never reaches the car fails. The
// checks are EXPECTs, so one run lists every mismatch.
void ExpectProfile(OpenWorldHost& s, const Profile& p) {
  vehicle::CarController& car = s.Controller();
  EXPECT_EQ(car.highspeedsteerAngleAtspeed, p.steerReducedFrom);
  EXPECT_EQ(car.maxspeed, p.maxSpeed);
  EXPECT_EQ(car.maxEngineTorque, p.torque);
  EXPECT_EQ(car.maxEngineRPM, p.maxRpm);
  EXPECT_EQ(car.minEngineRPM, p.minRpm);
  EXPECT_EQ(car.totalGears, p.gears);
  EXPECT_EQ(vehicle::VehicleSettings::Current().selectedBehaviorIndex(), p.preset);
  EXPECT_EQ(car.behavior().name, vehicle::VehicleSettings::Current().selectedBehavior().name);
  EXPECT_EQ(s.Gm().DriftingLevel, p.drifting);
}

TEST(OpenWorldFlow, FreeRoamingSpawnsTheSelectedCarWithTheNormalProfile) {
  OpenWorldHost s;
  s.Saved("SelectedVehicle", 3).StartCity();
  GameManagerOpenWorld& gm = s.Gm();
  EXPECT_EQ(gm.ModeNu_To_Played, 0);
  EXPECT_EQ(s.Reported("Open_World_Start"), 1);
  EXPECT_EQ(s.Car().name, gm.Cars[3].name);
  EXPECT_EQ(s.Car().tag, "Player");
  EXPECT_LT(glm::length(s.Car().transform.Position() - gm.spawnPoint->transform.Position()), 1.0f);
  ExpectProfile(s, kNormal);
  EXPECT_EQ(s.Controller().driveType, vehicle::DriveType::RWD);
  EXPECT_FALSE(s.Shown(gm.NOSButton));
  EXPECT_TRUE(s.Shown(gm.FunControls));
  for (const auto& lamp : s.Script().Headlights) EXPECT_FALSE(lamp->activeSelf());
  // The camera closes in after 0.2 s and focuses 2 s later.
  s.host->Wait(0.3f);
  EXPECT_EQ(gm.vehicleCamera->distance, 10);
  EXPECT_EQ(gm.vehicleCamera->height, 2.5f);
  EXPECT_FALSE(gm.vehicleCamera->autoFocus);
  // With the 0.3 s above this makes 2.4 s, past the 2.2 s at which the focus is due.
  s.host->Wait(2.1f);
  EXPECT_TRUE(gm.vehicleCamera->autoFocus);
  EXPECT_EQ(gm.vehicleCamera->target.Get(), &s.Car());
}

// The city's heavy scenery, the parks' tree crowns, is left out on a device
// of 2800 MB or less; the trunks the car can hit stay.
TEST(OpenWorldFlow, ASmallDeviceLeavesTheTreeCrownsOutAndKeepsTheTrunks) {
  // The two sizes bracket the limit: 2800 still loses the crowns, 2801 keeps them.
  for (const int memory : {2800, 2801}) {
    SCOPED_TRACE(memory);
    OpenWorldHost s;
    s.Memory(memory).StartCity();
    int crowns = 0, shownCrowns = 0, trunks = 0, shownTrunks = 0;
    for (const auto& block : s.Object("City")->Children())
      for (const auto& part : block->Children()) {
        if (part->name == "TreeCrown") {
          ++crowns;
          shownCrowns += part->activeSelf() ? 1 : 0;
        } else if (part->name == "TreeTrunk") {
          ++trunks;
          shownTrunks += part->activeSelf() ? 1 : 0;
        }
      }
    // Without this, a city in which no crowns were found would pass the 2800 case by comparing 0
    // with 0.
    ASSERT_GT(crowns, 0);
    EXPECT_EQ(shownCrowns, memory > 2800 ? crowns : 0);
    EXPECT_EQ(shownTrunks, trunks);
  }
}

TEST(OpenWorldFlow, TheDriftButtonOpensTheDriftMissionOnceAndTheNextVisitRoams) {
  OpenWorldHost s;
  s.StartCity(true);
  GameManagerOpenWorld& gm = s.Gm();
  // The start has used up the static flag, which is why the second start below roams without
  // anything being reset here.
  EXPECT_FALSE(GameManagerOpenWorld::FromMainMenu());
  EXPECT_EQ(gm.ModeNu_To_Played, 2);
  EXPECT_EQ(s.Reported("Open_World_Start"), 0);
  EXPECT_EQ(s.Reported("Drifting0_Start"), 1);
  ExpectProfile(s, kDriftProfile);
  EXPECT_TRUE(s.Shown(gm.NOSButton));
  EXPECT_FALSE(s.Shown(gm.Stunts));
  for (const auto& marker : gm.All_Missions_of_Enviornment) EXPECT_FALSE(marker->activeSelf());
  s.host->Wait(0.5f);
  EXPECT_NE(s.host->engine().Scenes().GetSceneByName("DriftLevelNu"), nullptr);
  EXPECT_TRUE(s.Shown("DriftLevels0"));
  EXPECT_LT(glm::length(s.Car().transform.Position() -
                        gm.dataDriftScript->SpawnPoint->transform.Position()),
            1.0f);

  // The same host starts the scene again, so its report counts carry on and Open_World_Start goes
  // from 0 to 1. The manager is fetched anew because gm was bound during the first visit.
  EXPECT_TRUE(s.host->Start("OpenWorld").ok);
  s.host->Frames(3);
  EXPECT_EQ(s.Gm().ModeNu_To_Played, 0);
  EXPECT_EQ(s.Reported("Open_World_Start"), 1);
}

TEST(OpenWorldFlow, FarClipAndVehicleParticlesFollowTheDeviceMemory) {
  struct Case {
    int mb;
    float farClip;
    bool particlesOff;
  };
  // 4096 is the last size of the middle tier: one megabyte more moves the far clip from 300 to
  // 500. Particles are off only in the 3072 case.
  for (const Case& c : {Case{3072, 250, true}, Case{4096, 300, false}, Case{4097, 500, false}}) {
    OpenWorldHost s;
    s.Memory(c.mb).StartCity();
    EXPECT_EQ(s.Gm().blurradial->GetComponent<engine::Camera>()->farClipPlane, c.farClip) << c.mb;
    EXPECT_EQ(vehicle::VehicleSettings::Current().dontUseAnyParticleEffects, c.particlesOff)
        << c.mb;
  }
}

TEST(OpenWorldFlow, TheProfileToggleSwitchesPresetButtonsAndDriftScoring) {
  OpenWorldHost s;
  s.StartCity();
  GameManagerOpenWorld& gm = s.Gm();
  s.Press("DriftModeButton");
  ExpectProfile(s, kDriftProfile);
  EXPECT_TRUE(s.Shown(gm.NOSButton));
  EXPECT_TRUE(s.Shown(gm.Drift_Controls));
  EXPECT_FALSE(s.Shown(gm.FunControls));
  s.Press("NormalModeButton");
  ExpectProfile(s, kNormal);
  EXPECT_FALSE(s.Shown(gm.NOSButton));
  EXPECT_FALSE(s.Shown(gm.Drift_Controls));
  EXPECT_TRUE(s.Shown(gm.FunControls));
}

TEST(OpenWorldFlow, ResetCoolsDownForTwoSecondsOfGameTime) {
  OpenWorldHost s;
  s.StartCity();
  engine::Button& reset = *s.Gm().ResetCarButton;
  s.Press("CarReset");
  EXPECT_FALSE(reset.interactable);
  s.host->Wait(1.9f);
  EXPECT_FALSE(reset.interactable);
  // 1.9 + 0.2 = 2.1 s, so the two waits bracket the two-second cooldown.
  s.host->Wait(0.2f);
  EXPECT_TRUE(reset.interactable);
}

TEST(OpenWorldFlow, PauseHoldsTimeThroughAnAppPauseUntilResumed) {
  OpenWorldHost s;
  s.StartCity();
  s.Press("PauseBtn");
  EXPECT_EQ(s.TimeScale(), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_TRUE(s.Shown("PausePanel"));
  // The app's own pause and resume must not restart time while the pause panel is open.
  s.host->Pause();
  s.host->Resume();
  EXPECT_EQ(s.TimeScale(), 0);
  s.Press("ResumeButton");
  EXPECT_EQ(s.TimeScale(), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_FALSE(s.Shown("PausePanel"));
  // With the panel closed, the same pair stops time and brings it back to 1.
  s.host->Pause();
  EXPECT_EQ(s.TimeScale(), 0);
  s.host->Resume();
  EXPECT_EQ(s.TimeScale(), 1);
}

TEST(OpenWorldFlow, ANightRaceIndexBeyondTheLaunchersStartsOverAtZero) {
  OpenWorldHost s;
  s.Saved("RaceLevelNu", 7).StartCity();
  s.Call("Showing_Race_Enviornment");
  // The index is written back to the save, not just wrapped for this launch, and the report
  // carries the new number.
  EXPECT_EQ(s.Int("RaceLevelNu"), 0);
  EXPECT_EQ(s.Reported("Racing0_Start"), 1);
  EXPECT_EQ(s.Gm().ModeNu_To_Played, 3);
  for (const auto& marker : s.Gm().All_Missions_of_Enviornment) EXPECT_FALSE(marker->activeSelf());
  // Home does nothing while the race scene is on its way.
  s.Call("MainMenu");
  // Two frames are enough for the Home button in the next test to reach MainMenu, so still being
  // in OpenWorld means the call was ignored.
  s.host->Frames(2);
  EXPECT_EQ(s.Scene(), "OpenWorld");
}

TEST(OpenWorldFlow, HomeInFreeRoamingGoesToTheMainMenu) {
  OpenWorldHost s;
  s.StartCity();
  s.Press("PauseBtn");
  // Pressed while the time scale is 0, so leaving must not depend on game time passing.
  s.Press("PauseHomeButton");
  s.host->Frames(2);
  EXPECT_EQ(s.Scene(), "MainMenu");
}

}  // namespace
