#include "app/qa/script_runner.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>

#include <fmt/format.h>

namespace qa {
namespace {

bool ParseInt(const std::string& text, int& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

bool ParseFloat(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// Everything after the first `words` words of a line, trimmed.
std::string Rest(const std::string& line, size_t words) {
  size_t i = 0;
  for (size_t w = 0; w < words; ++w) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  }
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  size_t end = line.size();
  while (end > i && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
  return line.substr(i, end - i);
}

std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
      return line.substr(0, i);
  return line;
}

}  // namespace

std::vector<std::string> SplitCommand(const std::string& line) {
  std::vector<std::string> words;
  const std::string text = StripComment(line);
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    if (j > i) words.push_back(text.substr(i, j - i));
    i = j;
  }
  return words;
}

bool ScriptRunner::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}

void ScriptRunner::EchoNewLogLines() {
  const auto& lines = engine::Log::Lines();
  if (echoedLogLines_ > lines.size()) echoedLogLines_ = 0;  // the log was trimmed
  for (; echoedLogLines_ < lines.size(); ++echoedLogLines_) {
    const engine::LogLine& l = lines[echoedLogLines_];
    out_ << "  log " << engine::Log::LevelName(l.level) << ": " << l.text << '\n';
  }
}

int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(script, line)) {
    ++number;
    if (SplitCommand(line).empty()) continue;
    if (verbose_) out_ << "> " << StripComment(line) << '\n';
    const bool ok = Execute(line);
    if (verbose_) EchoNewLogLines();
    if (!ok) {
      error_ = fmt::format("{}:{}: {}", scriptName, number, error_);
      return 2;
    }
  }
  return 0;
}

bool ScriptRunner::Execute(const std::string& line) {
  const std::vector<std::string> w = SplitCommand(line);
  if (w.empty()) return true;
  const std::string& cmd = w[0];
  auto need = [&](size_t n, const char* usage) {
    if (w.size() == n) return true;
    Fail(fmt::format("usage: {}", usage));
    return false;
  };
  auto result = [&](const app::HostResult& r) { return r.ok ? true : Fail(r.error); };

  if (cmd == "boot") {
    if (!need(1, "boot")) return false;
    host_.Boot();
    return true;
  }
  if (cmd == "start") {
    if (!need(2, "start SCENE")) return false;
    return result(host_.Start(w[1]));
  }
  if (cmd == "wait") {
    float seconds = 0;
    if (!need(2, "wait SECONDS")) return false;
    if (!ParseFloat(w[1], seconds) || seconds < 0)
      return Fail(fmt::format("wait: '{}' is not a number of seconds", w[1]));
    host_.Wait(seconds);
    return true;
  }
  if (cmd == "frames") {
    int frames = 0;
    if (!need(2, "frames N")) return false;
    if (!ParseInt(w[1], frames) || frames < 0)
      return Fail(fmt::format("frames: '{}' is not a number of frames", w[1]));
    host_.Frames(frames);
    return true;
  }
  if (cmd == "call") {
    if (w.size() < 2) return Fail("usage: call Type.Operation [ARG]");
    const std::string arg = Rest(line, 2);
    return result(host_.Call(w[1], arg.empty() ? engine::Arg() : engine::Arg(arg)));
  }
  if (cmd == "press") {
    if (!need(2, "press NAME")) return false;
    return result(host_.Press(w[1]));
  }
  if (cmd == "tap") {
    float x = 0, y = 0;
    if (!need(3, "tap X Y")) return false;
    if (!ParseFloat(w[1], x) || !ParseFloat(w[2], y) || !std::isfinite(x) || !std::isfinite(y))
      return Fail(fmt::format("tap: '{} {}' is not a point in pixels", w[1], w[2]));
    return result(host_.Tap(x, y));
  }
  if (cmd == "slider") {
    float value = 0;
    if (!need(3, "slider NAME VALUE")) return false;
    if (!ParseFloat(w[2], value)) return Fail(fmt::format("slider: '{}' is not a number", w[2]));
    return result(host_.SetSlider(w[1], value));
  }
  if (cmd == "set") {
    if (!need(4, "set int|float KEY VALUE")) return false;
    if (w[1] == "int") {
      int v = 0;
      if (!ParseInt(w[3], v)) return Fail(fmt::format("set int: '{}' is not an integer", w[3]));
      host_.SetInt(w[2], v);
      return true;
    }
    if (w[1] == "float") {
      float v = 0;
      if (!ParseFloat(w[3], v)) return Fail(fmt::format("set float: '{}' is not a number", w[3]));
      host_.SetFloat(w[2], v);
      return true;
    }
    return Fail(fmt::format("set: unknown type '{}' (int or float)", w[1]));
  }
  if (cmd == "dump") {
    out_ << host_.DumpJson(std::vector<std::string>(w.begin() + 1, w.end())) << '\n';
    out_.flush();
    return true;
  }
  if (w.size() == 1) {
    if (cmd == "pause") return host_.Pause(), true;
    if (cmd == "resume") return host_.Resume(), true;
    if (cmd == "focus") return host_.Focus(), true;
    if (cmd == "blur") return host_.Blur(), true;
    if (cmd == "back") return host_.Back(), true;
    if (cmd == "quit") return quit_ = true, true;
  }
  return Fail(fmt::format("unknown command '{}'", cmd));
}

}  // namespace qa
