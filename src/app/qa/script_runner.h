#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/harness/game_host.h"

namespace qa {

class ScriptRunner;

// One command line, split into words (a trailing comment removed).
struct CommandLine {
  const std::string& text;
  const std::vector<std::string>& words;
};

// A command of `turboramp qa` scripts: its name, its usage line and how it runs.
struct CommandSpec {
  std::string name;
  std::string usage;  // "wait SECONDS"
  // Words after the name; maxArgs -1 for any number.
  int minArgs = 0;
  int maxArgs = 0;
  // False with the runner's error set when the command fails.
  std::function<bool(ScriptRunner& runner, const CommandLine& line)> run;
};

// Every script command, in the order the help lists them.
const std::vector<CommandSpec>& ScriptCommands();

// Runs `turboramp qa` script lines against a host, one command a line.
class ScriptRunner {
 public:
  // A wait or a frame count beyond a day of game time is refused.
  static constexpr float kLongestWaitSeconds = 24 * 60 * 60;
  static constexpr int kMostFrames = static_cast<int>(kLongestWaitSeconds) * 60;

  ScriptRunner(app::GameHost& host, std::ostream& out, bool verbose)
      : host_(host), out_(out), verbose_(verbose) {}

  // 0 when the script ran to its end or `quit`; 2 with `error()` set when a
  // command, scene, type, operation or object is unknown or malformed.
  int Run(std::istream& script, const std::string& scriptName);
  const std::string& error() const { return error_; }

  // One command line; false with error() set when it fails.
  bool Execute(const std::string& line);
  bool quitRequested() const { return quit_; }

  // For the commands.
  app::GameHost& host() { return host_; }
  std::ostream& out() { return out_; }
  bool Fail(std::string message);
  bool Result(const app::HostResult& result);
  void RequestQuit() { quit_ = true; }
  // Scenes seen loaded after each command so far, each once, in order.
  const std::vector<std::string>& scenesReached() const { return scenesReached_; }

 private:
  void EchoNewLogLines();
  void NoteScenes();

  app::GameHost& host_;
  std::ostream& out_;
  bool verbose_;
  bool quit_ = false;
  size_t echoedLogLines_ = 0;
  std::string error_;
  std::vector<std::string> scenesReached_;
};

// Words of a line, with a trailing comment removed.
std::vector<std::string> SplitCommand(const std::string& line);

}  // namespace qa
