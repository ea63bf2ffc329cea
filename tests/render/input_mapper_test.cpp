/*
 * Checks how SDL events become engine input, without opening a window. Hand-made events go through
 * the mapper into the engine's Input, and engine.Step() then turns them into the state that the
 * static Input queries report. A check on that state therefore comes after a Step, and the number
 * of steps between events matters for what counts as a new press.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "render/input/input_mapper.h"

using namespace render;
using engine::KeyCode;

namespace {

TEST(InputMapperTest, DrivingKeysMapToTheirNames) {
  // Two SDL keys lead to Escape: the keyboard's own and the Android back key.
  const std::pair<SDL_Keycode, KeyCode> cases[] = {
      {SDLK_UP, KeyCode::UpArrow},    {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_w, KeyCode::W},           {SDLK_a, KeyCode::A},
      {SDLK_s, KeyCode::S},           {SDLK_d, KeyCode::D},
      {SDLK_SPACE, KeyCode::Space},   {SDLK_n, KeyCode::N},
      {SDLK_r, KeyCode::R},           {SDLK_p, KeyCode::P},
      {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_1, KeyCode::Alpha1},      {SDLK_F11, KeyCode::F11},
      {SDLK_z, KeyCode::Z},           {SDLK_RETURN, KeyCode::Return},
      {SDLK_x, KeyCode::X},           {SDLK_y, KeyCode::Y},
  };
  for (const auto& [sdl, key] : cases) {
    // KeyFor gives an empty result for a key it does not map, so this must pass before the result
    // is read on the next line.
    ASSERT_TRUE(InputMapper::KeyFor(sdl)) << sdl;
    EXPECT_EQ(*InputMapper::KeyFor(sdl), key) << sdl;
  }
  EXPECT_FALSE(InputMapper::KeyFor(SDLK_CAPSLOCK));
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// The type and the state field are set to agree. The id says which pad sent the event and matches
// the one given to Attach.
SDL_Event Pad(Uint8 button, bool down, SDL_JoystickID which = 1) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = which;
  e.cbutton.button = button;
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// Raw SDL values: sticks run from -32768 to 32767 with down positive, triggers from 0 to 32767.
SDL_Event Stick(Uint8 axis, Sint16 value, SDL_JoystickID which = 1) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = which;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

SDL_Event Removed(SDL_JoystickID which) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = which;
  return e;
}

// The engine is declared first because input is a reference to the Input it holds.
struct MapperTest : ::testing::Test {
  engine::Engine engine;
  engine::Input& input = engine.Get<engine::Input>();
  InputMapper mapper;
  void Feed(const SDL_Event& e) { mapper.Handle(e, input); }
};

using engine::GamepadAxis;
using engine::GamepadButton;

TEST_F(MapperTest, ThePadFeedsPadStateAndPressesNoKeys) {
  // Attached by id with no SDL controller behind it, so the test needs no hardware.
  mapper.Attach(input, 1, nullptr);
  Feed(Pad(SDL_CONTROLLER_BUTTON_A, true));
  Feed(Stick(SDL_CONTROLLER_AXIS_LEFTX, -32767));
  Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, -16384));  // SDL's up
  Feed(Stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
  engine.Step();
  EXPECT_TRUE(engine::Input::gamepadConnected());
  EXPECT_TRUE(engine::Input::GetGamepadButtonDown(GamepadButton::A));
  EXPECT_FLOAT_EQ(engine::Input::GetGamepadAxis(GamepadAxis::LeftX), -1);
  // SDL's up is negative and the engine's is positive: -16384 becomes 16384 / 32767, a hair over
  // 0.5, hence the tolerance.
  EXPECT_NEAR(engine::Input::GetGamepadAxis(GamepadAxis::LeftY), 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(engine::Input::GetGamepadAxis(GamepadAxis::RightTrigger), 1);
  EXPECT_FALSE(engine::Input::anyKey());
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 0);
}

TEST_F(MapperTest, TheFirstPadDrivesAndTheNextTakesOverWhenItGoes) {
  mapper.Attach(input, 1, nullptr);
  mapper.Attach(input, 2, nullptr);
  mapper.Attach(input, 1, nullptr);  // announced twice, kept once
  EXPECT_EQ(mapper.Controllers(), 2u);
  // Both pads are attached, but the one attached first drives, so pad 2's press is dropped and pad
  // 1's counts.
  Feed(Pad(SDL_CONTROLLER_BUTTON_B, true, 2));  // not the driving pad
  Feed(Pad(SDL_CONTROLLER_BUTTON_X, true, 1));
  engine.Step();
  EXPECT_FALSE(engine::Input::GetGamepadButton(GamepadButton::B));
  EXPECT_TRUE(engine::Input::GetGamepadButton(GamepadButton::X));
  // Pulling the pad out with X held sends no button-up, so the removal itself has to release X
  // before pad 2 takes over.
  Feed(Removed(1));
  engine.Step();
  EXPECT_EQ(mapper.DrivingPad(), 2);
  EXPECT_TRUE(engine::Input::gamepadConnected());
  EXPECT_FALSE(engine::Input::GetGamepadButton(GamepadButton::X));  // the old pad let go
  // Pad 2's earlier press was dropped while pad 1 drove, so B is pressed afresh here.
  Feed(Pad(SDL_CONTROLLER_BUTTON_B, true, 2));
  engine.Step();
  EXPECT_TRUE(engine::Input::GetGamepadButton(GamepadButton::B));
  Feed(Removed(2));
  engine.Step();
  EXPECT_FALSE(engine::Input::gamepadConnected());
  EXPECT_FALSE(engine::Input::GetGamepadButton(GamepadButton::B));
}

TEST_F(MapperTest, RumbleIsTakenEvenWithoutMotors) {
  mapper.Attach(input, 1, nullptr);
  engine.Step();
  engine::Input::Rumble(0.5f, 0.5f, 0.2f);
  // The request is taken from Input even though the pad has no controller to shake; otherwise it
  // would stay waiting there.
  mapper.PlayRumble(input);
  EXPECT_FALSE(input.TakeRumble());
}

TEST_F(MapperTest, HeldKeyRepeatsAreNotNewPresses) {
  Feed(Key(SDL_KEYDOWN, SDLK_n));
  engine.Step();
  // The first step makes N a new press, this second one makes it merely held. The repeat that
  // follows must leave it held and not start another press.
  engine.Step();
  Feed(Key(SDL_KEYDOWN, SDLK_n, true));
  engine.Step();
  EXPECT_TRUE(engine::Input::GetKey(KeyCode::N));
  EXPECT_FALSE(engine::Input::GetKeyDown(KeyCode::N));
}

TEST_F(MapperTest, ThePointerPressesOnceUntilReleased) {
  mapper.Press(input, 10, 20);
  // The ignored press does not move the pointer either, so the position stays (10, 20).
  mapper.Press(input, 30, 40);  // a second press while down is ignored
  engine.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(10, 20));
  mapper.Move(input, 50, 60);
  engine.Step();
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(50, 60));
  mapper.Release(input, 50, 60);
  mapper.Release(input, 50, 60);
  engine.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(mapper.PointerDown());
}

TEST_F(MapperTest, FocusLossForgetsHeldKeysSoTheyPressAgain) {
  Feed(Key(SDL_KEYDOWN, SDLK_LEFT));
  engine.Step();
  engine.SetApplicationFocus(false);
  // A key let go while another window has focus sends no key-up here, so held keys are dropped at
  // once. The next key-down then counts as a new press, not as one already held.
  mapper.ForgetHeld();
  engine.Step();
  EXPECT_FALSE(engine::Input::GetKey(KeyCode::LeftArrow));
  engine.SetApplicationFocus(true);
  Feed(Key(SDL_KEYDOWN, SDLK_LEFT));
  engine.Step();
  EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::LeftArrow));
}

}  // namespace
