/*
 * Drives the exit panel with simulated back-key presses and the game buttons with calls by name,
 * reading the opened links back from the device. The fixture fills the link list from the content
 * settings and starts with the panel hidden. The back key toggles the panel, while a game button
 * opens the link at its own place in the list.
 */
#include "game/menu/games_links.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/settings/links.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

struct GamesLinksTest : ::testing::Test {
  Engine engine;
  Device& device = engine.Get<Device>();
  Input& input = engine.Get<Input>();
  Scene& scene = engine.Scenes().CreateScene("MainMenu");
  GameObject& exitPanel = scene.CreateObject("exitpanel");
  game::GAMES_LINKS* links = nullptr;

  void TearDown() override { Log::SetEcho(true); }
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    exitPanel.SetActive(false);
    engine.BeginBuild();
    links = &scene.CreateObject("GAMES_LINKS").AddComponent<game::GAMES_LINKS>();
    links->exitpanel = &exitPanel;
    const auto& games = content::Links().games;
    links->gameLinks.assign(games.begin(), games.end());
    engine.EndBuild();
    engine.Step();
  }
  // Down and up are both queued before the frames run, and the second frame proves that one press
  // toggles once: a repeat would close the panel again.
  void PressBack() {
    input.KeyDown(kBackKey);
    input.KeyUp(kBackKey);
    engine.RunFrames(2);
  }
};

TEST_F(GamesLinksTest, TheBackKeyShowsTheExitPanelAndASecondPressClosesIt) {
  // Idle frames first, to show that the panel does not open without a key.
  engine.RunFrames(5);
  EXPECT_FALSE(exitPanel.activeSelf());
  PressBack();
  EXPECT_TRUE(exitPanel.activeSelf());
  PressBack();
  EXPECT_FALSE(exitPanel.activeSelf());
  PressBack();
  EXPECT_TRUE(exitPanel.activeSelf());
}

TEST_F(GamesLinksTest, EachGameButtonOpensItsOwnStorePage) {
  const auto& games = content::Links().games;
  for (int i = 0; i < 4; ++i) {
    // Method names count from 1 and the list from 0: i = 2 calls Game3 and expects games[2].
    ASSERT_TRUE(links->Call("Game" + std::to_string(i + 1)));
    ASSERT_EQ(device.OpenedLinks().size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(device.OpenedLinks().back(), games[static_cast<size_t>(i)]);
  }
  // Four different titles.
  std::set<std::string> distinct(device.OpenedLinks().begin(), device.OpenedLinks().end());
  EXPECT_EQ(distinct.size(), 4u);
}

TEST_F(GamesLinksTest, AButtonWithoutALinkOpensNothing) {
  // Leaves indices 0 and 1, so Game3, which needs index 2, is the first button without a link.
  links->gameLinks.resize(2);
  links->Game3();
  links->Game4();
  EXPECT_TRUE(device.OpenedLinks().empty());
  EXPECT_TRUE(Log::ContainsPrefix("GAMES_LINKS: no link for Game3"));
}

}  // namespace
