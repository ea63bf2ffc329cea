/*
 * Reads memory size, model and operating system from the running engine's Device, or from a
 * default DeviceProfile when no engine runs.
 */
#include "engine/device/system_info.h"

#include "engine/device/device.h"

namespace engine {

int SystemInfo::systemMemorySize() {
  const Device* d = Device::Current("SystemInfo.systemMemorySize");
  return d ? d->SystemMemorySize() : DeviceProfile{}.systemMemoryMB;
}

// Returns a copy, since the fallback text belongs to a temporary profile.
std::string SystemInfo::deviceModel() {
  const Device* d = Device::Current("SystemInfo.deviceModel");
  return d ? d->DeviceModel() : DeviceProfile{}.model;
}

std::string SystemInfo::operatingSystem() {
  const Device* d = Device::Current("SystemInfo.operatingSystem");
  return d ? d->OperatingSystem() : DeviceProfile{}.os;
}

}  // namespace engine
