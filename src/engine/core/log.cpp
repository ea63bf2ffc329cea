/*
 * Stores log lines in one process-wide list, in the order written, and echoes those at or above a
 * chosen level to standard error. Write adds every line; the searches scan the same list from its
 * oldest entry.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

// Keeps memory bounded in long sessions; tests and qa dumps look at recent lines.
constexpr size_t kMaxLines = 20000;

struct LogState {
  std::vector<LogLine> lines;
  LogLevel echoLevel = LogLevel::Warning;
  bool echo = true;
};

// Built on first call, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // At 20000 lines the oldest 10000 go in one block, so the costly shift is rare; Contains can no
  // longer find those messages.
  if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
  s.lines.push_back({level, std::string(text)});
  if (s.echo && level >= s.echoLevel) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
  }
}

const std::vector<LogLine>& Log::Lines() {
  return State().lines;
}

bool Log::Contains(std::string_view exactText) {
  for (const LogLine& l : State().lines)
    if (l.text == exactText) return true;
  return false;
}

bool Log::ContainsPrefix(std::string_view prefix) {
  // A line shorter than the prefix yields a shorter piece and fails to match.
  for (const LogLine& l : State().lines)
    if (std::string_view(l.text).substr(0, prefix.size()) == prefix) return true;
  return false;
}

void Log::Clear() {
  State().lines.clear();
}
void Log::SetEchoLevel(LogLevel level) {
  State().echoLevel = level;
}
void Log::SetEcho(bool on) {
  State().echo = on;
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace engine
