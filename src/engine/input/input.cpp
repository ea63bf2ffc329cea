/*
 * Turns device events into a per-frame picture of keys, pointers and pad that game code reads
 * through static calls. The feeding methods check an event and queue it in pending_; OnBeginFrame
 * clears the last frame's edges and applies the queue, and the readers see the result until the
 * next frame. A key, finger or pad button takes at most one press or release a frame, so a second
 * one waits with the later events of its source. A tap that begins and ends between two frames
 * thus still shows as down in one frame and up in the next. Tilt and rumble bypass the queue.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A NaN stored as the mouse position would spoil the next move's delta as well, so bad positions
// are stopped before they are queued.
bool Finite(float x, float y) {
  return std::isfinite(x) && std::isfinite(y);
}

}  // namespace

// Returns null when no engine runs, after logging the caller's name. Callers must test for it; the
// readers then fall back to false, 0 or an empty value.
Input* Input::Current(std::string_view caller) {
  if (Engine::HasCurrent()) return &Engine::Current().Get<Input>();
  Log::Errorf("{} with no engine running; ignored", caller);
  return nullptr;
}

// ---- feeding ----------------------------------------------------------------

void Input::PointerDown(float x, float y, int finger) {
  // Negative numbers stand for keys and the pad in SourceOf, so a negative finger would get
  // tangled in their order.
  if (!Finite(x, y) || finger < 0) {
    Log::Errorf("Input: PointerDown({}, {}, finger {}) ignored: bad position or finger", x, y,
                finger);
    return;
  }
  pending_.push_back({Event::Kind::PointerDown, finger, {x, y}});
}

void Input::PointerMove(float x, float y, int finger) {
  if (!Finite(x, y) || finger < 0) {
    Log::Errorf("Input: PointerMove({}, {}, finger {}) ignored: bad position or finger", x, y,
                finger);
    return;
  }
  pending_.push_back({Event::Kind::PointerMove, finger, {x, y}});
}

void Input::PointerUp(float x, float y, int finger) {
  if (!Finite(x, y) || finger < 0) {
    Log::Errorf("Input: PointerUp({}, {}, finger {}) ignored: bad position or finger", x, y,
                finger);
    return;
  }
  pending_.push_back({Event::Kind::PointerUp, finger, {x, y}});
}

void Input::KeyDown(KeyCode key) {
  // The key later indexes bitsets, so a bad one must not reach the queue.
  if (!CheckKey(key, "Input: KeyDown")) return;
  pending_.push_back({Event::Kind::KeyDown, 0, {0, 0}, key});
}

void Input::KeyUp(KeyCode key) {
  if (!CheckKey(key, "Input: KeyUp")) return;
  pending_.push_back({Event::Kind::KeyUp, 0, {0, 0}, key});
}

void Input::SetTilt(const Vector3& a) {
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) {
    Log::Error("Input: SetTilt ignored: the acceleration is not finite");
    return;
  }
  // Takes effect at once, not at the next frame start; a rejected reading leaves the last one in
  // place.
  acceleration_ = a;
}

// Queues releases instead of clearing the state, so game code still sees an up edge for whatever
// was held. It replays the queue over copies of the held keys and fingers to learn what will be
// down once the queue has run.
void Input::ReleaseAll() {
  // What is still queued counts too: a key pressed and not yet seen is released after it.
  std::bitset<kKeyCodeCount> held = keysHeld_;
  std::vector<std::pair<int, Vector2>> down;
  for (const Finger& f : fingers_)
    if (!f.ended) down.emplace_back(f.id, f.position);
  for (const Event& e : pending_) {
    if (e.kind == Event::Kind::KeyDown) held.set(static_cast<size_t>(e.key));
    if (e.kind == Event::Kind::KeyUp) held.reset(static_cast<size_t>(e.key));
    // Key events carry finger 0 too, so this search can hit for them; the kind tests keep them off
    // the finger. An event has one kind, so at most one of the lines below runs and the iterator
    // is not used after the list changes.
    auto it = std::find_if(down.begin(), down.end(), [&](auto& d) { return d.first == e.finger; });
    if (e.kind == Event::Kind::PointerDown && it == down.end())
      down.emplace_back(e.finger, e.position);
    if (e.kind == Event::Kind::PointerMove && it != down.end()) it->second = e.position;
    if (e.kind == Event::Kind::PointerUp && it != down.end()) down.erase(it);
  }
  for (int k = 1; k < kKeyCodeCount; ++k)
    if (held.test(static_cast<size_t>(k))) KeyUp(static_cast<KeyCode>(k));
  // Each finger lifts at its last known place, so the release adds no mouse movement.
  for (auto& [id, at] : down) PointerUp(at.x, at.y, id);
  ReleasePad();
}

// Finds the buttons that will be held after the queue, as ReleaseAll does for keys. Queued
// disconnects are not replayed; the extra releases then find nothing held and change nothing.
void Input::ReleasePad() {
  std::bitset<kGamepadButtonCount> held = padHeld_;
  for (const Event& e : pending_) {
    if (e.kind == Event::Kind::PadDown) held.set(static_cast<size_t>(e.button));
    if (e.kind == Event::Kind::PadUp) held.reset(static_cast<size_t>(e.button));
  }
  for (int b = 0; b < kGamepadButtonCount; ++b)
    if (held.test(static_cast<size_t>(b))) GamepadButtonUp(static_cast<GamepadButton>(b));
  // Sticks and triggers both rest at 0, and a value of 0 does not make the pad the last used
  // device.
  for (int a = 0; a < kGamepadAxisCount; ++a) GamepadAxisMoved(static_cast<GamepadAxis>(a), 0);
}

void Input::GamepadConnected(bool connected) {
  // Queued like the buttons, so presses fed before a disconnect are applied before it.
  pending_.push_back({connected ? Event::Kind::PadConnect : Event::Kind::PadDisconnect});
}

void Input::GamepadButtonDown(GamepadButton b) {
  QueuePadButton(b, true);
}

void Input::GamepadButtonUp(GamepadButton b) {
  QueuePadButton(b, false);
}

void Input::QueuePadButton(GamepadButton b, bool down) {
  if (!IsValidGamepadButton(b)) {
    Log::Errorf("Input: pad button {} is not a pad button; ignored", static_cast<int>(b));
    return;
  }
  Event e{down ? Event::Kind::PadDown : Event::Kind::PadUp};
  e.button = b;
  pending_.push_back(e);
}

void Input::GamepadAxisMoved(GamepadAxis a, float value) {
  if (!IsValidGamepadAxis(a) || !std::isfinite(value)) {
    Log::Errorf("Input: GamepadAxisMoved({}, {}) ignored: no such axis or not a number",
                static_cast<int>(a), value);
    return;
  }
  Event e{Event::Kind::PadAxis};
  e.axis = a;
  // A trigger reading of -0.2 becomes 0, while a stick reading of -1.2 becomes -1.
  e.value = std::clamp(value, IsTrigger(a) ? 0.0f : -1.0f, 1.0f);
  pending_.push_back(e);
}

void Input::OnApplicationFocus(bool focused) {
  // Releases that happen while another window has the focus may not arrive, and keys would stay
  // held. Gaining the focus restores nothing.
  if (!focused) ReleaseAll();
}

// ---- the frame ---------------------------------------------------------------

void Input::OnBeginFrame() {
  // Must come before the queue: Apply looks at this frame's edges to decide what waits, and old
  // ones would hold events back.
  StartFrame();
  // Each key and each finger keeps its own order; one that must wait does not
  // hold up the others.
  std::vector<Event> waiting;
  std::vector<int> blocked;
  for (const Event& e : pending_) {
    const int source = SourceOf(e);
    const bool isBlocked = std::find(blocked.begin(), blocked.end(), source) != blocked.end();
    // A source already blocked is not tried again, or a later event could overtake the waiting
    // one. With A down, A up, A down, B down queued, this frame takes A down and B down, the next
    // A up, the third the last A down.
    if (isBlocked || !Apply(e)) {
      waiting.push_back(e);
      if (!isBlocked) blocked.push_back(source);
    }
  }
  // What waits stays in order and goes ahead of anything fed before the next frame.
  pending_ = std::move(waiting);
}

bool Input::IsPadEvent(const Event& e) {
  switch (e.kind) {
    case Event::Kind::PadConnect:
    case Event::Kind::PadDisconnect:
    case Event::Kind::PadDown:
    case Event::Kind::PadUp:
    case Event::Kind::PadAxis:
      return true;
    default:
      return false;
  }
}

// Gives each event the number of the queue order it belongs to. Fingers use their own number from
// 0 up and keys count down from -1, so key code 32 gives -33 and cannot meet a finger.
int Input::SourceOf(const Event& e) {
  // The pad's events keep one order, so a disconnect follows what came before it.
  if (IsPadEvent(e)) return INT_MIN;
  const bool isKey = e.kind == Event::Kind::KeyDown || e.kind == Event::Kind::KeyUp;
  return isKey ? -1 - static_cast<int>(e.key) : e.finger;
}

// Clears what lasts one frame and keeps what is held.
void Input::StartFrame() {
  keysDown_.reset();
  keysUp_.reset();
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  mouseDelta_ = {0, 0};
  padDown_.reset();
  padUp_.reset();
  // Copied before the queue moves the axes, so game code can compare this frame's value with the
  // last.
  padAxesPrevious_ = padAxes_;
  frameEvents_.clear();
  // A lifted finger stays listed for the frame of its release, so that touches() can report it as
  // Ended; it goes here.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (Finger& f : fingers_) {
    f.frameStart = f.position;
    f.began = false;
  }
}

bool Input::Apply(const Event& e) {
  // An event that has to wait does not change the last used device until it is taken.
  if (!ApplyEdge(e)) return false;
  NoteDevice(e);
  return true;
}

// Moves and releases do not count as use, so a drifting pointer or a key let go leaves the device
// as it was.
void Input::NoteDevice(const Event& e) {
  switch (e.kind) {
    case Event::Kind::PointerDown:
      lastDevice_ = InputDevice::Pointer;
      break;
    case Event::Kind::KeyDown:
      lastDevice_ = InputDevice::Keyboard;
      break;
    case Event::Kind::PadDown:
      if (padConnected_) lastDevice_ = InputDevice::Gamepad;
      break;
    case Event::Kind::PadAxis:
      // The axis must pass half its travel, so the small readings of a resting stick do not take
      // over from the keyboard.
      if (padConnected_ && std::abs(e.value) > 0.5f) lastDevice_ = InputDevice::Gamepad;
      break;
    default:
      break;
  }
}

// False means "try again next frame", not failure. Events that are ignored return true, or they
// would stay queued and block their source.
bool Input::ApplyEdge(const Event& e) {
  switch (e.kind) {
    case Event::Kind::KeyDown:
    case Event::Kind::KeyUp:
      return ApplyKey(e);
    case Event::Kind::PointerDown:
    case Event::Kind::PointerMove:
    case Event::Kind::PointerUp:
      return ApplyPointer(e);
    default:
      return ApplyPad(e);
  }
}

bool Input::ApplyPad(const Event& e) {
  switch (e.kind) {
    case Event::Kind::PadConnect:
      padConnected_ = true;
      return true;
    case Event::Kind::PadDisconnect:
      if (padDown_.any()) return false;  // a press seen this frame is held a frame first
      // Buttons still held get an up edge, so game code waiting for a release is not left hanging.
      padUp_ |= padHeld_;
      padHeld_.reset();
      padAxes_.fill(0);
      padConnected_ = false;
      // A rumble not yet taken is dropped with the pad.
      rumble_.reset();
      return true;
    case Event::Kind::PadAxis:
      // Readings from a pad that is not connected are used up without effect.
      if (padConnected_) padAxes_[static_cast<size_t>(e.axis)] = e.value;
      return true;
    default:
      break;
  }
  if (!padConnected_) return true;
  const size_t b = static_cast<size_t>(e.button);
  // One edge per button and frame. The pad is a single source, so a wait here holds back its other
  // events too: of A down, A up, B down in one batch, both A up and B down come a frame later.
  if (padDown_.test(b) || padUp_.test(b)) return false;
  const bool down = e.kind == Event::Kind::PadDown;
  // A repeated press or a release of a button not held makes no edge.
  if (padHeld_.test(b) == down) return true;
  padHeld_.set(b, down);
  (down ? padDown_ : padUp_).set(b);
  return true;
}

bool Input::ApplyKey(const Event& e) {
  const size_t k = static_cast<size_t>(e.key);
  // This test comes before the one for repeats, so a repeat in the frame of the press waits as
  // well and is dropped in the next frame.
  if (keysDown_.test(k) || keysUp_.test(k)) return false;
  const bool down = e.kind == Event::Kind::KeyDown;
  if (keysHeld_.test(k) == down) return true;  // repeats and stray releases change nothing
  keysHeld_.set(k, down);
  (down ? keysDown_ : keysUp_).set(k);
  return true;
}

bool Input::ApplyPointer(const Event& e) {
  Finger* f = FindFinger(e.finger);
  switch (e.kind) {
    case Event::Kind::PointerDown:
      // A new press in the frame of the old release would put two entries with one id in the list,
      // so it waits until StartFrame has removed the old one. Past this line a finger that is
      // found has been down since an earlier frame.
      if (FingerHadEdge(e.finger)) return false;
      if (f) {  // already down: the press we missed the release of becomes a move
        MoveMouse(e.finger, e.position);
        f->position = e.position;
        frameEvents_.push_back({PointerEvent::Kind::Move, e.finger, e.position});
        return true;
      }
      fingers_.push_back({e.finger, e.position, e.position, true, false});
      if (e.finger == 0) {
        // A press starts where it lands: no jump in the mouse axes.
        mousePosition_ = e.position;
        mouseHeld_[0] = true;
        mouseDown_[0] = true;
      }
      frameEvents_.push_back({PointerEvent::Kind::Down, e.finger, e.position});
      return true;
    case Event::Kind::PointerMove:
      // A move needs no press: finger 0 moves the mouse even when it is not down, but adds no
      // touch. A finger already lifted this frame keeps the position where it lifted.
      MoveMouse(e.finger, e.position);
      if (f && !f->ended) f->position = e.position;
      frameEvents_.push_back({PointerEvent::Kind::Move, e.finger, e.position});
      return true;
    case Event::Kind::PointerUp:
      if (!f) return true;  // a release of a press that began elsewhere
      // A press taken this frame must be seen before its release.
      if (FingerHadEdge(e.finger)) return false;
      // The last stretch up to the release counts in the mouse axes, so this runs as an ordinary
      // move first.
      MoveMouse(e.finger, e.position);
      f->position = e.position;
      f->ended = true;
      if (e.finger == 0) {
        mouseHeld_[0] = false;
        mouseUp_[0] = true;
      }
      frameEvents_.push_back({PointerEvent::Kind::Up, e.finger, e.position});
      return true;
    default:
      return true;
  }
}

// Also finds a finger that lifted this frame. The pointer is into fingers_, so it must not be used
// after that list grows or shrinks.
Input::Finger* Input::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

// True when the finger went down or up this frame; a finger not listed has had no edge.
bool Input::FingerHadEdge(int id) const {
  for (const Finger& f : fingers_)
    if (f.id == id) return f.began || f.ended;
  return false;
}

// Finger 0 doubles as the mouse; the others leave it alone. Steps add up over the frame: from x 10
// to 14 and on to 20 gives 4 + 6 = 10, and going back to 10 instead would give 0.
void Input::MoveMouse(int finger, const Vector2& to) {
  if (finger != 0) return;
  mouseDelta_ += to - mousePosition_;
  mousePosition_ = to;
}

// ---- reading -----------------------------------------------------------------

bool Input::CheckButton(int button, std::string_view caller) {
  if (button >= 0 && button < kMouseButtons) return true;
  Log::Errorf("{}({}): there is no such mouse button; read as not pressed", caller, button);
  return false;
}

bool Input::CheckKey(KeyCode key, std::string_view caller) {
  if (IsValidKey(key)) return true;
  Log::Errorf("{}: key {} is not a key; ignored", caller, static_cast<int>(key));
  return false;
}

bool Input::GetMouseButtonDown(int button) {
  Input* in = Current("Input.GetMouseButtonDown");
  // The order matters: the engine first, then the range, and only then the array.
  return in && CheckButton(button, "Input.GetMouseButtonDown") &&
         in->mouseDown_[static_cast<size_t>(button)];
}

bool Input::GetMouseButton(int button) {
  Input* in = Current("Input.GetMouseButton");
  return in && CheckButton(button, "Input.GetMouseButton") &&
         in->mouseHeld_[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
  Input* in = Current("Input.GetMouseButtonUp");
  return in && CheckButton(button, "Input.GetMouseButtonUp") &&
         in->mouseUp_[static_cast<size_t>(button)];
}

Vector2 Input::mousePosition() {
  Input* in = Current("Input.mousePosition");
  return in ? in->mousePosition_ : Vector2{0, 0};
}

int Input::touchCount() {
  Input* in = Current("Input.touchCount");
  // Counts fingers that lifted this frame too, to match the list touches() returns.
  return in ? static_cast<int>(in->fingers_.size()) : 0;
}

std::vector<Touch> Input::touches() {
  std::vector<Touch> out;
  Input* in = Current("Input.touches");
  if (!in) return out;
  for (const Finger& f : in->fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // Movement since the frame started. A finger that has just landed reports none, even if it
    // moved in the same frame.
    t.deltaPosition = f.began ? Vector2{0, 0} : f.position - f.frameStart;
    // Ended is tested first, so a finger that moved and lifted in one frame reports Ended, with
    // its movement still in deltaPosition.
    if (f.ended)
      t.phase = TouchPhase::Ended;
    else if (f.began)
      t.phase = TouchPhase::Began;
    else if (t.deltaPosition != Vector2{0, 0})
      t.phase = TouchPhase::Moved;
    else
      t.phase = TouchPhase::Stationary;
    out.push_back(t);
  }
  return out;
}

// The index is a place in this frame's list, not a finger number, and it can shift when another
// finger goes. Each call builds the whole list, so use touches() to go through them all.
Touch Input::GetTouch(int index) {
  const std::vector<Touch> all = touches();
  if (index < 0 || index >= static_cast<int>(all.size())) {
    Log::Errorf("Input.GetTouch({}): only {} touches this frame; read as an empty touch", index,
                all.size());
    return {};
  }
  return all[static_cast<size_t>(index)];
}

Vector3 Input::acceleration() {
  Input* in = Current("Input.acceleration");
  return in ? in->acceleration_ : Vector3{0, 0, 0};
}

InputDevice Input::lastDevice() {
  const Input* in = Current("Input.lastDevice");
  return in ? in->lastDevice_ : InputDevice::None;
}

bool Input::GetKey(KeyCode key) {
  Input* in = Current("Input.GetKey");
  return in && CheckKey(key, "Input.GetKey") && in->keysHeld_.test(static_cast<size_t>(key));
}

bool Input::GetKeyDown(KeyCode key) {
  Input* in = Current("Input.GetKeyDown");
  return in && CheckKey(key, "Input.GetKeyDown") && in->keysDown_.test(static_cast<size_t>(key));
}

bool Input::GetKeyUp(KeyCode key) {
  Input* in = Current("Input.GetKeyUp");
  return in && CheckKey(key, "Input.GetKeyUp") && in->keysUp_.test(static_cast<size_t>(key));
}

bool Input::anyKey() {
  Input* in = Current("Input.anyKey");
  // A pointer press counts as a key here, pad buttons do not.
  return in && (in->keysHeld_.any() || in->mouseHeld_[0]);
}

bool Input::anyKeyDown() {
  Input* in = Current("Input.anyKeyDown");
  return in && (in->keysDown_.any() || in->mouseDown_[0]);
}

bool Input::gamepadConnected() {
  Input* in = Current("Input.gamepadConnected");
  return in && in->padConnected_;
}

namespace {
// Guards the bitset index in the button readers, as CheckPadAxis does for the axis arrays.
bool CheckPadButton(GamepadButton b, std::string_view caller) {
  if (IsValidGamepadButton(b)) return true;
  Log::Errorf("{}: {} is not a pad button; read as not pressed", caller, static_cast<int>(b));
  return false;
}
bool CheckPadAxis(GamepadAxis a, std::string_view caller) {
  if (IsValidGamepadAxis(a)) return true;
  Log::Errorf("{}: {} is not a pad axis; read as 0", caller, static_cast<int>(a));
  return false;
}
}  // namespace

bool Input::GetGamepadButton(GamepadButton b) {
  Input* in = Current("Input.GetGamepadButton");
  return in && CheckPadButton(b, "Input.GetGamepadButton") &&
         in->padHeld_.test(static_cast<size_t>(b));
}

bool Input::GetGamepadButtonDown(GamepadButton b) {
  Input* in = Current("Input.GetGamepadButtonDown");
  return in && CheckPadButton(b, "Input.GetGamepadButtonDown") &&
         in->padDown_.test(static_cast<size_t>(b));
}

bool Input::GetGamepadButtonUp(GamepadButton b) {
  Input* in = Current("Input.GetGamepadButtonUp");
  return in && CheckPadButton(b, "Input.GetGamepadButtonUp") &&
         in->padUp_.test(static_cast<size_t>(b));
}

float Input::GetGamepadAxis(GamepadAxis a) {
  Input* in = Current("Input.GetGamepadAxis");
  // The && binds tighter than the ?, so the array is read only when both tests pass.
  return in && CheckPadAxis(a, "Input.GetGamepadAxis") ? in->padAxes_[static_cast<size_t>(a)]
                                                       : 0.0f;
}

// The value at the start of this frame, before its events. With GetGamepadAxis it shows a
// crossing: 0.3 before and 0.7 now means a limit of 0.5 was passed this frame.
float Input::GetGamepadAxisPrevious(GamepadAxis a) {
  Input* in = Current("Input.GetGamepadAxisPrevious");
  return in && CheckPadAxis(a, "Input.GetGamepadAxisPrevious")
             ? in->padAxesPrevious_[static_cast<size_t>(a)]
             : 0.0f;
}

void Input::Rumble(float low, float high, float seconds) {
  Input* in = Current("Input.Rumble");
  // Having no pad is normal, so the request is dropped without a log line; bad numbers are logged.
  if (!in || !in->padConnected_) return;
  if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(seconds) || seconds <= 0) {
    Log::Errorf("Input.Rumble({}, {}, {}) ignored: bad strength or length", low, high, seconds);
    return;
  }
  // Strengths are held to 0..1 and one request lasts at most 5 seconds.
  RumbleRequest r{std::clamp(low, 0.0f, 1.0f), std::clamp(high, 0.0f, 1.0f),
                  std::min(seconds, 5.0f)};
  // Requests made before the front end takes one are merged by the larger value of each part: 0.2,
  // 0.8, 1 s and 0.5, 0.1, 0.3 s become 0.5, 0.8, 1 s.
  if (in->rumble_) {
    r.low = std::max(r.low, in->rumble_->low);
    r.high = std::max(r.high, in->rumble_->high);
    r.seconds = std::max(r.seconds, in->rumble_->seconds);
  }
  in->rumble_ = r;
}

// Hands the waiting request over once; a second call gives nullopt until Rumble is called again.
std::optional<RumbleRequest> Input::TakeRumble() {
  std::optional<RumbleRequest> r = rumble_;
  rumble_.reset();
  return r;
}

float Input::GetAxis(std::string_view name) {
  Input* in = Current("Input.GetAxis");
  return in ? in->AxisValue(name) : 0.0f;
}

float Input::AxisValue(std::string_view name) {
  auto held = [this](KeyCode a, KeyCode b) {
    return keysHeld_.test(static_cast<size_t>(a)) || keysHeld_.test(static_cast<size_t>(b));
  };
  auto pair = [&](KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
    // Opposite keys cancel to 0, and two keys for the same side still give 1, not 2. The value
    // jumps at once, with no easing.
    return (held(posA, posB) ? 1.0f : 0.0f) - (held(negA, negB) ? 1.0f : 0.0f);
  };
  // The mouse axes give this frame's summed movement, so they fall back to 0 in a frame without
  // any.
  if (name == "Mouse X") return mouseDelta_.x * kMouseSensitivity;
  if (name == "Mouse Y") return mouseDelta_.y * kMouseSensitivity;
  if (name == "Horizontal")
    return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  if (name == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  // The insert succeeds only the first time a name is seen, so a wrong name read every frame is
  // logged once.
  if (unknownAxes_.insert(std::string(name)).second)
    Log::Errorf("Input.GetAxis: there is no axis '{}'; read as 0", name);
  return 0.0f;
}

}  // namespace engine
