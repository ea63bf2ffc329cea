#pragma once

#include "engine/device/device.h"

namespace engine {

// The system activity indicator of the running device.
class Handheld {
 public:
  static void SetActivityIndicatorStyle(ActivityIndicatorStyle style);
  static void StartActivityIndicator();
  static void StopActivityIndicator();
};

}  // namespace engine
