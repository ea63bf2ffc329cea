/*
 * Records event names in memory and, when a log file is set, appends each as a JSON line. The
 * memory record holds the name as given, while the file gets it with underscores, escaped and
 * stamped with the time since startup.
 */
#include "game/shell/event_delivery.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/time.h"

namespace game {

namespace {
std::string Escaped(std::string_view text) {
  std::string out;
  for (char ch : text) {
    // Where char is signed, bytes from 0x80 up would be negative and be escaped as control
    // characters; unsigned, they pass through unchanged.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      out += fmt::format("\\u{:04x}", c);
    } else {
      out += ch;
    }
  }
  return out;
}
}  // namespace

std::string EventDelivery::DeliveredName(std::string_view eventName) {
  std::string name(eventName);
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

std::string EventDelivery::JsonLine(double time, std::string_view eventName) {
  // Doubled braces print as single ones; time 1.5 and name "level start" give
  // {"time":1.500,"name":"level_start"}.
  return fmt::format("{{\"time\":{:.3f},\"name\":\"{}\"}}", time,
                     Escaped(DeliveredName(eventName)));
}

void EventDelivery::Deliver(std::string_view eventName) {
  // Only recent names are kept, so a long session's record stays bounded.
  if (reported_.size() >= kKeptNames)
    reported_.erase(reported_.begin(), reported_.begin() + kKeptNames / 2);
  // Stored before the file is opened, so a name stays in the record even when writing it fails.
  reported_.emplace_back(eventName);
  if (logFile.empty()) return;
  std::ofstream out(logFile, std::ios::app);
  if (!out) throw std::runtime_error("cannot open the event log " + logFile.string());
  out << JsonLine(engine::Time::realtimeSinceStartup(), eventName) << '\n';
  if (!out) throw std::runtime_error("cannot write the event log " + logFile.string());
}

}  // namespace game
