#pragma once

#include <cstdint>
#include <string>

#include "engine/core/subsystem.h"
#include "engine/input/input_actions.h"

namespace engine {
class Engine;
}

namespace game {

// Buttons a bound action taps, as the pause binding taps the "PauseKey" ones.
inline constexpr char kResetKeyTag[] = "ResetKey";
inline constexpr char kCameraKeyTag[] = "CameraKey";

// The player's controls settings in the store: the key and pad bindings, the
// pad's dead zone and sensitivity and the driving assists. Loaded when the
// game starts, saved whenever they change; a saved value that makes no sense
// falls back to the default with a log line. The reset and camera bindings
// tap the scene's buttons tagged for them.
class ControlBindings : public engine::Subsystem {
 public:
  // The running engine's keeper, created and loaded from the store on first use.
  static ControlBindings& Install(engine::Engine& engine);

  static std::string KeyName(engine::InputAction a, engine::InputActions::Slot slot);

  void Load();
  void SaveIfChanged();
  void OnBeginFrame() override;

 private:
  void LoadBindings();
  void LoadSettings();
  void Save();

  uint64_t savedActions_ = 0;
  uint64_t savedAssists_ = 0;
};

}  // namespace game
