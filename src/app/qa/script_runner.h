#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/harness/game_host.h"

namespace qa {

// Runs `turboramp qa` script lines against a host, one command a line.
class ScriptRunner {
 public:
  ScriptRunner(app::GameHost& host, std::ostream& out, bool verbose)
      : host_(host), out_(out), verbose_(verbose) {}

  // 0 when the script ran to its end or `quit`; 2 with `error()` set when a
  // command, scene, type, operation or object is unknown or malformed.
  int Run(std::istream& script, const std::string& scriptName);
  const std::string& error() const { return error_; }

  // One command line; false with error() set when it fails.
  bool Execute(const std::string& line);
  bool quitRequested() const { return quit_; }

 private:
  bool Fail(std::string message);
  void EchoNewLogLines();

  app::GameHost& host_;
  std::ostream& out_;
  bool verbose_;
  bool quit_ = false;
  size_t echoedLogLines_ = 0;
  std::string error_;
};

// Words of a line, with a trailing comment removed.
std::vector<std::string> SplitCommand(const std::string& line);

}  // namespace qa
