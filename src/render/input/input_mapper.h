#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/key_code.h"

namespace engine {
class Input;
}

namespace render {

// Turns window events into the engine's input: the mouse is the one
// pointer, keys keep their names, and a game controller presses the same keys
// a player would (left stick or pad steers, right trigger or A is gas, left
// trigger or B brakes, X is the handbrake space, Y nitro, Back the back key,
// Start pause), so whatever reads the keys drives with either.
class InputMapper {
 public:
  InputMapper();
  ~InputMapper();

  static std::optional<engine::KeyCode> KeyFor(SDL_Keycode key);

  // Opens controllers already plugged in; later ones arrive as events.
  void OpenControllers();
  // Keys and controllers; pointer events go through Press/Move/Release.
  void Handle(const SDL_Event& e, engine::Input& input);
  // Pointer in game-screen pixels from the bottom-left.
  void Press(engine::Input& input, float x, float y);
  void Move(engine::Input& input, float x, float y);
  void Release(engine::Input& input, float x, float y);
  // Focus went away and the engine let go of everything: forget what was held.
  void ForgetHeld();
  bool PointerDown() const { return pointerDown_; }
  size_t Controllers() const { return controllers_.size(); }

 private:
  enum Source : uint8_t { kKeyboard = 1, kController = 2 };
  struct ControllerCloser {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  void Hold(engine::Input& input, engine::KeyCode key, Source source, bool down);
  void Axis(engine::Input& input, const SDL_ControllerAxisEvent& e);
  void Button(engine::Input& input, const SDL_ControllerButtonEvent& e);

  std::array<uint8_t, engine::kKeyCodeCount> holders_{};
  std::vector<std::unique_ptr<SDL_GameController, ControllerCloser>> controllers_;
  bool pointerDown_ = false;
};

}  // namespace render
