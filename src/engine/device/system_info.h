#pragma once

#include <string>

namespace engine {

// Read-only facts about the running device, as game code asks for them.
class SystemInfo {
 public:
  static int systemMemorySize();
  static std::string deviceModel();
  static std::string operatingSystem();
};

}  // namespace engine
