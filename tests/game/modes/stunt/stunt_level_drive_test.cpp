// Every stunt level driven by the autopilot as a player would reach it: from
// the menu's launch through the intro, the walk to the car and the preview,
// to the result panel, within the level's clock and never put back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "content/stunt/stunt_autopilot.h"
#include "engine/core/time.h"
#include "game/modes/stunt/ai_stunt_control.h"
#include "game/modes/stunt/controlling_car_stunts.h"
#include "game/modes/stunt/stunt_air_control.h"
#include "stunt_host.h"

namespace {

struct Drive {
  float seconds = 0;        // game time from the start of driving
  float longestFlight = 0;  // seconds with all four wheels off the ground
  int stuntVolumes = 0;     // scripted stunts on the track
  int stuntsTaken = 0;      // of which the car went through
  int coins = 0;
  int falls = 0;
  int respawns = 0;
  bool finished = false;
};

// The menu launch of one level from a store that has only the saves a first
// start would leave (tutorial seen, the levels and the mode open).
void LaunchFromMenu(StuntHost& s, bool hurdle, int level) {
  s.host = std::make_unique<app::GameHost>(s.options);
  for (const auto& [k, v] : s.ints) s.host->SetInt(k, v);
  s.host->SetInt("UnlockedHudelLevels", content::kHurdleTracks);
  s.host->SetInt("RaceModeLock", 1);  // opens the mega-ramp mode
  ASSERT_TRUE(s.host->Start("MainMenu").ok);
  s.host->Frames(2);
  s.Press("PlayBTN");
  if (hurdle) {
    s.Press("HurdleLevelsButton");
    s.Press("HurdelLevels" + std::to_string(level));
  } else {
    s.Press("MegaRampButton");
  }
  s.host->Wait(4.3f);
  ASSERT_EQ(s.SceneName(), "Game");
  ASSERT_EQ(s.Gm().currentLevel, level);
  s.host->Frames(1);
}

// The level in the scene, from its intro to the result panel.
Drive DriveLevel(StuntHost& s) {
  Drive d;
  s.SkipIntro();
  s.GetInAndDrive();
  if (::testing::Test::HasFatalFailure()) return d;
  EXPECT_TRUE(content::SetStuntAutopilot(true));
  game::IngameManager& gm = s.Gm();
  auto& parts = *gm.Player->GetComponent<game::PlayerScript>();
  const int respawnsBefore = parts.respawns;
  const size_t eventsBefore = s.Events().size();
  const float allowance = gm.levelscript->LevelTimer;
  const float start = engine::Time::time();
  auto& air = *gm.Player->GetComponent<game::StuntAirControl>();
  // Each stunt volume counts once it has taken the car over.
  std::map<const void*, bool> taken;
  const auto fired = [&] {
    for (auto* v : s.host->engine().FindObjectsOfType<game::AIStuntControl>())
      taken[v] = taken[v] || v->InAirBool || v->RotateCarboolZ || v->RotateCarboolX ||
                 v->RotateCarboolXInverse || v->InRotation_Controll_Bool || v->CarSpeed_bool;
    for (auto* v : s.host->engine().FindObjectsOfType<game::Controlling_Car_Stunts>())
      taken[v] = taken[v] || v->InAirBool || v->InAirBool2;
  };
  while (!gm.GameFinished && engine::Time::time() - start < allowance) {
    s.host->Frames(4);
    d.longestFlight = std::max(d.longestFlight, air.airTime());
    fired();
  }
  d.stuntVolumes = static_cast<int>(taken.size());
  for (const auto& [v, yes] : taken) d.stuntsTaken += yes;
  d.seconds = engine::Time::time() - start;
  d.finished = gm.GameFinished;
  d.coins = gm.GoldCoins / 300;
  d.respawns = parts.respawns - respawnsBefore;
  const auto events = s.Events();
  for (size_t i = eventsBefore; i < events.size(); ++i)
    d.falls += events[i].find("_Respawn_At_Detector_") != std::string::npos;
  if (d.finished) {
    s.host->Wait(3.2f);
    EXPECT_TRUE(s.Shown("MissionCompletePanel"));
  }
  EXPECT_TRUE(d.finished) << "the car ended at " << gm.Player->transform.Position().x << ", "
                          << gm.Player->transform.Position().z << " after " << d.seconds << " s";
  return d;
}

Drive DriveHurdleLevel(int level) {
  StuntHost s;
  LaunchFromMenu(s, true, level);
  if (::testing::Test::HasFatalFailure()) return {};
  return DriveLevel(s);
}

// The menu starts the mega ramps at level 1; each next level is reached as a
// player reaches it, by the result panel's next button.
Drive DriveNextMegaRampLevel(StuntHost& s, int level) {
  if (level == 1) {
    LaunchFromMenu(s, false, 1);
  } else {
    // A clear that opens new modes shows their notice over the result first.
    if (s.Shown("modeDialogue")) s.Press("modeDialogueOkBtn");
    s.Press("NextBtn");
    s.host->Wait(3);
    EXPECT_EQ(s.SceneName(), "Game");
    EXPECT_EQ(s.Gm().currentLevel, level);
    s.host->Frames(1);
  }
  if (s.SceneName() != "Game" || s.Gm().currentLevel != level) return {};
  return DriveLevel(s);
}

TEST(StuntLevelDrive, TheAutopilotFinishesEveryLevelWithoutARespawn) {
  StuntHost mega;
  struct Family {
    bool hurdle;
    int levels;
    const char* name;
  };
  for (const Family f : {Family{true, content::kHurdleTracks, "hurdle"},
                         Family{false, content::kMegaRampTracks, "megaramp"}}) {
    for (int n = 1; n <= f.levels; ++n) {
      SCOPED_TRACE(std::string(f.name) + std::to_string(n));
      const Drive d = f.hurdle ? DriveHurdleLevel(n) : DriveNextMegaRampLevel(mega, n);
      std::printf("%s%-3d %6.1f s  air %4.2f s  stunts %d/%d  coins %2d  falls %d  respawns %d%s\n",
                  f.name, n, d.seconds, d.longestFlight, d.stuntsTaken, d.stuntVolumes, d.coins,
                  d.falls, d.respawns, d.finished ? "" : "  NOT FINISHED");
      EXPECT_EQ(d.respawns, 0);
      EXPECT_EQ(d.falls, 0);
      EXPECT_EQ(d.stuntsTaken, d.stuntVolumes) << "a stunt volume the car never went through";
      // The mega ramp's main jump: a long flight, landed without a respawn.
      if (!f.hurdle) {
        EXPECT_GE(d.longestFlight, 2.5f);
      }
    }
  }
}

}  // namespace
