// The start and the finish as a new player meets them: two presses of SKIP
// to the wheel, one count-down right before driving, no button where the
// next screen puts one, the way into the car, the autopilot's run from the
// intro through next, and the level's time and best on the result.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/autopilot/autopilot_switch.h"
#include "content/stunt/stunt_autopilot.h"
#include "content/stunt/walking_character.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/level_record.h"
#include "kits/vehicle/car_controller.h"
#include "stunt_host.h"

namespace {

using engine::Vector3;

TEST(StuntStart, TwoSkipsReachTheWheelAndTheCountDownShowsOnceRightBeforeDriving) {
  for (const bool hurdle : {true, false}) {
    SCOPED_TRACE(hurdle ? "hurdle 2" : "mega ramp 1");
    StuntHost s;
    s.Family(hurdle, hurdle ? 2 : 1).Start();
    s.host->Wait(0.5f);
    EXPECT_FALSE(s.Shown("Counting123Text"));  // the intro counts nothing down
    s.Press("HulkSkipButton0");                // press one: the rest of the opening
    s.host->Wait(3.1f);
    ASSERT_TRUE(s.Gm().Player);
    EXPECT_TRUE(s.Shown("players0"));
    EXPECT_FALSE(s.Shown("AnimStartingLvl"));
    EXPECT_FALSE(s.Shown("Countdown"));
    s.GetIn();
    s.Press("SkipCameraAnimation");  // press two: the entry shot and the preview
    s.host->Frames(2);
    EXPECT_FALSE(s.Shown("SkipButton"));
    auto& car = *s.Gm().Player->GetComponent<vehicle::CarController>();
    // 3, 2, 1, each for less than a second, the car held; then GO! and it drives.
    std::vector<std::string> seen;
    float longest = 0, shownFor = 0;
    std::string last;
    for (int i = 0; i < 200 && !car.canControl; ++i) {
      s.host->Frames(1);
      const std::string now = s.Shown("Countdown") ? s.Label("Countdown") : "";
      shownFor = now == last ? shownFor + 1.0f / 60 : 0;
      longest = std::max(longest, shownFor);
      if (now != last && !now.empty()) seen.push_back(now);
      last = now;
    }
    EXPECT_TRUE(car.canControl);
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "GO!"}));
    EXPECT_LT(longest, 1.0f);
    s.host->Wait(1);
    EXPECT_FALSE(s.Shown("Countdown"));
    // Out and in again: no second count-down.
    s.GetOut();
    s.host->Wait(2.1f);
    s.Press("CarEnterBtn");
    s.host->Wait(2.8f);
    EXPECT_FALSE(s.Shown("Countdown"));
    EXPECT_TRUE(car.canControl);
  }
}

// Every live, interactable button of the screen, by name, in pixels.
std::map<std::string, engine::Rect> Buttons(StuntHost& s) {
  std::map<std::string, engine::Rect> out;
  for (auto* b : s.host->engine().FindObjectsOfType<engine::Button>()) {
    if (!b->interactable || !b->gameObject().activeInHierarchy()) continue;
    auto* rt = b->gameObject().GetComponent<engine::RectTransform>();
    if (const auto r = rt ? rt->ScreenRect() : std::nullopt) out[b->gameObject().name] = *r;
  }
  return out;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// A tap meant for one screen must not land on a button of the screen that
// replaces it.
TEST(StuntStart, NoButtonOfOneScreenSitsWhereTheNextScreenPutsOne) {
  StuntHost s;
  s.Hurdle(1).Start();
  std::vector<std::pair<std::string, std::map<std::string, engine::Rect>>> screens;
  const auto take = [&](const std::string& what) { screens.emplace_back(what, Buttons(s)); };
  s.host->Wait(0.5f);
  take("intro");
  s.Press("HulkSkipButton0");
  s.host->Wait(1.1f);
  s.Gm().PlayerCharacterObjects[0]->transform.SetPosition(s.Gm().Player->transform.Position() +
                                                          Vector3{-2.6f, 0, 0});
  s.host->Frames(3);
  take("on foot by the car");
  s.Press("CarEnterBtn");
  s.host->Wait(2.8f);
  take("first-entry shot");
  s.host->Wait(6);
  take("preview");
  s.Press("SkipButton");
  s.host->Wait(2);
  take("driving");
  s.Press("PauseButton");
  take("paused");
  s.Press("ResumeBtn");
  s.host->Frames(2);
  take("driving again");
  s.Gm().LevelFinished();
  s.host->Wait(3.2f);
  take("result");
  // The shared pause panel covers most of the screen: of the driving screen
  // only the button that opens it, and of the panel only the one that closes
  // it, must keep clear of the other screen's buttons.
  const auto only = [](const std::map<std::string, engine::Rect>& all, const std::string& name) {
    std::map<std::string, engine::Rect> one;
    if (all.contains(name)) one[name] = all.at(name);
    return one;
  };
  for (size_t i = 0; i + 1 < screens.size(); ++i) {
    const auto& [from, before] = screens[i];
    const auto& [to, after] = screens[i + 1];
    EXPECT_FALSE(before.empty() && after.empty()) << from;
    const auto tapped = to == "paused"     ? only(before, "PauseButton")
                        : from == "paused" ? only(before, "ResumeBtn")
                                           : before;
    for (const auto& [a, ra] : tapped)
      for (const auto& [b, rb] : after) {
        if (a == b) continue;  // the same button, still there
        EXPECT_FALSE(Overlap(ra, rb)) << from << " " << a << " / " << to << " " << b;
      }
  }
  EXPECT_TRUE(screens[0].second.contains("HulkSkipButton0"));
  EXPECT_TRUE(screens[3].second.contains("SkipButton"));
  EXPECT_TRUE(screens[7].second.contains("NextBtn"));
}

TEST(StuntStart, AMarkerAtTheDoorAPromptAndADriverWhoWalksRoundTheCar) {
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  game::IngameManager& gm = s.Gm();
  auto& car = *gm.Player->GetComponent<game::PlayerScript>();
  ASSERT_TRUE(car.doorMarker);
  EXPECT_TRUE(car.doorMarker->activeInHierarchy());
  auto& walker = *gm.PlayerCharacterObjects[0];
  auto& legs = *walker.GetComponent<content::WalkingCharacter>();
  // Walked straight at the car from behind it: stopped at its side, on the ground.
  const Vector3 carAt = gm.Player->transform.Position();
  const float ground = gm.levelscript->CharacterSpawnPoint->transform.Position().y;
  walker.transform.SetPosition({carAt.x, ground, carAt.z - 6});
  walker.transform.SetRotation(engine::Euler(0, 0, 0));
  legs.forwardInput = 1;
  s.host->Wait(3);
  legs.forwardInput = 0;
  Vector3 flat = walker.transform.Position() - carAt;
  flat.y = 0;
  EXPECT_GE(glm::length(flat), legs.carClearance - 0.01f);
  EXPECT_NEAR(walker.transform.Position().y, ground, 0.3f);  // never on the roof
  // At the door marker the prompt says what to press.
  walker.transform.SetPosition(car.doorMarker->transform.Position());
  s.host->Frames(3);
  ASSERT_TRUE(s.Shown("CarEnterBtn"));
  ASSERT_TRUE(gm.carEnterLabel);
  EXPECT_EQ(gm.carEnterLabel->text, "E to get in");
  s.host->Key(engine::KeyCode::E);
  s.host->Wait(2.8f);
  EXPECT_TRUE(gm.playerEnterbool);
  EXPECT_FALSE(car.doorMarker->activeInHierarchy());
  EXPECT_EQ(gm.carEnterLabel->text, "E to get out");
}

TEST(StuntStart, TheAutopilotOnFootAsksForTheCarAndFromTheIntroPlaysLevelAfterLevel) {
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  // F8 by the car: the player gets in first.
  EXPECT_FALSE(content::ToggleAutopilot());
  EXPECT_TRUE(s.Shown("Notice"));
  EXPECT_EQ(s.Label("Notice"), "Get in the car first");
  EXPECT_FALSE(content::StuntAutopilotOn());
  // Switched on during the intro (a restart): it plays on by itself.
  s.Press("PauseButton");
  s.Press("PauseRestartBtn");
  s.host->Wait(3);
  ASSERT_EQ(s.SceneName(), "Game");
  s.host->Frames(2);
  ASSERT_TRUE(content::SetAutopilot(true));
  game::IngameManager* gm = &s.Gm();
  for (int i = 0; i < 120 * 4 && !gm->GameFinished; ++i) {
    s.host->Wait(0.25f);
  }
  ASSERT_TRUE(gm->GameFinished) << "level 1 not finished";
  EXPECT_EQ(gm->Player->GetComponent<game::PlayerScript>()->respawns, 0);
  // Through the result's next to level 2, its walk and entry, to its line.
  for (int i = 0;
       i < 60 * 4 && (!game::IngameManager::gm || game::IngameManager::gm->currentLevel != 2 ||
                      !game::IngameManager::gm->SkipButtonPressed);
       ++i)
    s.host->Wait(0.25f);
  gm = game::IngameManager::gm.Get();
  ASSERT_TRUE(gm);
  EXPECT_EQ(gm->currentLevel, 2);
  EXPECT_TRUE(gm->playerEnterbool);
  s.host->Wait(3);
  auto* pilot = gm->Player->GetComponent<vehicle::Autopilot>();
  ASSERT_NE(pilot, nullptr);
  EXPECT_TRUE(pilot->enabled());
  EXPECT_GT(gm->Player->GetComponent<vehicle::CarController>()->speed(), 20);
  EXPECT_TRUE(content::SetAutopilot(false));
  EXPECT_FALSE(content::StuntAutopilotOn());
}

TEST(StuntStart, TheResultShowsTheLevelsTimeAndItsSavedBest) {
  StuntHost s;
  s.Hurdle(3).Start();
  s.SkipIntro();
  s.GetInAndDrive();
  s.host->Wait(4);
  const float time = s.Gm().LevelTime();
  EXPECT_GT(time, 4);
  EXPECT_LT(time, 15);  // the clock's starting allowance is not part of it
  s.Gm().LevelFinished();
  s.host->Wait(3.2f);
  ASSERT_TRUE(s.Shown("MissionCompletePanel"));
  const std::string line = s.Label("LevelTimeText");
  EXPECT_EQ(line.rfind("TIME " + game::FormatRaceTime(time), 0), 0u) << line;
  EXPECT_NEAR(game::BestTime("Stunt", 3), time, 0.05f);
  EXPECT_NE(s.Label("GoldCoinsText"), "");
}

}  // namespace
