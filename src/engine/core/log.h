#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The one log sink. Lines keep the exact text the game passes, so tests and the
// automation driver can look for quoted messages verbatim.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <typename... A>
  static void Infof(fmt::format_string<A...> f, A&&... a) {
    Info(fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A>
  static void Warningf(fmt::format_string<A...> f, A&&... a) {
    Warning(fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A>
  static void Errorf(fmt::format_string<A...> f, A&&... a) {
    Error(fmt::format(f, std::forward<A>(a)...));
  }

  static void Write(LogLevel level, std::string_view text);

  static const std::vector<LogLine>& Lines();
  static bool Contains(std::string_view exactText);
  static bool ContainsPrefix(std::string_view prefix);
  static void Clear();

  // Lines at or above this level are echoed to standard error.
  static void SetEchoLevel(LogLevel level);
  static void SetEcho(bool on);

  static const char* LevelName(LogLevel level);
};

}  // namespace engine
