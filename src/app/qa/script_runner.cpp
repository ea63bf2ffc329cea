/*
 * Runs a qa script by turning each line into a call on the game host. Run reads the lines, passes
 * over blank and comment ones and hands the others to Execute, which splits the words, looks the
 * command up in a table, checks the number of arguments and calls its function. A command that
 * fails stores its message through Fail and returns false; Run then adds the script's name and
 * line number and stops with status 2. After each command Run also notes the loaded scenes, which
 * the summary command prints later.
 */
#include "app/qa/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "app/qa/qa_extensions.h"
#include "content/autopilot/autopilot_switch.h"

namespace qa {
namespace {

// The whole word must be a number: "12x" and "1.5" stop early and are refused, as are a leading
// "+" and values beyond int.
bool ParseInt(const std::string& text, int& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// strtof accepts "nan" and "inf", and gives infinity for a number too large for a float, so
// commands that need a finite value test for it. The empty check is needed because strtof would
// stop at once, at the end of an empty text, and look like a success.
bool ParseFloat(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// The cast is needed because std::isspace is undefined for negative values, which a plain char can
// hold for bytes above 127.
bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Everything after the first `words` words of a line, trimmed.
std::string Rest(const std::string& line, size_t words) {
  // Each pass skips the spaces before a word and then the word. With two words, "call A.B  x  y "
  // gives "x  y": the spacing inside is kept. If the line has fewer words the result is empty.
  size_t i = 0;
  for (size_t w = 0; w < words; ++w) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
  }
  while (i < line.size() && IsSpace(line[i])) ++i;
  size_t end = line.size();
  while (end > i && IsSpace(line[end - 1])) --end;
  return line.substr(i, end - i);
}

std::string Trimmed(const std::string& text) {
  return Rest(text, 0);
}

// A "#" opens a comment only at the start of the line or after a space, so "press Card#2" keeps
// its name while "wait 1 # settle" becomes "wait 1 ".
std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
  return line;
}

// Execute has checked the argument count against the table, so words[1] exists here; the other
// commands index their words on the same ground.
bool Wait(ScriptRunner& r, const CommandLine& l) {
  float seconds = 0;
  const std::string& arg = l.words[1];
  // NaN is not less than 0 and would get past the sign test, hence isfinite.
  if (!ParseFloat(arg, seconds) || !std::isfinite(seconds) || seconds < 0)
    return r.Fail(fmt::format("wait: '{}' is not a number of seconds", arg));
  // The limit itself is allowed: 86400 seconds passes.
  if (seconds > ScriptRunner::kLongestWaitSeconds)
    return r.Fail(fmt::format("wait: {} s is longer than a day ({} s)", arg,
                              ScriptRunner::kLongestWaitSeconds));
  r.host().Wait(seconds);
  return true;
}

bool Frames(ScriptRunner& r, const CommandLine& l) {
  int frames = 0;
  const std::string& arg = l.words[1];
  if (!ParseInt(arg, frames) || frames < 0)
    return r.Fail(fmt::format("frames: '{}' is not a number of frames", arg));
  // The same day counted at 60 frames a second: 86400 * 60 = 5184000 frames, that number included.
  if (frames > ScriptRunner::kMostFrames)
    return r.Fail(fmt::format("frames: {} frames are longer than a day ({} frames)", arg,
                              ScriptRunner::kMostFrames));
  r.host().Frames(frames);
  return true;
}

bool Tap(ScriptRunner& r, const CommandLine& l) {
  float x = 0, y = 0;
  const std::vector<std::string>& w = l.words;
  if (!ParseFloat(w[1], x) || !ParseFloat(w[2], y) || !std::isfinite(x) || !std::isfinite(y))
    return r.Fail(fmt::format("tap: '{} {}' is not a point in pixels", w[1], w[2]));
  return r.Result(r.host().Tap(x, y));
}

bool Slider(ScriptRunner& r, const CommandLine& l) {
  float value = 0;
  if (!ParseFloat(l.words[2], value))
    return r.Fail(fmt::format("slider: '{}' is not a number", l.words[2]));
  return r.Result(r.host().SetSlider(l.words[1], value));
}

// The type word decides how the value is parsed and which setter is called, so "set int KEY 1.5"
// fails while "set float KEY 1.5" works.
bool Set(ScriptRunner& r, const CommandLine& l) {
  const std::vector<std::string>& w = l.words;
  if (w[1] == "int") {
    int v = 0;
    if (!ParseInt(w[3], v)) return r.Fail(fmt::format("set int: '{}' is not an integer", w[3]));
    r.host().SetInt(w[2], v);
    return true;
  }
  if (w[1] == "float") {
    float v = 0;
    if (!ParseFloat(w[3], v)) return r.Fail(fmt::format("set float: '{}' is not a number", w[3]));
    r.host().SetFloat(w[2], v);
    return true;
  }
  return r.Fail(fmt::format("set: unknown type '{}' (int or float)", w[1]));
}

bool Dump(ScriptRunner& r, const CommandLine& l) {
  // The words after the command are the object names; with none, the list is empty. The flush
  // hands the line over before the next command runs.
  r.out() << r.host().DumpJson(std::vector<std::string>(l.words.begin() + 1, l.words.end()))
          << '\n';
  r.out().flush();
  return true;
}

// Scenes are noted after a command finishes, so the list covers the commands before this one. A
// scene that came and went within a single wait is not in it.
bool Summary(ScriptRunner& r, const CommandLine&) {
  std::string scenes;
  for (const std::string& name : r.scenesReached()) scenes += (scenes.empty() ? "" : ", ") + name;
  r.out() << "Scenes reached: " << (scenes.empty() ? "none" : scenes) << '\n';
  for (const std::string& line : SummaryLines(r.host().engine())) r.out() << line << '\n';
  r.out().flush();
  return true;
}

// What the player drives in the loaded mode, driven by the autopilot or handed back.
bool Autopilot(ScriptRunner& r, const CommandLine& l) {
  const std::string& state = l.words[1];
  if (state != "on" && state != "off") return r.Fail("autopilot: on or off, not '" + state + "'");
  if (!content::SetAutopilot(state == "on")) return r.Fail("autopilot: no car in play");
  return true;
}

// A command of no arguments that cannot fail.
CommandSpec Plain(const std::string& name, void (app::GameHost::*action)()) {
  // The name doubles as the usage line, and the limits of 0 and 0 make Execute refuse extra words.
  return {name, name, 0, 0, [action](ScriptRunner& r, const CommandLine&) {
            (r.host().*action)();
            return true;
          }};
}

// The order here is the order of the help. Each minimum count must cover every word its function
// indexes, since that is the check the functions rely on.
std::vector<CommandSpec> MakeCommands() {
  std::vector<CommandSpec> c;
  c.push_back(Plain("boot", &app::GameHost::Boot));
  c.push_back({"start", "start SCENE", 1, 1, [](ScriptRunner& r, const CommandLine& l) {
                 return r.Result(r.host().Start(l.words[1]));
               }});
  c.push_back({"wait", "wait SECONDS", 1, 1, Wait});
  c.push_back({"frames", "frames N", 1, 1, Frames});
  c.push_back(
      {"call", "call Type.Operation [ARG]", 1, -1, [](ScriptRunner& r, const CommandLine& l) {
         // The argument is cut from the line's text, not joined from the words, so spaces inside
         // it survive. With no argument the host gets a default Arg.
         const std::string arg = Rest(l.text, 2);
         return r.Result(r.host().Call(l.words[1], arg.empty() ? engine::Arg() : engine::Arg(arg)));
       }});
  c.push_back({"press", "press NAME", 1, 1, [](ScriptRunner& r, const CommandLine& l) {
                 return r.Result(r.host().Press(l.words[1]));
               }});
  c.push_back({"tap", "tap X Y", 2, 2, Tap});
  c.push_back({"slider", "slider NAME VALUE", 2, 2, Slider});
  c.push_back({"set", "set int|float KEY VALUE", 3, 3, Set});
  c.push_back(Plain("pause", &app::GameHost::Pause));
  c.push_back(Plain("resume", &app::GameHost::Resume));
  c.push_back(Plain("focus", &app::GameHost::Focus));
  c.push_back(Plain("blur", &app::GameHost::Blur));
  c.push_back(Plain("back", &app::GameHost::Back));
  c.push_back({"quit", "quit", 0, 0, [](ScriptRunner& r, const CommandLine&) {
                 r.RequestQuit();
                 return true;
               }});
  c.push_back({"autopilot", "autopilot on|off", 1, 1, Autopilot});
  c.push_back({"dump", "dump [NAME ...]", 0, -1, Dump});
  c.push_back({"summary", "summary", 0, 0, Summary});
  return c;
}

}  // namespace

// Built on the first call and shared from then on, so references to its entries stay valid.
const std::vector<CommandSpec>& ScriptCommands() {
  static const std::vector<CommandSpec> commands = MakeCommands();
  return commands;
}

std::vector<std::string> SplitCommand(const std::string& line) {
  std::vector<std::string> words;
  const std::string text = StripComment(line);
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    size_t j = i;
    while (j < text.size() && !IsSpace(text[j])) ++j;
    // Trailing spaces leave i and j equal at the end, and this test keeps an empty word out of the
    // list.
    if (j > i) words.push_back(text.substr(i, j - i));
    i = j;
  }
  return words;
}

// Returns false so that a command can set the error and fail in one return statement.
bool ScriptRunner::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool ScriptRunner::Result(const app::HostResult& result) {
  return result.ok ? true : Fail(result.error);
}

// The count of echoed lines carries over between commands, so each call prints what was added
// since the last. It starts at 0, so lines logged before the script are printed after its first
// command.
void ScriptRunner::EchoNewLogLines() {
  const auto& lines = engine::Log::Lines();
  if (echoedLogLines_ > lines.size()) echoedLogLines_ = 0;  // the log was trimmed
  for (; echoedLogLines_ < lines.size(); ++echoedLogLines_) {
    const engine::LogLine& l = lines[echoedLogLines_];
    out_ << "  log " << engine::Log::LevelName(l.level) << ": " << l.text << '\n';
  }
}

// Adds a scene the first time it is seen, which keeps the list in order of first appearance.
// Loading it again does not move it.
void ScriptRunner::NoteScenes() {
  for (engine::Scene* scene : host_.engine().Scenes().LoadedScenes())
    if (std::find(scenesReached_.begin(), scenesReached_.end(), scene->Name()) ==
        scenesReached_.end())
      scenesReached_.push_back(scene->Name());
}

int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(script, line)) {
    // Blank and comment lines count too, so the number in an error matches the line in the script.
    ++number;
    // Tested before the quit check, so blank lines and comments left after the game has quit do
    // not fail the script.
    if (SplitCommand(line).empty()) continue;
    // Nothing runs a frame once the game has quit: the rest cannot happen.
    if (host_.engine().quitRequested()) {
      error_ = fmt::format("{}:{}: the game has quit; '{}' and the rest are not run", scriptName,
                           number, Trimmed(StripComment(line)));
      out_ << error_ << '\n';
      out_.flush();
      return 2;
    }
    if (verbose_) out_ << "> " << StripComment(line) << '\n';
    const bool ok = Execute(line);
    NoteScenes();
    if (verbose_) EchoNewLogLines();
    if (!ok) {
      // Puts the place before the message the command stored, as in "demo.txt:3: usage: tap X Y".
      error_ = fmt::format("{}:{}: {}", scriptName, number, error_);
      return 2;
    }
  }
  return 0;
}

// Can be called without Run, but then scenes are not noted, the log is not echoed and a game that
// has quit is not noticed.
bool ScriptRunner::Execute(const std::string& line) {
  const std::vector<std::string> words = SplitCommand(line);
  if (words.empty()) return true;
  for (const CommandSpec& c : ScriptCommands()) {
    if (c.name != words[0]) continue;
    const int args = static_cast<int>(words.size()) - 1;
    // A negative maximum means no upper limit. "tap 5" has one argument where two are needed, so
    // it fails with "usage: tap X Y".
    if (args < c.minArgs || (c.maxArgs >= 0 && args > c.maxArgs))
      return Fail(fmt::format("usage: {}", c.usage));
    // CommandLine holds references to line and words, so a command must not keep it after it
    // returns.
    return c.run(*this, CommandLine{line, words});
  }
  return Fail(fmt::format("unknown command '{}'", words[0]));
}

}  // namespace qa
