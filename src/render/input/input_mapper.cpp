/*
 * Translates SDL keyboard, controller and pointer activity into key and pointer calls on
 * engine::Input. Handle sorts the events; keys, axes and buttons all end in Hold, which remembers
 * who holds each key and reports only the changes from free to held and back. Pointer presses
 * bypass Handle and are paired up by a single flag. ForgetHeld resets both records without telling
 * the engine.
 */
#include "render/input/input_mapper.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace render {

using engine::KeyCode;

InputMapper::InputMapper() = default;
// Destroying controllers_ closes the open ones, so the mapper has to go before SDL shuts down.
InputMapper::~InputMapper() = default;

std::optional<KeyCode> InputMapper::KeyFor(SDL_Keycode key) {
  // The offset carries over only while KeyCode lists its letters in an unbroken run as SDL does:
  // SDLK_c is 2 past SDLK_a and gives KeyCode::A + 2. The digits and function keys below rely on
  // the same.
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
    // Android's back button acts as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_MINUS:
      return KeyCode::Minus;
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_COMMA:
      return KeyCode::Comma;
    case SDLK_PERIOD:
      return KeyCode::Period;
    case SDLK_SLASH:
      return KeyCode::Slash;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    default:
      return std::nullopt;
  }
}

void InputMapper::OpenControllers() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i))
      if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
        engine::Log::Infof("Game controller: {}", SDL_GameControllerName(c));
        controllers_.emplace_back(c);
      }
}

// Each key has a byte with one bit per source, so a key held twice goes up only when both let go.
// Keyboard down makes it 1 and sends KeyDown, controller down makes it 3, keyboard up leaves 2,
// and controller up reaches 0 and sends KeyUp. Repeating a state sends nothing, which lets Axis
// call this for every motion event.
void InputMapper::Hold(engine::Input& input, KeyCode key, Source source, bool down) {
  uint8_t& holders = holders_[static_cast<size_t>(key)];
  const bool was = holders != 0;
  holders = down ? (holders | source) : (holders & ~source);
  const bool now = holders != 0;
  if (now && !was) input.KeyDown(key);
  if (was && !now) input.KeyUp(key);
}

void InputMapper::Axis(engine::Input& input, const SDL_ControllerAxisEvent& e) {
  // A dead zone, so a resting stick holds nothing.
  constexpr int kOn = 12000;
  switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      // Both directions are set on each event, so a stick thrown from -20000 to 20000 lets go of
      // left as it presses right. At 8000 neither is held.
      Hold(input, KeyCode::LeftArrow, kController, e.value < -kOn);
      Hold(input, KeyCode::RightArrow, kController, e.value > kOn);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      Hold(input, KeyCode::UpArrow, kController, e.value > kOn);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      Hold(input, KeyCode::DownArrow, kController, e.value > kOn);
      break;
    default:
      break;
  }
}

void InputMapper::Button(engine::Input& input, const SDL_ControllerButtonEvent& e) {
  const bool down = e.state == SDL_PRESSED;
  std::optional<KeyCode> key;
  switch (e.button) {
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      key = KeyCode::UpArrow;
      break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      key = KeyCode::DownArrow;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      key = KeyCode::LeftArrow;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      key = KeyCode::RightArrow;
      break;
    case SDL_CONTROLLER_BUTTON_X:
      key = KeyCode::Space;
      break;
    case SDL_CONTROLLER_BUTTON_Y:
      key = KeyCode::N;
      break;
    case SDL_CONTROLLER_BUTTON_BACK:
      key = KeyCode::Escape;
      break;
    case SDL_CONTROLLER_BUTTON_START:
      key = KeyCode::P;
      break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      key = KeyCode::R;
      break;
    default:
      break;
  }
  if (key) Hold(input, *key, kController, down);
}

void InputMapper::Handle(const SDL_Event& e, engine::Input& input) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Hold would drop most repeats, but one arriving after ForgetHeld would press the key again.
      if (e.key.repeat) break;
      if (auto key = KeyFor(e.key.keysym.sym)) Hold(input, *key, kKeyboard, e.type == SDL_KEYDOWN);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here cdevice.which is a device index; in the removal event it is an instance id, hence the
      // different lookup there.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        engine::Log::Infof("Game controller: {}", SDL_GameControllerName(c));
        controllers_.emplace_back(c);
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      std::erase_if(controllers_, [&](const auto& c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == e.cdevice.which;
      });
      // A controller that is gone may never report its releases, so its keys are let go here. The
      // bit does not tell controllers apart, so keys held through another one are released too.
      for (size_t k = 0; k < holders_.size(); ++k)
        if (holders_[k] & kController) Hold(input, static_cast<KeyCode>(k), kController, false);
      break;
    case SDL_CONTROLLERAXISMOTION:
      Axis(input, e.caxis);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Button(input, e.cbutton);
      break;
    default:
      break;
  }
}

void InputMapper::Press(engine::Input& input, float x, float y) {
  if (pointerDown_) return;
  pointerDown_ = true;
  input.PointerDown(x, y);
}

void InputMapper::Move(engine::Input& input, float x, float y) {
  input.PointerMove(x, y);
}

void InputMapper::Release(engine::Input& input, float x, float y) {
  // Ignores a release with no press on record, such as one that follows ForgetHeld.
  if (!pointerDown_) return;
  pointerDown_ = false;
  input.PointerUp(x, y);
}

// Sends no KeyUp or PointerUp, so the engine must have let go already. Key releases that arrive
// later find the byte at 0 and change nothing.
void InputMapper::ForgetHeld() {
  holders_.fill(0);
  pointerDown_ = false;
}

}  // namespace render
