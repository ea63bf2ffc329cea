/*
 * Forwards network and link requests to the running engine's Device, answering NotReachable or
 * false when no engine runs.
 */
#include "engine/device/application.h"

namespace engine {

NetworkReachability Application::internetReachability() {
  const Device* d = Device::Current("Application.internetReachability");
  return d ? d->Reachability() : NetworkReachability::NotReachable;
}

bool Application::OpenURL(std::string_view url) {
  Device* d = Device::Current("Application.OpenURL");
  return d && d->OpenURL(url);
}

}  // namespace engine
