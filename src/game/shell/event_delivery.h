#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/subsystem.h"

namespace game {

// Where analytics events go once they leave the game logic. No back-end
// receives them: when the player's settings name an event log file, each
// event is appended to it as one JSON line; otherwise events go nowhere. The
// names reported are also kept, in order, for the automation driver.
class EventDelivery : public engine::Subsystem {
 public:
  std::filesystem::path logFile;

  // Throws when the log file cannot be written; the sink's guard catches it.
  void Deliver(std::string_view eventName);

  // The names reported, oldest first; the most recent kKeptNames at most.
  const std::vector<std::string>& reported() const { return reported_; }
  static constexpr size_t kKeptNames = 512;

  // A name as the log file carries it: blanks become underscores.
  static std::string DeliveredName(std::string_view eventName);
  static std::string JsonLine(double time, std::string_view eventName);

 private:
  std::vector<std::string> reported_;
};

}  // namespace game
