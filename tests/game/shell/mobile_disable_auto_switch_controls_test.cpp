/*
 * Checks that a player input is told, once, never to switch control schemes by itself, and that a
 * missing or unsuitable input leads only to a log line. The unit tests use a fake input that
 * counts the calls and offers its method by name. The last test starts a real driving scene as a
 * phone and as a desktop and looks at the result: whether the touch buttons stay after a key
 * press.
 */
#include "game/shell/mobile_disable_auto_switch_controls.h"

#include <gtest/gtest.h>

#include "app/harness/game_host.h"
#include "content/build_list.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/shell/touch_buttons.h"

using namespace engine;

namespace {

// A player-input component as an input system offers one.
class FakePlayerInput : public Component {
  TR_COMPONENT(FakePlayerInput, Component)
 public:
  // A count as well as the flag: being told again on later frames would leave the flag looking
  // right.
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

// The log is shared by the whole program, so it is cleared before each test, or a line from an
// earlier one could satisfy ContainsPrefix. TearDown turns the echo back on for the tests that
// follow.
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
    // Set before EndBuild so that the component already has it on its first frame. It may be null.
    c.playerInput = input;
    engine.EndBuild();
    return c;
  }
};

TEST_F(AutoSwitchTest, OnTheFirstFrameThePlayerInputIsToldNeverToSwitch) {
  auto& input = scene.CreateObject("PlayerInput").AddComponent<FakePlayerInput>();
  Make(&input);
  // Building alone tells the input nothing; that waits for a frame.
  EXPECT_EQ(input.told, 0);
  engine.RunFrames(5);
  EXPECT_EQ(input.told, 1);
  EXPECT_TRUE(input.neverAutoSwitch);
}

TEST_F(AutoSwitchTest, WithoutAPlayerInputThatCanBeToldItOnlyLogs) {
  Make(nullptr);
  engine.Step();
  EXPECT_TRUE(Log::ContainsPrefix("MobileDisableAutoSwitchControls: no player input set"));
  // A component of a class without the wanted method serves as the wrong input. The message
  // therefore holds the class name twice: first as the speaker, then as the component that was
  // given.
  auto& other =
      scene.CreateObject("NotAnInput").AddComponent<game::MobileDisableAutoSwitchControls>();
  Make(&other);
  engine.Step();
  EXPECT_TRUE(Log::ContainsPrefix(
      "MobileDisableAutoSwitchControls: MobileDisableAutoSwitchControls on 'NotAnInput' has no"));
}

}  // namespace

namespace {

// The driving scenes place it on a phone or tablet, bound to the scene's
// touch buttons: in AUTO they no longer fade when a key drives. A desktop
// keeps the fade.
TEST(NeverAutoSwitchInTheScenes, OnAPhoneTheTouchButtonsStayWhenAKeyDrives) {
  for (const bool phone : {true, false}) {
    SCOPED_TRACE(phone ? "phone" : "desktop");
    app::HostOptions options;
    options.buildList = content::BuildList();
    app::GameHost game(options);
    // Set before Start, so the scene loads already knowing what device it is on.
    if (phone) game.device().profile.os = "Android OS 13 / API-33";
    ASSERT_TRUE(game.Start("DerbyMode").ok);
    game.Frames(2);
    auto* touch = static_cast<game::TouchButtons*>(game.FindInstance("TouchButtons"));
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->neverAutoSwitch(), phone);
    EXPECT_TRUE(touch->shown());
    game.Key(KeyCode::W);
    game.Frames(2);
    EXPECT_EQ(touch->shown(), phone);
  }
}

}  // namespace
