#pragma once

#include <string_view>

namespace engine {

// The game's access to saved progress: the running engine's Store.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int def = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float def = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static bool HasKey(std::string_view key);
};

}  // namespace engine
