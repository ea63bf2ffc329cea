/*
 * Carries the bindings, pad settings and driving assists between the preferences and the shared
 * InputActions and DrivingAssists objects. Install creates the keeper once and loads it; from then
 * on each frame compares the revision numbers of both objects with the last ones synchronised and
 * saves when either has moved. A change made to the shared objects is thus stored without an
 * explicit save call. The same frame step turns the reset and camera actions into clicks on tagged
 * buttons.
 */
#include "game/shell/control_bindings.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "kits/vehicle/driving_assists.h"

namespace game {
namespace {

using engine::InputAction;
using engine::InputActions;
using engine::KeyCode;
using engine::PadBinding;
using Slot = InputActions::Slot;

constexpr char kDeadZoneKey[] = "Binding_DeadZone";
constexpr char kSensitivityKey[] = "Binding_Sensitivity";
constexpr char kAutoAccelerateKey[] = "Assist_AutoAccelerate";
constexpr char kEdgeBrakeKey[] = "Assist_EdgeBrake";
constexpr char kSteerRateKey[] = "Assist_SteerRate";
constexpr char kReturnRateKey[] = "Assist_ReturnRate";

InputAction ActionAt(int i) {
  return static_cast<InputAction>(i);
}

// A saved key code, or the default with a log line when it names no key.
KeyCode SavedKey(InputAction a, Slot slot, KeyCode fallback) {
  const std::string key = ControlBindings::KeyName(a, slot);
  if (!engine::PlayerPrefs::HasKey(key)) return fallback;
  const int code = engine::PlayerPrefs::GetInt(key);
  // 0 is accepted beside the valid keys, so a slot saved as empty stays empty instead of getting
  // its default back.
  if (code == 0 || engine::IsValidKey(static_cast<KeyCode>(code)))
    return static_cast<KeyCode>(code);
  engine::Log::Warningf("Controls: saved {} = {} is not a key; using {}", key, code,
                        engine::KeyCodeName(fallback));
  return fallback;
}

PadBinding SavedPad(InputAction a, const PadBinding& fallback) {
  const std::string key = ControlBindings::KeyName(a, Slot::Pad);
  if (!engine::PlayerPrefs::HasKey(key)) return fallback;
  const int code = engine::PlayerPrefs::GetInt(key);
  if (auto pad = PadBinding::FromCode(code)) return *pad;
  engine::Log::Warningf("Controls: saved {} = {} is not a pad input; using {}", key, code,
                        fallback.Name());
  return fallback;
}

// A saved float inside [lo, hi], or the default with a log line.
float SavedFloat(const char* key, float lo, float hi, float fallback) {
  if (!engine::PlayerPrefs::HasKey(key)) return fallback;
  const float v = engine::PlayerPrefs::GetFloat(key);
  // Both bounds are legal values: a saved dead zone of exactly 0 is kept.
  if (std::isfinite(v) && v >= lo && v <= hi) return v;
  engine::Log::Warningf("Controls: saved {} = {} is out of range; using {}", key, v, fallback);
  return fallback;
}

// Clicks only the topmost button with the tag, and only if nothing covers it, so a key does not
// press a button hidden behind an open panel.
void TapTagged(const char* tag) {
  auto& ui = engine::Engine::Current().Get<engine::UiSystem>();
  const engine::Vector2 screen = engine::UiSystem::ScreenSize();
  if (engine::Button* b = ui.TopmostTagged(tag, screen); b && ui.Uncovered(*b, screen)) b->Click();
}

}  // namespace

ControlBindings& ControlBindings::Install(engine::Engine& engine) {
  // Input and the UI first, so their frame starts before the taps read it.
  engine.Get<engine::Input>();
  engine.Get<engine::UiSystem>();
  // A later call returns the same keeper without loading again, so changes made since are not
  // overwritten from the store.
  if (auto* kept = engine.Find<ControlBindings>()) return *kept;
  ControlBindings& keeper = engine.Get<ControlBindings>();
  keeper.Load();
  return keeper;
}

// The main key has no suffix, the other slots do: an action named X gives Binding_X, Binding_X_Alt
// and Binding_X_Pad. Loading and saving share these names, so a changed format would orphan the
// bindings already saved.
std::string ControlBindings::KeyName(InputAction a, Slot slot) {
  const char* suffix = slot == Slot::Key ? "" : slot == Slot::AltKey ? "_Alt" : "_Pad";
  return fmt::format("Binding_{}{}", engine::InputActionName(a), suffix);
}

void ControlBindings::Load() {
  LoadBindings();
  LoadSettings();
  // Taken after loading, since the binding and setting calls may move the revisions themselves.
  // The loaded state then counts as saved, and the first frame does not write it straight back.
  savedActions_ = InputActions::Current().revision();
  savedAssists_ = vehicle::DrivingAssists::Current().revision();
}

void ControlBindings::LoadBindings() {
  InputActions& actions = InputActions::Current();
  // Cleared first, so a saved swap of two keys does not meet the old owner.
  for (int i = 0; i < engine::kInputActionCount; ++i) {
    actions.BindKey(ActionAt(i), Slot::Key, KeyCode::None);
    actions.BindKey(ActionAt(i), Slot::AltKey, KeyCode::None);
    actions.BindPad(ActionAt(i), PadBinding{});
  }
  for (int i = 0; i < engine::kInputActionCount; ++i) {
    const InputAction a = ActionAt(i);
    const engine::ActionBinding& d = InputActions::Default(a);
    for (Slot slot : {Slot::Key, Slot::AltKey}) {
      const KeyCode fallback = slot == Slot::Key ? d.key : d.altKey;
      const KeyCode key = SavedKey(a, slot, fallback);
      // A returned value is the reason for a refusal; the slot then keeps the None of the clearing
      // pass, not its default.
      if (auto refused = actions.BindKey(a, slot, key)) {
        engine::Log::Warningf("Controls: saved {} refused ({}); left unbound", KeyName(a, slot),
                              *refused);
      }
    }
    if (auto refused = actions.BindPad(a, SavedPad(a, d.pad)))
      engine::Log::Warningf("Controls: saved {} refused ({}); left unbound", KeyName(a, Slot::Pad),
                            *refused);
  }
}

void ControlBindings::LoadSettings() {
  InputActions& actions = InputActions::Current();
  actions.SetDeadZone(SavedFloat(kDeadZoneKey, 0, InputActions::kMaxDeadZone, 0.15f));
  actions.SetSensitivity(SavedFloat(kSensitivityKey, InputActions::kMinSensitivity,
                                    InputActions::kMaxSensitivity, 1.0f));
  using vehicle::DrivingAssists;
  DrivingAssists& assists = DrivingAssists::Current();
  // Anything but 1 reads as off, without the log line that an unusable float gets.
  assists.SetAutoAccelerate(engine::PlayerPrefs::GetInt(kAutoAccelerateKey, 0) == 1);
  assists.SetEdgeBrake(engine::PlayerPrefs::GetInt(kEdgeBrakeKey, 0) == 1);
  // With nothing saved, both rates stand at kInstantSteer, the top of their accepted range.
  assists.SetSteerRate(SavedFloat(kSteerRateKey, DrivingAssists::kMinSteerRate,
                                  DrivingAssists::kInstantSteer, DrivingAssists::kInstantSteer));
  assists.SetReturnRate(SavedFloat(kReturnRateKey, DrivingAssists::kMinSteerRate,
                                   DrivingAssists::kInstantSteer, DrivingAssists::kInstantSteer));
}

void ControlBindings::SaveIfChanged() {
  const uint64_t actions = InputActions::Current().revision();
  const uint64_t assists = vehicle::DrivingAssists::Current().revision();
  // Only equality counts, not how far a revision moved: ten changes between two frames cost one
  // save.
  if (actions == savedActions_ && assists == savedAssists_) return;
  Save();
  savedActions_ = actions;
  savedAssists_ = assists;
}

// Writes the whole set, not just what changed. Bindings still at their defaults are stored too, so
// from the first save on a default changed in code no longer reaches that player.
void ControlBindings::Save() {
  const InputActions& actions = InputActions::Current();
  for (int i = 0; i < engine::kInputActionCount; ++i) {
    const engine::ActionBinding& b = actions.Binding(ActionAt(i));
    engine::PlayerPrefs::SetInt(KeyName(ActionAt(i), Slot::Key), static_cast<int>(b.key));
    engine::PlayerPrefs::SetInt(KeyName(ActionAt(i), Slot::AltKey), static_cast<int>(b.altKey));
    engine::PlayerPrefs::SetInt(KeyName(ActionAt(i), Slot::Pad), b.pad.Code());
  }
  engine::PlayerPrefs::SetFloat(kDeadZoneKey, actions.deadZone());
  engine::PlayerPrefs::SetFloat(kSensitivityKey, actions.sensitivity());
  const vehicle::DrivingAssists& assists = vehicle::DrivingAssists::Current();
  engine::PlayerPrefs::SetInt(kAutoAccelerateKey, assists.autoAccelerate() ? 1 : 0);
  engine::PlayerPrefs::SetInt(kEdgeBrakeKey, assists.edgeBrake() ? 1 : 0);
  engine::PlayerPrefs::SetFloat(kSteerRateKey, assists.steerRate());
  engine::PlayerPrefs::SetFloat(kReturnRateKey, assists.returnRate());
}

// Saving comes first, so changes made since the last call are stored before the handlers of a
// tapped button run.
void ControlBindings::OnBeginFrame() {
  SaveIfChanged();
  if (InputActions::Down(InputAction::Reset)) TapTagged(kResetKeyTag);
  if (InputActions::Down(InputAction::Camera)) TapTagged(kCameraKeyTag);
}

}  // namespace game
