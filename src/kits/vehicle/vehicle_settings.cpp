/*
 * Gives access to the engine-wide vehicle settings and guards the choice of behaviour preset.
 */
#include "kits/vehicle/vehicle_settings.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vehicle {

VehicleSettings& VehicleSettings::Current() {
  return engine::Engine::Current().Get<VehicleSettings>();
}

void VehicleSettings::SetBehavior(int index) {
  if (index < 0 || index >= static_cast<int>(behaviorTypes.size())) {
    engine::Log::Errorf("VehicleSettings: no behaviour preset {} (0..{})", index,
                        static_cast<int>(behaviorTypes.size()) - 1);
    return;
  }
  selectedBehavior_ = index;
}

// Checks the index again because behaviorTypes is public and may have shrunk since the selection;
// an empty list gives a default preset that lives for the whole program.
const BehaviorPreset& VehicleSettings::selectedBehavior() const {
  static const BehaviorPreset plain;
  if (selectedBehavior_ < 0 || selectedBehavior_ >= static_cast<int>(behaviorTypes.size()))
    return plain;
  return behaviorTypes[static_cast<size_t>(selectedBehavior_)];
}

}  // namespace vehicle
