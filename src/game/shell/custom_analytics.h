#pragma once

#include <string_view>

namespace game {

// The one place where analytics events leave the game logic. Nothing in the
// game depends on what it does: it returns nothing and no error escapes it.
class CustomAnalytics {
 public:
  static void eventMessage(std::string_view eventName);
};

}  // namespace game
