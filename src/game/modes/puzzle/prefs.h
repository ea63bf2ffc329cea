#pragma once

#include <functional>

namespace game {

// The puzzle's small settings: hints owned and sounds on or off.
class Prefs {
 public:
  static constexpr int kStartingHints = 2;

  static int hintCount();
  // Writes "Hints", then tells the hint-count listener.
  static void SetHintCount(int count);
  static bool soundEnabled();
  static void SetSoundEnabled(bool on);

  // The hint button's label follows the count through this.
  static std::function<void()> hintCountChanged;
};

}  // namespace game
