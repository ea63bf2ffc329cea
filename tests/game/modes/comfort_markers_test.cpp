// Colour-blind markers: with the setting on, the markers that a colour tells
// apart (checkpoints, boosters, mission markers, the puzzle's tiles) carry a
// shape as well; off, the shapes are hidden.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/harness/game_host.h"
#include "engine/graphics/comfort_settings.h"
#include "game/modes/puzzle/puzzle_test_support.h"
#include "game/modes/stunt/stunt_host.h"
#include "kits/fx/colour_blind_marker.h"

namespace {

bool InsideAnotherShape(const engine::GameObject& g) {
  for (const engine::GameObject* p = g.Parent(); p; p = p->Parent())
    if (p->GetComponent<fx::ColourBlindMarker>()) return true;
  return false;
}

// The shapes of the running scenes by kind, and whether every one shows as `on` says.
std::set<std::string> Shapes(app::GameHost& game, bool on) {
  std::set<std::string> kinds;
  for (fx::ColourBlindMarker* marker : game.engine().FindObjectsOfType<fx::ColourBlindMarker>()) {
    if (InsideAnotherShape(marker->gameObject())) continue;
    kinds.insert(marker->gameObject().name);
    for (const auto& child : marker->gameObject().Children())
      EXPECT_EQ(child->activeSelf(), on) << marker->gameObject().name;
  }
  return kinds;
}

TEST(ComfortMarkers, EachModesMarkersCarryTheirShapeOnlyWithTheSettingOn) {
  struct Case {
    const char* scene;
    std::set<std::string> kinds;
  } cases[] = {
      {"SecondMode", {"BoosterChevrons"}},
      {"OpenWorld", {"MissionIcon", "MapMarkerShape"}},
      {"BikeMode", {"CheckpointFlag"}},
  };
  for (const Case& c : cases)
    for (const int on : {0, 1}) {
      SCOPED_TRACE(std::string(c.scene) + (on ? " on" : " off"));
      app::GameHost game;
      game.SetInt("CurrentLevel", 2);
      game.SetInt("ComfortColourBlindMarkers", on);
      ASSERT_TRUE(game.Start(c.scene).ok);
      game.Frames(2);
      EXPECT_EQ(Shapes(game, on), c.kinds);
    }

  for (const int on : {0, 1}) {
    SCOPED_TRACE(on ? "Game on" : "Game off");
    StuntHost stunt;
    stunt.Saved("ComfortColourBlindMarkers", on).Start();
    stunt.SkipIntro();
    const std::set<std::string> kinds = Shapes(*stunt.host, on);
    EXPECT_TRUE(kinds.contains("CheckpointFlag"));
  }
}

// Turned on while a level runs, the shapes show from the next frame.
TEST(ComfortMarkers, TheShapesFollowTheSettingWhileALevelRuns) {
  app::GameHost game;
  game.SetInt("CurrentLevel", 2);
  ASSERT_TRUE(game.Start("SecondMode").ok);
  game.Frames(2);
  EXPECT_FALSE(Shapes(game, false).empty());
  game.engine().Get<engine::ComfortSettings>().colourBlindMarkers = true;
  game.Frames(1);
  EXPECT_FALSE(Shapes(game, true).empty());
}

// The puzzle's start, goal, crossing and blocked tiles carry a letter, and
// the fixed ones a lock, only with the setting on.
TEST(ComfortMarkers, ThePuzzlesTilesCarryASymbolOnlyWithTheSettingOn) {
  for (const int on : {0, 1}) {
    SCOPED_TRACE(on ? "on" : "off");
    PuzzleHost s;
    s.Saved("ComfortColourBlindMarkers", on);
    s.StartBoard(0, 0);
    std::set<std::string> letters;
    int symbols = 0;
    for (engine::Text* text : s.host->engine().FindObjectsOfType<engine::Text>()) {
      const engine::GameObject* disc = text->gameObject().Parent();
      if (!disc || disc->name != "TileSymbol") continue;
      ++symbols;
      letters.insert(text->text);
    }
    if (on) {
      EXPECT_TRUE(letters.contains("S"));
      EXPECT_TRUE(letters.contains("G"));
    } else {
      EXPECT_EQ(symbols, 0);
    }
  }
}

}  // namespace
