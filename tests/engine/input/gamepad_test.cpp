/*
 * Feeds raw gamepad events into Input and reads them back through its static queries, as game code
 * would. Fed events become visible when the engine steps, so the tests follow a pattern of feed,
 * Step, then expect. They cover button edges, axis ranges, disconnection, loss of focus, rejected
 * input and rumble requests, which travel the other way, from the game to whoever takes them. The
 * last test needs no engine and checks the name tables alone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

struct GamepadTest : ::testing::Test {
  Engine engine;
  // Bound from engine, so it has to be declared after it; members are initialised in declaration
  // order.
  Input& input = engine.Get<Input>();

  void SetUp() override {
    Log::Clear();
    input.GamepadConnected(true);
    // The connection is itself a fed event, so it takes a frame before the tests start from a
    // connected pad.
    engine.Step();
  }

  struct Edge {
    bool down, held, up;
  };
  // Takes the three states within one frame, so they can be compared with each other after later
  // steps.
  Edge Read(GamepadButton b) const {
    return {Input::GetGamepadButtonDown(b), Input::GetGamepadButton(b),
            Input::GetGamepadButtonUp(b)};
  }
};

TEST_F(GamepadTest, ButtonEdgesFollowTheKeyRules) {
  std::vector<Edge> seen;
  input.GamepadButtonDown(GamepadButton::A);
  input.GamepadButtonUp(GamepadButton::A);  // fed together: still held one frame
  // Expected run: pressed and held, then released only, then nothing.
  for (int i = 0; i < 3; ++i) {
    engine.Step();
    seen.push_back(Read(GamepadButton::A));
  }
  EXPECT_TRUE(seen[0].down && seen[0].held && !seen[0].up);
  EXPECT_TRUE(!seen[1].down && !seen[1].held && seen[1].up);
  EXPECT_TRUE(!seen[2].down && !seen[2].held && !seen[2].up);
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::B));
}

TEST_F(GamepadTest, DisconnectReleasesButtonsAndZeroesAxes) {
  input.GamepadButtonDown(GamepadButton::X);
  input.GamepadAxisMoved(GamepadAxis::LeftX, -0.7f);
  input.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.5f);
  engine.Step();
  input.GamepadConnected(false);
  // One frame is enough here because the press was already seen in the step before; the release
  // edge and the zeroed axes arrive together.
  engine.Step();
  EXPECT_FALSE(Input::gamepadConnected());
  EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::X));
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::X));
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.0f);
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 0.0f);
  // A pad that is gone feeds nothing, and asks for no rumble.
  input.GamepadButtonDown(GamepadButton::Y);
  input.GamepadAxisMoved(GamepadAxis::LeftY, 1);
  Input::Rumble(1, 1, 1);
  engine.Step();
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::Y));
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftY), 0.0f);
  EXPECT_FALSE(input.TakeRumble());
}

// The counterpart of the test above: the press is still unseen when the pad goes, so the
// disconnect waits a frame. Applied at once, it would swallow the press.
TEST_F(GamepadTest, ADisconnectRightAfterAPressStillShowsThePressForOneFrame) {
  input.GamepadButtonDown(GamepadButton::Start);
  input.GamepadConnected(false);
  engine.Step();
  EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::Start));
  EXPECT_TRUE(Input::gamepadConnected());
  engine.Step();
  EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::Start));
  EXPECT_FALSE(Input::gamepadConnected());
}

TEST_F(GamepadTest, AxesAreClampedToTheirRangesAndRememberTheLastFrame) {
  struct Case {
    GamepadAxis axis;
    float fed, read;
  };
  // Sticks are held to -1..1 and triggers to 0..1, so -0.5 survives on a stick but reads 0 on a
  // trigger.
  const Case cases[] = {{GamepadAxis::LeftX, -3, -1},
                        {GamepadAxis::LeftY, 2, 1},
                        {GamepadAxis::RightX, 0.25f, 0.25f},
                        {GamepadAxis::LeftTrigger, -0.5f, 0},
                        {GamepadAxis::RightTrigger, 9, 1}};
  for (const Case& c : cases) input.GamepadAxisMoved(c.axis, c.fed);
  engine.Step();
  for (const Case& c : cases)
    EXPECT_EQ(Input::GetGamepadAxis(c.axis), c.read) << GamepadAxisName(c.axis);
  input.GamepadAxisMoved(GamepadAxis::LeftX, 0.5f);
  engine.Step();
  // The previous value is the clamped one, -1, not the -3 that was fed.
  EXPECT_EQ(Input::GetGamepadAxisPrevious(GamepadAxis::LeftX), -1.0f);
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.5f);
}

TEST_F(GamepadTest, BadFeedsAreLoggedAndIgnored) {
  input.GamepadAxisMoved(GamepadAxis::LeftX, 0.5f);
  engine.Step();
  Log::Clear();
  // NaN has to be refused outright, since comparisons with it are false and a clamp may let it
  // through. The earlier 0.5 stays.
  input.GamepadAxisMoved(GamepadAxis::LeftX, std::numeric_limits<float>::quiet_NaN());
  input.GamepadAxisMoved(static_cast<GamepadAxis>(40), 1);
  input.GamepadButtonDown(static_cast<GamepadButton>(-1));
  engine.Step();
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.5f);
  EXPECT_FALSE(Input::GetGamepadButton(static_cast<GamepadButton>(99)));
  // Three refused feeds and the query for button 99 above: a bad read is logged as well as a bad
  // feed.
  EXPECT_EQ(Log::Lines().size(), 4u);
}

TEST_F(GamepadTest, RumbleKeepsTheStrongestAskUntilTaken) {
  Input::Rumble(0.2f, 0.9f, 0.1f);
  // Larger than the first ask in all three fields; its 3.0 is cut to the limit of 1.
  Input::Rumble(0.6f, 3.0f, 0.3f);
  const auto r = input.TakeRumble();
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->low, 0.6f);
  EXPECT_FLOAT_EQ(r->high, 1.0f);
  EXPECT_FLOAT_EQ(r->seconds, 0.3f);
  // Taking the request also clears it, so one ask isn't played twice.
  EXPECT_FALSE(input.TakeRumble());
}

TEST_F(GamepadTest, LosingFocusLetsGoOfThePad) {
  input.GamepadButtonDown(GamepadButton::RightShoulder);
  input.GamepadAxisMoved(GamepadAxis::RightTrigger, 1);
  engine.Step();
  engine.SetApplicationFocus(false);
  engine.Step();
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::RightShoulder));
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 0.0f);
  // Unlike a disconnect, losing focus clears the readings but leaves the pad connected.
  EXPECT_TRUE(Input::gamepadConnected());
}

TEST(GamepadNames, RoundTripAndRefuseUnknown) {
  // Runs over the count constants, so a newly added button or axis without a matching name fails
  // here.
  for (int i = 0; i < kGamepadButtonCount; ++i) {
    const auto b = static_cast<GamepadButton>(i);
    EXPECT_EQ(GamepadButtonFromName(GamepadButtonName(b)), b);
  }
  for (int i = 0; i < kGamepadAxisCount; ++i) {
    const auto a = static_cast<GamepadAxis>(i);
    EXPECT_EQ(GamepadAxisFromName(GamepadAxisName(a)), a);
  }
  EXPECT_FALSE(GamepadButtonFromName("Z"));
  // The axis is named LeftX; lookups are case-sensitive.
  EXPECT_FALSE(GamepadAxisFromName("leftx"));
  // One past the last button still gets printable text, so callers can log it directly.
  EXPECT_STREQ(GamepadButtonName(static_cast<GamepadButton>(kGamepadButtonCount)), "Invalid");
}

}  // namespace
