#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_actions.h"
#include "engine/ui/op_binding.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// The controls panel: rebinds each driving action's key, second key and pad
// input, shows why a binding was refused, resets to the defaults and sets the
// pad's dead zone and sensitivity and the driving assists. Changes apply at
// once; ControlBindings saves them. The panel sits on its own root object,
// which Back hides.
class ControlsPanel : public engine::Component {
  TR_COMPONENT(ControlsPanel, engine::Component)
 public:
  // Seconds a rebinding waits for a press before it gives up.
  static constexpr float kListenSeconds = 6;

  // One label per action and slot, at Slot(action, slot).
  std::vector<engine::Ref<engine::Text>> bindingTexts;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Slider> deadZone;
  engine::Ref<engine::Slider> sensitivity;
  engine::Ref<engine::Slider> steerSpeed;
  engine::Ref<engine::Slider> returnSpeed;
  engine::Ref<engine::Text> autoAccelerateText;
  engine::Ref<engine::Text> edgeBrakeText;
  // Run as the panel opens and closes (the menu hides its box banner, which
  // would lie over the panel, while it shows).
  std::vector<engine::OpBinding> onOpen;
  std::vector<engine::OpBinding> onClose;

  static int SlotIndex(engine::InputAction a, engine::InputActions::Slot slot) {
    return static_cast<int>(a) * 3 + static_cast<int>(slot);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void Open();
  // Waits for the next key (or pad input, for a pad slot) for that slot.
  void Listen(int slotIndex);
  void ResetDefaults();
  // Cancels a rebinding that waits, else closes the panel.
  void Back();
  void ToggleAutoAccelerate();
  void ToggleEdgeBrake();
  // From the sliders, in each setting's own units.
  void SetDeadZone(float t);
  void SetSensitivity(float t);
  void SetSteerSpeed(float t);
  void SetReturnSpeed(float t);

  bool listening() const { return listening_.has_value(); }
  std::string messageText() const;

 private:
  void Capture();
  void StopListening();
  void Say(const std::string& text, bool refused);
  void Refresh();

  std::optional<int> listening_;
  int listenFrame_ = 0;
  double listenUntil_ = 0;
  uint64_t shownActions_ = ~uint64_t{0};
  uint64_t shownAssists_ = ~uint64_t{0};
};

}  // namespace game
