#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"

namespace vehicle {
class VehicleButtons;
}

namespace game {

// When the on-screen driving buttons show: AUTO while the pointer or a
// finger is what drives, or always, or never.
enum class TouchButtonsMode { Auto, On, Off };

// Saved as "ComfortTouchButtons" 0, 1, 2; anything else reads as AUTO, logged.
TouchButtonsMode SavedTouchButtonsMode();
void SaveTouchButtonsMode(TouchButtonsMode mode);
std::string_view TouchButtonsModeName(TouchButtonsMode mode);  // "AUTO", "ON", "OFF"
TouchButtonsMode NextTouchButtonsMode(TouchButtonsMode mode);

// A driving scene's touch buttons, drawn only while they are of use: on a
// desktop the keys or a pad usually drive and the buttons would only cover
// the road. Hiding fades them out rather than switching them off, so they
// stay where the scene put them: a tap still works them (and brings them
// back), automation still presses them and the mode's own SetActive calls
// still show and hide them. It lives on an object of its own, so it keeps
// watching while the mode switches the HUD and its button groups off.
class TouchButtons : public engine::Component {
  TR_COMPONENT(TouchButtons, engine::Component)
 public:
  static constexpr char kObjectName[] = "TouchButtons";
  // The scene's one (the scene of `inScene`), made when there is none.
  static TouchButtons& For(engine::GameObject& inScene);
  void Add(engine::GameObject& button);
  // Every button the vehicle buttons read (gas, brake, steering, handbrake, nitro).
  void AddVehicleButtons(const vehicle::VehicleButtons& buttons);
  bool shown() const { return shown_; }
  // Reads the saved mode again (the scene reads it as it starts).
  void ApplySavedMode();

  void Start() override;
  void LateUpdate() override;

 private:
  bool WantShown() const;
  void Show(bool on);

  std::vector<engine::Ref<engine::CanvasGroup>> groups_;
  TouchButtonsMode mode_ = TouchButtonsMode::Auto;
  bool shown_ = true;
};

}  // namespace game
