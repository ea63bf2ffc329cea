/*
 * Tests the layer that turns keys and pad controls into game actions such as Throttle and Pause.
 * Events go into Input, a Step makes them current, and InputActions is then asked for values,
 * edges and steering through its bindings. Bindings, dead zone and sensitivity live in the current
 * InputActions object, which the tests change through the fixture's reference. The remaining tests
 * cover the texts and integer codes by which bindings are shown and stored as numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"

using namespace engine;

namespace {

struct InputActionsTest : ::testing::Test {
  Engine engine;
  Input& input = engine.Get<Input>();
  InputActions& actions = InputActions::Current();

  // Steps once so the pad is already connected when the caller feeds its buttons and axes. The
  // step also applies anything fed before the call.
  void ConnectPad() {
    input.GamepadConnected(true);
    engine.Step();
  }
};

TEST_F(InputActionsTest, DefaultsDriveWithArrowsWasdAndThePad) {
  input.KeyDown(KeyCode::W);
  input.KeyDown(KeyCode::LeftArrow);
  engine.Step();
  EXPECT_EQ(InputActions::Value(InputAction::Throttle), 1.0f);
  EXPECT_EQ(InputActions::Steer(), -1.0f);
  EXPECT_TRUE(InputActions::Down(InputAction::Throttle));
  // Keys give full lock or nothing, so they don't count as analogue steering.
  EXPECT_FALSE(InputActions::SteerIsAnalogue());
  // Both keys go up before ConnectPad steps, so the throttle read further down can only come from
  // the trigger.
  input.KeyUp(KeyCode::W);
  input.KeyUp(KeyCode::LeftArrow);
  ConnectPad();
  input.GamepadAxisMoved(GamepadAxis::RightTrigger, 1);
  input.GamepadButtonDown(GamepadButton::Start);
  engine.Step();
  EXPECT_EQ(InputActions::Value(InputAction::Throttle), 1.0f);
  EXPECT_TRUE(InputActions::Down(InputAction::Throttle));
  EXPECT_TRUE(InputActions::Down(InputAction::Pause));
  engine.Step();
  EXPECT_FALSE(InputActions::Down(InputAction::Throttle));  // an axis gives one edge
  EXPECT_TRUE(InputActions::Held(InputAction::Throttle));
}

TEST_F(InputActionsTest, TheStickPassesTheDeadZoneThenTheSensitivity) {
  ConnectPad();
  struct Case {
    float deadZone, sensitivity, stick, steer;
  };
  // Steer is (|stick| - dead zone) / (1 - dead zone) * sensitivity, limited to 1 and given the
  // stick's sign. For -0.6 with a zone of 0.2 that is 0.4 / 0.8 = 0.5, so -0.5; doubling the
  // sensitivity brings 0.6 to full lock.
  const Case cases[] = {
      {0.2f, 1, 0.15f, 0},      // inside the dead zone
      {0.2f, 1, -0.6f, -0.5f},  // half of what is past it
      {0.2f, 1, 1, 1},          // full
      {0.2f, 2, 0.6f, 1},       // sensitivity reaches full lock sooner
      {0.5f, 1, 0.45f, 0},      // a wider dead zone swallows more
      {0, 0.5f, -0.8f, -0.4f},  // a low sensitivity softens
  };
  for (const Case& c : cases) {
    actions.SetDeadZone(c.deadZone);
    actions.SetSensitivity(c.sensitivity);
    input.GamepadAxisMoved(GamepadAxis::LeftX, c.stick);
    engine.Step();
    EXPECT_NEAR(InputActions::Steer(), c.steer, 1e-5f) << c.deadZone << " " << c.stick;
    // Inside the dead zone the steering is exactly 0 and the stick no longer counts as in use.
    EXPECT_EQ(InputActions::SteerIsAnalogue(), c.steer != 0);
  }
  // Settings out of range are moved to the nearest limit and not refused.
  actions.SetDeadZone(7);
  actions.SetSensitivity(-1);
  EXPECT_EQ(actions.deadZone(), InputActions::kMaxDeadZone);
  EXPECT_EQ(actions.sensitivity(), InputActions::kMinSensitivity);
}

TEST_F(InputActionsTest, RebindingMovesTheActionAndRefusesConflicts) {
  const uint64_t before = actions.revision();
  // The result is an optional message: empty means the key was bound, text says why it was not.
  EXPECT_FALSE(actions.BindKey(InputAction::Throttle, InputActions::Slot::Key, KeyCode::I));
  EXPECT_GT(actions.revision(), before);
  const auto taken = actions.BindKey(InputAction::Throttle, InputActions::Slot::AltKey, KeyCode::N);
  ASSERT_TRUE(taken);
  EXPECT_EQ(*taken, "N is already bound to Nitro");
  // A refused binding leaves the slot as it was.
  EXPECT_EQ(actions.Binding(InputAction::Throttle).altKey, KeyCode::W);
  const auto kept = actions.BindKey(InputAction::Nitro, InputActions::Slot::Key, KeyCode::Escape);
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, "Escape is kept for the menus");
  // Pad controls go through the same conflict check as keys.
  const auto pad = actions.BindPad(InputAction::Nitro, PadBinding::Of(GamepadButton::Start));
  ASSERT_TRUE(pad);
  EXPECT_EQ(*pad, "Start is already bound to Pause");

  input.KeyDown(KeyCode::UpArrow);
  engine.Step();
  EXPECT_EQ(InputActions::Value(InputAction::Throttle), 0.0f);  // the old key is free now
  input.KeyDown(KeyCode::I);
  engine.Step();
  EXPECT_EQ(InputActions::Value(InputAction::Throttle), 1.0f);

  actions.ResetToDefaults();
  EXPECT_EQ(actions.Binding(InputAction::Throttle).key, KeyCode::UpArrow);
  // Resetting also frees the key that had been bound by hand.
  EXPECT_FALSE(actions.ActionWithKey(KeyCode::I));
}

TEST_F(InputActionsTest, AUnpluggedPadReadsNothingAndTheKeysStillDrive) {
  ConnectPad();
  input.GamepadAxisMoved(GamepadAxis::LeftX, 1);
  engine.Step();
  EXPECT_EQ(InputActions::Steer(), 1.0f);
  input.GamepadConnected(false);
  // The stick was left at full right, so reading -1 shows that its old value has gone and A steers
  // alone.
  input.KeyDown(KeyCode::A);
  engine.Step();
  EXPECT_EQ(InputActions::Steer(), -1.0f);
  // Unplugging changes what is read, not what is bound, so the pad works again once it is back.
  EXPECT_EQ(actions.Binding(InputAction::SteerRight).pad, PadBinding::Positive(GamepadAxis::LeftX));
}

TEST_F(InputActionsTest, PressesAreCaughtForRebinding) {
  ConnectPad();
  input.KeyDown(KeyCode::K);
  input.GamepadAxisMoved(GamepadAxis::RightY, -0.9f);
  engine.Step();
  EXPECT_EQ(InputActions::PressedKey(), KeyCode::K);
  EXPECT_EQ(InputActions::PressedPad(), PadBinding::Negative(GamepadAxis::RightY));
  // K and the stick are both still held here; only the frame of the press reports them, so one
  // press can't fill two bindings.
  engine.Step();
  EXPECT_FALSE(InputActions::PressedKey());
  EXPECT_FALSE(InputActions::PressedPad());
}

TEST(KeyAndPadLabels, ReadAsAPlayerReadsThem) {
  const std::pair<KeyCode, const char*> keys[] = {
      {KeyCode::UpArrow, "Up arrow"},
      {KeyCode::Alpha1, "1"},
      {KeyCode::LeftShift, "Left shift"},
      {KeyCode::W, "W"},
      {KeyCode::X, "X"},
      {KeyCode::F11, "F11"},
      {KeyCode::KeypadEnter, "Keypad enter"},
      {KeyCode::None, "-"},
  };
  for (const auto& [key, label] : keys) EXPECT_EQ(KeyCodeLabel(key), label);
  const std::pair<PadBinding, const char*> pads[] = {
      {PadBinding::Of(GamepadButton::A), "A"},
      {PadBinding::Of(GamepadButton::RightShoulder), "R shoulder"},
      {PadBinding::Of(GamepadButton::DpadUp), "D-pad up"},
      {PadBinding::Positive(GamepadAxis::RightTrigger), "R trigger"},
      {PadBinding::Negative(GamepadAxis::LeftX), "L stick left"},
      {PadBinding::Positive(GamepadAxis::RightY), "R stick up"},
      {PadBinding{}, "-"},
  };
  // An unbound PadBinding reads "-", the same as KeyCode::None does.
  for (const auto& [pad, label] : pads) EXPECT_EQ(pad.Label(), label);
}

TEST(PadBindingCodes, RoundTripAndRefuseWhatNoPadHas) {
  std::vector<PadBinding> all{PadBinding{}};
  for (int b = 0; b < kGamepadButtonCount; ++b)
    all.push_back(PadBinding::Of(static_cast<GamepadButton>(b)));
  for (int a = 0; a < kGamepadAxisCount; ++a) {
    all.push_back(PadBinding::Positive(static_cast<GamepadAxis>(a)));
    // Triggers run from 0 to 1 and have no negative half to bind.
    if (!IsTrigger(static_cast<GamepadAxis>(a)))
      all.push_back(PadBinding::Negative(static_cast<GamepadAxis>(a)));
  }
  for (const PadBinding& p : all) EXPECT_EQ(PadBinding::FromCode(p.Code()), p) << p.Name();
  // The code built from kGamepadAxisCount moves when axes are added, but 15 and 100 + 2 * 5 + 1 =
  // 111 are fixed, so a change to the button or axis enums means checking them again.
  for (int bad : {-1, 15, 99, 100 + 2 * kGamepadAxisCount, 100 + 2 * 5 + 1})
    EXPECT_FALSE(PadBinding::FromCode(bad)) << bad;
  // The negative half carries a trailing minus in its name; the positive half has no mark.
  EXPECT_EQ(PadBinding::Negative(GamepadAxis::LeftX).Name(), "LeftX-");
  EXPECT_EQ(PadBinding::Positive(GamepadAxis::RightTrigger).Name(), "RightTrigger");
}

}  // namespace
