#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"

namespace engine {
class Input;
}

namespace render {

// Turns window events into the engine's input: the mouse is the one
// pointer, keys keep their names, and the first game controller plugged in
// feeds the engine's pad state (buttons, sticks, triggers); a pad plugged in
// later waits until the first one goes. Rumble asked by the game plays on the
// driving pad where it has motors.
class InputMapper {
 public:
  InputMapper();
  ~InputMapper();

  static std::optional<engine::KeyCode> KeyFor(SDL_Keycode key);
  static std::optional<engine::GamepadButton> PadButtonFor(Uint8 sdlButton);
  static std::optional<engine::GamepadAxis> PadAxisFor(Uint8 sdlAxis);

  // A controller by its joystick instance id; `controller` may be null where
  // there is no device behind it (tests), which only loses rumble.
  void Attach(engine::Input& input, SDL_JoystickID id, SDL_GameController* controller);
  void Detach(engine::Input& input, SDL_JoystickID id);
  // Keys and controllers; pointer events go through Press/Move/Release.
  void Handle(const SDL_Event& e, engine::Input& input);
  // Plays the rumble the game asked for since the last call.
  void PlayRumble(engine::Input& input);
  // Pointer in game-screen pixels from the bottom-left.
  void Press(engine::Input& input, float x, float y);
  void Move(engine::Input& input, float x, float y);
  void Release(engine::Input& input, float x, float y);
  // Focus went away and the engine let go of everything: forget what was held.
  void ForgetHeld();
  bool PointerDown() const { return pointerDown_; }
  size_t Controllers() const { return pads_.size(); }
  // The instance id of the pad that drives, if any.
  std::optional<SDL_JoystickID> DrivingPad() const;

 private:
  struct ControllerCloser {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  struct Pad {
    SDL_JoystickID id;
    std::unique_ptr<SDL_GameController, ControllerCloser> controller;
  };
  void Key(engine::Input& input, engine::KeyCode key, bool down);
  void Axis(engine::Input& input, const SDL_ControllerAxisEvent& e);
  void Button(engine::Input& input, const SDL_ControllerButtonEvent& e);
  bool Drives(SDL_JoystickID id) const;

  std::array<bool, engine::kKeyCodeCount> held_{};
  std::vector<Pad> pads_;  // in the order they were plugged in; the first drives
  bool pointerDown_ = false;
};

}  // namespace render
