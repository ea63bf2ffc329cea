/*
 * Shows and edits the control bindings, pad settings and driving assists, which live in the shared
 * InputActions and DrivingAssists objects. Listen arms one slot and takes the keys away from the
 * UI; Capture then polls each frame until an input, the back key or the time limit ends the wait,
 * and StopListening hands the keys back. While nothing is awaited, Update calls Refresh, which
 * rewrites texts and sliders only when a revision number differs from the one last shown.
 */
#include "game/shell/controls_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "kits/vehicle/driving_assists.h"

namespace game {
namespace {

using engine::InputAction;
using engine::InputActions;
using engine::KeyCode;
using Slot = InputActions::Slot;
using vehicle::DrivingAssists;

constexpr engine::Color kSaid{0.75f, 0.78f, 0.85f, 1};
constexpr engine::Color kRefused{1, 0.42f, 0.36f, 1};
constexpr engine::Color kWaiting{1, 0.72f, 0.05f, 1};

// Slots are numbered three to an action: index 7 is action 7 / 3 = 2 and slot value 7 % 3 = 1. The
// entries of bindingTexts have to follow the same order.
bool ValidSlot(int index) {
  return index >= 0 && index < engine::kInputActionCount * 3;
}
InputAction ActionOf(int index) {
  return static_cast<InputAction>(index / 3);
}
Slot SlotOf(int index) {
  return static_cast<Slot>(index % 3);
}

std::string BindingName(InputAction a, Slot slot) {
  const engine::ActionBinding& b = InputActions::Current().Binding(a);
  if (slot == Slot::Pad) return b.pad.Label();
  const KeyCode key = slot == Slot::Key ? b.key : b.altKey;
  return engine::KeyCodeLabel(key);
}

// Set without notifying, because otherwise the slider would report the shown value back as if the
// player had dragged it.
void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
  if (slider) slider->SetValueWithoutNotify(value);
}

}  // namespace

TR_DEFINE_COMPONENT(ControlsPanel) {
  ops.Add("Open", &ControlsPanel::Open);
  ops.Add("Listen", &ControlsPanel::Listen);
  ops.Add("ResetDefaults", &ControlsPanel::ResetDefaults);
  ops.Add("Back", &ControlsPanel::Back);
  ops.Add("ToggleAutoAccelerate", &ControlsPanel::ToggleAutoAccelerate);
  ops.Add("ToggleEdgeBrake", &ControlsPanel::ToggleEdgeBrake);
  ops.Add("SetDeadZone", &ControlsPanel::SetDeadZone);
  ops.Add("SetSensitivity", &ControlsPanel::SetSensitivity);
  ops.Add("SetSteerSpeed", &ControlsPanel::SetSteerSpeed);
  ops.Add("SetReturnSpeed", &ControlsPanel::SetReturnSpeed);
}

void ControlsPanel::OnEnable() {
  Say("Pick a binding, then press its new key or pad input", false);
  // Stands for "nothing shown yet": it matches no revision in practice, so the Refresh below
  // redraws both halves even if nothing changed while the panel was closed.
  shownActions_ = shownAssists_ = ~uint64_t{0};
  Refresh();
}

void ControlsPanel::OnDisable() {
  StopListening();
}

void ControlsPanel::OnDestroy() {
  // A scene unloaded mid-rebinding must not leave the menus deaf to the keys.
  StopListening();
}

void ControlsPanel::Update() {
  // While a press is awaited nothing else runs, so Esc cancels the capture and does not also close
  // the panel.
  if (listening_) {
    Capture();
    return;
  }
  Refresh();
  // Covered by nothing of its own, so Esc or the pad's B backs out as the
  // back button would.
  if (engine::UiSystem::BackPressed()) {
    // Consumed before closing, so a panel beneath does not take the same press as its own.
    engine::UiSystem::ConsumeBack();
    Back();
  }
}

void ControlsPanel::Open() {
  // Over whatever panel opened it.
  gameObject().SetAsLastSibling();
  gameObject().SetActive(true);
  engine::RunBindings(onOpen, {}, "ControlsPanel");
}

void ControlsPanel::Listen(int slotIndex) {
  if (!ValidSlot(slotIndex)) {
    engine::Log::Errorf("ControlsPanel: no binding slot {}", slotIndex);
    return;
  }
  listening_ = slotIndex;
  // The press that chose the slot (Enter, the pad's A) is not its new binding.
  listenFrame_ = static_cast<int>(engine::Time::frameCount());
  // Real time, so the limit also runs out while the game is paused.
  listenUntil_ = engine::Time::unscaledTime() + kListenSeconds;
  if (auto* ui = engine::UiSystem::Current("ControlsPanel")) ui->keysCaptured = true;
  const InputAction a = ActionOf(slotIndex);
  const bool pad = SlotOf(slotIndex) == Slot::Pad;
  Say(fmt::format("Press the new {} for {} (Esc cancels)", pad ? "pad input" : "key",
                  engine::InputActionLabel(a)),
      false);
  if (message) message->color = kWaiting;
  const size_t at = static_cast<size_t>(slotIndex);
  if (at < bindingTexts.size() && bindingTexts[at]) bindingTexts[at]->SetText("...");
}

void ControlsPanel::Capture() {
  // Armed in frame 100, the first look at the input is in frame 101.
  if (static_cast<int>(engine::Time::frameCount()) <= listenFrame_) return;
  const int index = *listening_;
  const InputAction a = ActionOf(index);
  const Slot slot = SlotOf(index);
  const std::string label = engine::InputActionLabel(a);
  const std::optional<KeyCode> key = InputActions::PressedKey();
  // Tested before the kind of slot, so Esc cancels a pad capture too and is never bound from here.
  if (key == engine::kBackKey) {
    StopListening();
    Say(fmt::format("{} unchanged", label), false);
    return;
  }
  std::optional<std::string> refused;
  if (slot == Slot::Pad) {
    const std::optional<engine::PadBinding> pad = InputActions::PressedPad();
    if (!pad) {
      // A keyboard press does not end a pad capture: it brings up this hint, and the wait goes on
      // until the time limit.
      if (key) Say("That slot takes a pad input; press one on the pad (Esc cancels)", true);
      if (engine::Time::unscaledTime() >= listenUntil_) {
        StopListening();
        Say(fmt::format("No pad input came; {} unchanged", label), false);
      }
      return;
    }
    refused = InputActions::Current().BindPad(a, *pad);
    if (!refused) Say(fmt::format("{} is now {}", label, pad->Label()), false);
  } else {
    if (!key) {
      if (engine::Time::unscaledTime() >= listenUntil_) {
        StopListening();
        Say(fmt::format("No key came; {} unchanged", label), false);
      }
      return;
    }
    refused = InputActions::Current().BindKey(a, slot, *key);
    if (!refused) Say(fmt::format("{} is now {}", label, engine::KeyCodeLabel(*key)), false);
  }
  StopListening();
  if (refused) {
    engine::Log::Infof("Controls: {} refused: {}", label, *refused);
    Say(*refused, true);
  }
}

void ControlsPanel::StopListening() {
  // OnDisable, OnDestroy and ResetDefaults call this without asking whether a capture is running.
  if (!listening_) return;
  listening_.reset();
  // Quietly: on the way out the UI may be gone already.
  if (engine::Engine::HasCurrent())
    if (auto* ui = engine::Engine::Current().Find<engine::UiSystem>()) ui->keysCaptured = false;
  // A cancelled or refused capture may leave the revision as it was, so this forces Refresh to
  // write the slot's binding over the "..." that Listen put there.
  shownActions_ = ~uint64_t{0};
  Refresh();
}

void ControlsPanel::ResetDefaults() {
  StopListening();
  InputActions::Current().ResetToDefaults();
  DrivingAssists::Current().ResetToDefaults();
  Say("Every control is back to its default", false);
  Refresh();
}

// During a capture the first call only cancels it; the panel stays open and onClose does not run
// until the next one.
void ControlsPanel::Back() {
  if (listening_) {
    const std::string label = engine::InputActionLabel(ActionOf(*listening_));
    StopListening();
    Say(fmt::format("{} unchanged", label), false);
    return;
  }
  gameObject().SetActive(false);
  engine::RunBindings(onClose, {}, "ControlsPanel");
}

void ControlsPanel::ToggleAutoAccelerate() {
  DrivingAssists& assists = DrivingAssists::Current();
  assists.SetAutoAccelerate(!assists.autoAccelerate());
  Refresh();
}

void ControlsPanel::ToggleEdgeBrake() {
  DrivingAssists& assists = DrivingAssists::Current();
  assists.SetEdgeBrake(!assists.edgeBrake());
  Refresh();
}

// The slider setters do no Refresh of their own: the next Update that is not capturing sees a
// moved revision and shows the value in force.
void ControlsPanel::SetDeadZone(float t) {
  InputActions::Current().SetDeadZone(t);
}
void ControlsPanel::SetSensitivity(float t) {
  InputActions::Current().SetSensitivity(t);
}
void ControlsPanel::SetSteerSpeed(float t) {
  DrivingAssists::Current().SetSteerRate(t);
}
void ControlsPanel::SetReturnSpeed(float t) {
  DrivingAssists::Current().SetReturnRate(t);
}

std::string ControlsPanel::messageText() const {
  return message ? message->text : std::string();
}

void ControlsPanel::Say(const std::string& text, bool refused) {
  if (!message) return;
  message->SetText(text);
  message->color = refused ? kRefused : kSaid;
}

void ControlsPanel::Refresh() {
  const InputActions& actions = InputActions::Current();
  const DrivingAssists& assists = DrivingAssists::Current();
  // Bindings, dead zone and sensitivity share one revision and the assists have another, so a
  // frame in which neither moved touches no text or slider.
  if (actions.revision() != shownActions_) {
    shownActions_ = actions.revision();
    for (int i = 0; i < engine::kInputActionCount * 3; ++i) {
      const size_t at = static_cast<size_t>(i);
      if (at < bindingTexts.size() && bindingTexts[at])
        bindingTexts[at]->SetText(BindingName(ActionOf(i), SlotOf(i)));
    }
    SetSlider(deadZone, actions.deadZone());
    SetSlider(sensitivity, actions.sensitivity());
  }
  if (assists.revision() != shownAssists_) {
    shownAssists_ = assists.revision();
    if (autoAccelerateText) autoAccelerateText->SetText(assists.autoAccelerate() ? "ON" : "OFF");
    if (edgeBrakeText) edgeBrakeText->SetText(assists.edgeBrake() ? "ON" : "OFF");
    SetSlider(steerSpeed, assists.steerRate());
    SetSlider(returnSpeed, assists.returnRate());
  }
}

}  // namespace game
