#include "game/shell/mobile_disable_auto_switch_controls.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// A player-input component as an input system offers one.
class FakePlayerInput : public Component {
  TR_COMPONENT(FakePlayerInput, Component)
 public:
  int told = 0;
  bool neverAutoSwitch = false;
  void SetNeverAutoSwitchControlSchemes(bool on) {
    ++told;
    neverAutoSwitch = on;
  }
};
TR_DEFINE_COMPONENT(FakePlayerInput) {
  ops.Add("SetNeverAutoSwitchControlSchemes", &FakePlayerInput::SetNeverAutoSwitchControlSchemes);
}

struct AutoSwitchTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Game");
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }
  game::MobileDisableAutoSwitchControls& Make(Component* input) {
    engine.BeginBuild();
    auto& c = scene.CreateObject("MobileDisableAutoSwitchControls")
                  .AddComponent<game::MobileDisableAutoSwitchControls>();
    c.playerInput = input;
    engine.EndBuild();
    return c;
  }
};

TEST_F(AutoSwitchTest, OnTheFirstFrameThePlayerInputIsToldNeverToSwitch) {
  auto& input = scene.CreateObject("PlayerInput").AddComponent<FakePlayerInput>();
  Make(&input);
  EXPECT_EQ(input.told, 0);
  engine.RunFrames(5);
  EXPECT_EQ(input.told, 1);
  EXPECT_TRUE(input.neverAutoSwitch);
}

TEST_F(AutoSwitchTest, WithoutAPlayerInputThatCanBeToldItOnlyLogs) {
  Make(nullptr);
  engine.Step();
  EXPECT_TRUE(Log::ContainsPrefix("MobileDisableAutoSwitchControls: no player input set"));
  auto& other =
      scene.CreateObject("NotAnInput").AddComponent<game::MobileDisableAutoSwitchControls>();
  Make(&other);
  engine.Step();
  EXPECT_TRUE(Log::ContainsPrefix(
      "MobileDisableAutoSwitchControls: MobileDisableAutoSwitchControls on 'NotAnInput' has no"));
}

}  // namespace
