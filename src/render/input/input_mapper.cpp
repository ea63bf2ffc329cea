/*
 * Translates SDL events into calls on engine::Input. Handle is the entry for keys and controllers:
 * it looks up the engine's own code and drops whatever has none, while pointer positions come in
 * through Press, Move and Release. The order of pads_ decides which controller is heard, since
 * Axis, Button and PlayRumble act only for the pad at its front. held_ and pointerDown_ remember
 * what the engine was last told, so a repeated press or release is not passed on; ForgetHeld
 * clears them when the engine has dropped that state itself.
 */
#include "render/input/input_mapper.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace render {

using engine::KeyCode;

InputMapper::InputMapper() = default;
// Destroying pads_ closes the controllers still open, through ControllerCloser, so this has to
// happen while SDL is still running.
InputMapper::~InputMapper() = default;

// Works on SDL keycodes, which follow the keyboard layout and not the key's place. For a key
// without a match the result is nullopt, and Handle then drops the event.
std::optional<KeyCode> InputMapper::KeyFor(SDL_Keycode key) {
  // Holds only while KeyCode numbers its letters in a row, as SDL does: SDLK_c is two past SDLK_a
  // and becomes the code two past KeyCode::A. The digit and function key ranges below lean on the
  // same thing.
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
    // Shares Escape's slot in held_, so pressing one of the two while the other is down tells the
    // engine nothing new.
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

std::optional<engine::GamepadButton> InputMapper::PadButtonFor(Uint8 sdlButton) {
  using engine::GamepadButton;
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

std::optional<engine::GamepadAxis> InputMapper::PadAxisFor(Uint8 sdlAxis) {
  using engine::GamepadAxis;
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

void InputMapper::Attach(engine::Input& input, SDL_JoystickID id, SDL_GameController* controller) {
  // Ownership is taken before the duplicate check, so the early return closes the handle too. SDL
  // counts the opens of one controller, so that close undoes only the extra open and the pad
  // already listed keeps working.
  std::unique_ptr<SDL_GameController, ControllerCloser> owned(controller);
  // SDL also announces pads that were open before: one entry each.
  for (const Pad& p : pads_)
    if (p.id == id) return;
  engine::Log::Infof("Game controller: {}",
                     controller ? SDL_GameControllerName(controller) : "(no device)");
  pads_.push_back({id, std::move(owned)});
  // A second or third pad joins without a word to the engine, which has a connected pad already.
  if (pads_.size() == 1) input.GamepadConnected(true);
}

// With pads 3 and 5 listed, losing 3 reports a disconnect and then a connect, and 5 drives from
// there. Losing 5 instead reports nothing, as it was only waiting.
void InputMapper::Detach(engine::Input& input, SDL_JoystickID id) {
  // Asked before the erase, because afterwards another pad may already stand at the front.
  const bool wasDriving = Drives(id);
  const size_t before = pads_.size();
  std::erase_if(pads_, [&](const Pad& p) { return p.id == id; });
  if (!wasDriving || pads_.size() == before) return;
  // The next pad takes over from a clean state.
  input.GamepadConnected(false);
  if (!pads_.empty()) input.GamepadConnected(true);
}

std::optional<SDL_JoystickID> InputMapper::DrivingPad() const {
  if (pads_.empty()) return std::nullopt;
  return pads_.front().id;
}

bool InputMapper::Drives(SDL_JoystickID id) const {
  return !pads_.empty() && pads_.front().id == id;
}

void InputMapper::Key(engine::Input& input, KeyCode key, bool down) {
  bool& held = held_[static_cast<size_t>(key)];
  // Passes on changes only. This also swallows the release of a key that ForgetHeld has cleared
  // while it was still physically down.
  if (held == down) return;
  held = down;
  if (down)
    input.KeyDown(key);
  else
    input.KeyUp(key);
}

void InputMapper::Axis(engine::Input& input, const SDL_ControllerAxisEvent& e) {
  if (!Drives(e.which)) return;
  const auto axis = PadAxisFor(e.axis);
  if (!axis) return;
  // SDL's y grows downwards; the engine's sticks read up as positive.
  float v = static_cast<float>(e.value) / 32767.0f;
  // A stick pushed fully up arrives as about -32767, which scales to -1 and is handed on as +1.
  if (*axis == engine::GamepadAxis::LeftY || *axis == engine::GamepadAxis::RightY) v = -v;
  input.GamepadAxisMoved(*axis, v);
}

void InputMapper::Button(engine::Input& input, const SDL_ControllerButtonEvent& e) {
  if (!Drives(e.which)) return;
  const auto button = PadButtonFor(e.button);
  if (!button) return;
  if (e.state == SDL_PRESSED)
    input.GamepadButtonDown(*button);
  else
    input.GamepadButtonUp(*button);
}

void InputMapper::PlayRumble(engine::Input& input) {
  // Taken from the input before the pad is looked at, whether or not anything can play it.
  const auto r = input.TakeRumble();
  if (!r || pads_.empty() || !pads_.front().controller) return;
  SDL_GameController* c = pads_.front().controller.get();
  if (!SDL_GameControllerHasRumble(c)) return;
  // SDL wants 16-bit motor strengths and milliseconds: low 0.5 becomes 32767 and 0.25 seconds
  // become 250. The casts need strengths from 0 to 1 to fit.
  SDL_GameControllerRumble(c, static_cast<Uint16>(r->low * 65535.0f),
                           static_cast<Uint16>(r->high * 65535.0f),
                           static_cast<Uint32>(r->seconds * 1000.0f));
}

void InputMapper::Handle(const SDL_Event& e, engine::Input& input) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The system's auto-repeat is not a new press.
      if (e.key.repeat) break;
      if (auto key = KeyFor(e.key.keysym.sym)) Key(input, *key, e.type == SDL_KEYDOWN);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index in this event but an instance id in the removal event below.
      // Attach therefore gets the instance id read from the opened controller, so that Detach can
      // find the entry later.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
        Attach(input, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)), c);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      Detach(input, e.cdevice.which);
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
  // A second press before the release is ignored, so the engine sees one down for one up.
  if (pointerDown_) return;
  pointerDown_ = true;
  input.PointerDown(x, y);
}

void InputMapper::Move(engine::Input& input, float x, float y) {
  input.PointerMove(x, y);
}

void InputMapper::Release(engine::Input& input, float x, float y) {
  if (!pointerDown_) return;
  pointerDown_ = false;
  input.PointerUp(x, y);
}

// Sends nothing to the engine and leaves the pads alone. A key still held stays silent until it is
// released and pressed again, since Handle skips its repeats.
void InputMapper::ForgetHeld() {
  held_.fill(false);
  pointerDown_ = false;
}

}  // namespace render
