#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/subsystem.h"
#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// What the player last pressed with.
enum class InputDevice { None, Pointer, Keyboard, Gamepad };

// One finger on the screen as the game reads it in a frame.
struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};  // movement since the previous frame; zero when it began
  TouchPhase phase = TouchPhase::Stationary;
};

// A pointer change applied in this frame, in the order it was fed (the UI
// event system replays them onto buttons, sliders and drag areas).
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  int finger;
  Vector2 position;
};

// Pointer, touches, tilt, keys and one gamepad.
//
// Positions are screen pixels with the origin at the bottom-left and y up, as
// the UI rectangles are; the front end flips its window coordinates.
//
// Mouse and touch are one pointer: finger 0 is the mouse (button 0), and
// every finger that is down is a touch. Feeding calls (from the front end or
// the automation driver) queue events; the next frame's OnBeginFrame applies
// them, so the frame that follows sees the edges (GetKeyDown,
// GetMouseButtonDown...) and the frame after that no longer does. A press and
// its release fed between the same two frames are spread over two frames, so
// every press is held for at least one frame; each key and finger keeps the
// order it was fed in. Pad buttons follow the key rules; pad events keep one
// order among themselves, and while no pad is connected they are dropped.
class Input : public Subsystem {
 public:
  static constexpr int kMouseButtons = 3;
  // Pixels of pointer movement to one unit of "Mouse X" / "Mouse Y".
  static constexpr float kMouseSensitivity = 0.1f;

  // The running engine's input; null, with a logged error, when none runs.
  static Input* Current(std::string_view caller);

  // ---- feeding ----
  void PointerDown(float x, float y, int finger = 0);
  void PointerMove(float x, float y, int finger = 0);
  void PointerUp(float x, float y, int finger = 0);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  void SetTilt(const Vector3& acceleration);
  // Lets go of every held key and finger (focus lost: nothing stays stuck).
  void ReleaseAll();
  // A disconnect releases every pad button and zeroes the axes.
  void GamepadConnected(bool connected);
  void GamepadButtonDown(GamepadButton b);
  void GamepadButtonUp(GamepadButton b);
  // Clamped to the axis' range; a value that is not finite is ignored.
  void GamepadAxisMoved(GamepadAxis a, float value);

  // ---- reading, on the running engine ----
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static int touchCount();
  // A checked index: out of range logs an error and gives an empty touch.
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();
  static Vector3 acceleration();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // "Mouse X" / "Mouse Y": pointer movement this frame x 0.1. "Horizontal" /
  // "Vertical": -1, 0 or 1 from the arrows or WASD (not smoothed). Any other
  // name logs an error once and reads 0.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
  static bool gamepadConnected();
  static bool GetGamepadButton(GamepadButton b);
  static bool GetGamepadButtonDown(GamepadButton b);
  static bool GetGamepadButtonUp(GamepadButton b);
  static float GetGamepadAxis(GamepadAxis a);
  // The axis as it stood at the end of the previous frame (for edges of analogue bindings).
  static float GetGamepadAxisPrevious(GamepadAxis a);
  // The device of the last press: a pointer or finger going down, a key, a
  // pad button, or a stick pushed past half way. None before the first.
  static InputDevice lastDevice();
  // The game asks for a rumble; the strongest asked since the front end last
  // took one wins. Ignored while no pad is connected.
  static void Rumble(float low, float high, float seconds);
  std::optional<RumbleRequest> TakeRumble();

  // This frame's pointer changes, in order.
  const std::vector<PointerEvent>& FramePointerEvents() const { return frameEvents_; }
  // Events fed and not yet applied.
  size_t PendingEvents() const { return pending_.size(); }

  void OnBeginFrame() override;
  void OnApplicationFocus(bool focused) override;

 private:
  struct Event {
    enum class Kind {
      PointerDown,
      PointerMove,
      PointerUp,
      KeyDown,
      KeyUp,
      PadConnect,
      PadDisconnect,
      PadDown,
      PadUp,
      PadAxis
    };
    Kind kind;
    int finger = 0;
    Vector2 position{0, 0};
    KeyCode key = KeyCode::None;
    GamepadButton button = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;
  };
  struct Finger {
    int id = 0;
    Vector2 position{0, 0};
    Vector2 frameStart{0, 0};
    bool began = false;
    bool ended = false;
  };

  void StartFrame();
  // False when the event would give its key or finger a second edge in this
  // frame; it then waits for the next one.
  bool Apply(const Event& e);
  bool ApplyEdge(const Event& e);
  void NoteDevice(const Event& e);
  // Keys as negative numbers, fingers as their id.
  static int SourceOf(const Event& e);
  bool ApplyPointer(const Event& e);
  bool ApplyKey(const Event& e);
  bool ApplyPad(const Event& e);
  static bool IsPadEvent(const Event& e);
  void ReleasePad();
  void QueuePadButton(GamepadButton b, bool down);
  Finger* FindFinger(int id);
  bool FingerHadEdge(int id) const;
  void MoveMouse(int finger, const Vector2& to);
  static bool CheckButton(int button, std::string_view caller);
  static bool CheckKey(KeyCode key, std::string_view caller);
  float AxisValue(std::string_view name);

  std::vector<Event> pending_;
  std::vector<PointerEvent> frameEvents_;
  std::vector<Finger> fingers_;  // held this frame, or lifted in it
  std::bitset<kKeyCodeCount> keysHeld_, keysDown_, keysUp_;
  std::array<bool, kMouseButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vector2 mousePosition_{0, 0};
  Vector2 mouseDelta_{0, 0};
  Vector3 acceleration_{0, 0, 0};
  std::set<std::string, std::less<>> unknownAxes_;
  bool padConnected_ = false;
  std::bitset<kGamepadButtonCount> padHeld_, padDown_, padUp_;
  std::array<float, kGamepadAxisCount> padAxes_{}, padAxesPrevious_{};
  std::optional<RumbleRequest> rumble_;
  InputDevice lastDevice_ = InputDevice::None;
};

}  // namespace engine
