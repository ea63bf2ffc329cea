#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

// The menu's level lists HOME from a mode opens on, saved in "MenuReturnList".
enum class MenuList {
  None = 0,
  Hurdle = 1,
  Race = 2,
  Derby = 3,
  Bike = 4,
  OpenWorld = 5,
  Modes = 6
};

// What a mode's pause button asks for: its panel, its analytics event and the
// two choices modes differ in.
struct PauseRequest {
  engine::GameObject* panel = nullptr;
  std::string event;  // reported as given; empty reports nothing
  bool interstitial = true;
  // False on the small devices where an open-world race keeps running
  // behind its pause panel.
  bool freezeTime = true;
};

// The one way every mode pauses, resumes, leaves a paused level, resets the
// car, sets the control scheme and moves the volume sliders. A mode keeps its
// own operation names and adds only what is its own (which controls it hides,
// where a reset puts the car).
class PauseController {
 public:
  // Advert (when asked), event, panel, silence, then time stops.
  static void Pause(const PauseRequest& request, bool* pausedFlag = nullptr);
  // Time runs, the box banner goes (when asked), the event, the panel closes
  // and the player's own volume comes back.
  static void Resume(engine::GameObject* panel, const std::string& event, bool hideBoxBanner,
                     bool* pausedFlag = nullptr);
  // Before a restart, home, next level or mode selection: time runs again and
  // the sound a pause took away comes back, since the listener outlives the
  // scene.
  static void Unpause(bool* pausedFlag = nullptr);
  // HOME: the menu opens on the mode selection with this list in front,
  // not on the garage.
  static void ReturnTo(MenuList list);

  // The mode's own placement, refused while the game is paused: the car must
  // not move under a pause panel.
  static void ResetCar(const std::function<void()>& place);

  // Saves "Controls" (0 touch buttons, 1 steering wheel, 2 tilt; anything
  // else is touch buttons), applies it to the vehicles and returns it.
  static int SetControlScheme(int scheme);
  // Applies the saved scheme without saving; returns it.
  static int ApplySavedControlScheme();

  // The pause panel's Sound and Music sliders.
  static void SoundSlider(const engine::Slider* slider);
  static void MusicSlider(const engine::Slider* slider);
  static void SoundSlider(float value);
  static void MusicSlider(float value);

  // The player's saved volumes, heard again.
  static void RestoreVolume();
  // True from a Pause until its Resume or Unpause.
  static bool paused();
};

}  // namespace game
