/*
 * Passes activity indicator calls to the running engine's Device; with no engine running,
 * Device::Current logs the caller's name and nothing else happens.
 */
#include "engine/device/handheld.h"

namespace engine {

void Handheld::SetActivityIndicatorStyle(ActivityIndicatorStyle style) {
  if (Device* d = Device::Current("Handheld.SetActivityIndicatorStyle"))
    d->SetActivityIndicatorStyle(style);
}

void Handheld::StartActivityIndicator() {
  if (Device* d = Device::Current("Handheld.StartActivityIndicator")) d->StartActivityIndicator();
}

void Handheld::StopActivityIndicator() {
  if (Device* d = Device::Current("Handheld.StopActivityIndicator")) d->StopActivityIndicator();
}

}  // namespace engine
