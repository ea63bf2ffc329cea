/*
 * Feeds hand-built SDL events through an InputMapper into the engine's Input, then reads the
 * result back through Input's static queries. Each fixture test follows the same order: feed
 * events or pointer calls, step the engine, then check, because the checks read the state that a
 * step leaves behind. The mapper keeps what is held between events, so the order of the feeds
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "render/input/input_mapper.h"

using namespace render;
using engine::KeyCode;

namespace {

// Two SDL keys may share one engine key: both Escape and the Android back key give
// KeyCode::Escape. A key without a mapping gives an empty result, as Caps Lock does.
TEST(InputMapperTest, DrivingKeysMapToTheirNames) {
  const std::pair<SDL_Keycode, KeyCode> cases[] = {
      {SDLK_UP, KeyCode::UpArrow},    {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_w, KeyCode::W},           {SDLK_a, KeyCode::A},
      {SDLK_s, KeyCode::S},           {SDLK_d, KeyCode::D},
      {SDLK_SPACE, KeyCode::Space},   {SDLK_n, KeyCode::N},
      {SDLK_r, KeyCode::R},           {SDLK_p, KeyCode::P},
      {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_1, KeyCode::Alpha1},      {SDLK_F11, KeyCode::F11},
      {SDLK_z, KeyCode::Z},           {SDLK_RETURN, KeyCode::Return},
  };
  for (const auto& [sdl, key] : cases) {
    // The assert stops the test before the next line dereferences an empty optional.
    ASSERT_TRUE(InputMapper::KeyFor(sdl)) << sdl;
    EXPECT_EQ(*InputMapper::KeyFor(sdl), key) << sdl;
  }
  EXPECT_FALSE(InputMapper::KeyFor(SDLK_CAPSLOCK));
}

// The event starts zeroed, so any field that is not set here reads as zero instead of stack
// garbage.
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Pad(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = button;
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event Stick(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

// A fresh engine and mapper per test keep held keys from leaking between tests. The engine must be
// declared first, since input is a reference taken from it.
struct MapperTest : ::testing::Test {
  engine::Engine engine;
  engine::Input& input = engine.Get<engine::Input>();
  InputMapper mapper;
  void Feed(const SDL_Event& e) { mapper.Handle(e, input); }
};

TEST_F(MapperTest, KeyboardAndControllerShareKeysWithoutCuttingEachOther) {
  Feed(Key(SDL_KEYDOWN, SDLK_UP));
  engine.Step();
  EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::UpArrow));
  Feed(Pad(SDL_CONTROLLER_BUTTON_A, true));  // gas on the pad too
  // Both events fall between the same two steps, with the pad pressing before the key releases, so
  // UpArrow always has one holder.
  Feed(Key(SDL_KEYUP, SDLK_UP));             // the key lets go...
  engine.Step();
  EXPECT_TRUE(engine::Input::GetKey(KeyCode::UpArrow));  // ...the pad still holds it
  Feed(Pad(SDL_CONTROLLER_BUTTON_A, false));
  engine.Step();
  EXPECT_FALSE(engine::Input::GetKey(KeyCode::UpArrow));
  // The key-up edge comes only when the last holder lets go.
  EXPECT_TRUE(engine::Input::GetKeyUp(KeyCode::UpArrow));
}

TEST_F(MapperTest, StickSteersPastItsDeadZoneAndTriggersDrive) {
  // About 15 percent of the axis range of 32768, which still counts as centred.
  Feed(Stick(SDL_CONTROLLER_AXIS_LEFTX, -5000));
  engine.Step();
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 0);
  // About 92 percent of the range reads as a full -1, so past the dead zone the stick acts like a
  // pressed key.
  Feed(Stick(SDL_CONTROLLER_AXIS_LEFTX, -30000));
  Feed(Stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32000));
  engine.Step();
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), -1);
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), 1);
  // The stick jumps from left to right with no centred event between, and left must stop counting
  // for the axis to read 1.
  Feed(Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000));
  engine.Step();
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 1);
  Feed(Pad(SDL_CONTROLLER_BUTTON_BACK, true));
  engine.Step();
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::kBackKey));
}

TEST_F(MapperTest, HeldKeyRepeatsAreNotNewPresses) {
  Feed(Key(SDL_KEYDOWN, SDLK_n));
  engine.Step();
  // The second step ends the first press's key-down edge, so a true GetKeyDown later could only
  // come from the repeat.
  engine.Step();
  Feed(Key(SDL_KEYDOWN, SDLK_n, true));
  engine.Step();
  EXPECT_TRUE(engine::Input::GetKey(KeyCode::N));
  EXPECT_FALSE(engine::Input::GetKeyDown(KeyCode::N));
}

TEST_F(MapperTest, ThePointerPressesOnceUntilReleased) {
  mapper.Press(input, 10, 20);
  mapper.Press(input, 30, 40);  // a second press while down is ignored
  engine.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(10, 20));
  mapper.Move(input, 50, 60);
  engine.Step();
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(50, 60));
  mapper.Release(input, 50, 60);
  // A second release has to be harmless too.
  mapper.Release(input, 50, 60);
  engine.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(mapper.PointerDown());
}

TEST_F(MapperTest, FocusLossForgetsHeldKeysSoTheyPressAgain) {
  Feed(Key(SDL_KEYDOWN, SDLK_LEFT));
  engine.Step();
  engine.SetApplicationFocus(false);
  // No key-up is fed for Left, so this call is what clears the mapper's own record of it.
  mapper.ForgetHeld();
  engine.Step();
  EXPECT_FALSE(engine::Input::GetKey(KeyCode::LeftArrow));
  engine.SetApplicationFocus(true);
  Feed(Key(SDL_KEYDOWN, SDLK_LEFT));
  engine.Step();
  EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::LeftArrow));
}

}  // namespace
