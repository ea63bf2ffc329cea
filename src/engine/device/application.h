#pragma once

#include <string_view>

#include "engine/device/device.h"

namespace engine {

// The running app's view of the outside world: the network and the browser.
class Application {
 public:
  static NetworkReachability internetReachability();
  // False, with a logged error, for anything but an http or https link.
  static bool OpenURL(std::string_view url);
};

}  // namespace engine
