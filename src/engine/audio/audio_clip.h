#pragma once

#include <string>

namespace engine {

// A sound known by name; the front end maps names to sound data, the engine
// only needs to know how long it lasts.
struct AudioClip {
  std::string name;
  float length = 1.0f;  // seconds
};

}  // namespace engine
