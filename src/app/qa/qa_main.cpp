/*
 * Turns the qa command line into a configured game and runs one script against it. A table of
 * OptionSpec entries drives both parsing and help: Main looks each flag up and lets its function
 * write into HostOptions. Only when the arguments are good and the script opens does it build the
 * GameHost, give it to a ScriptRunner and flush the store. Bad usage and a failed script both
 * return 2, with the reason on standard error.
 */
#include "app/qa/qa_main.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/qa/qa_extensions.h"
#include "app/qa/script_runner.h"

namespace qa {
namespace {

// Accepts a decimal integer and nothing else: "12MB", "+5" and numbers too large for an int are
// refused, because from_chars must succeed and also reach the end of the text.
bool ParseInt(std::string_view text, int& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// The order here is the order of the help. The functions capture nothing and work only on the
// HostOptions they are given.
std::vector<OptionSpec> DriverOptions() {
  std::vector<OptionSpec> o;
  o.push_back({"--data-dir", true, "DIR  save folder (default: a new temporary folder)",
               [](std::string_view v, app::HostOptions& h, std::string&) {
                 h.dataDir = std::string(v);
                 return true;
               }});
  o.push_back({"--memory", true, "MB  system memory size (default 4096)",
               [](std::string_view v, app::HostOptions& h, std::string& err) {
                 // A refused 0 or negative size has already been written to h.memoryMB, but Main
                 // returns on false before building a host from it.
                 if (ParseInt(v, h.memoryMB) && h.memoryMB > 0) return true;
                 err = fmt::format("--memory: '{}' is not a size in MB", v);
                 return false;
               }});
  o.push_back({"--model", true, "NAME  device model",
               [](std::string_view v, app::HostOptions& h, std::string&) {
                 h.model = std::string(v);
                 return true;
               }});
  o.push_back({"--os", true, "TEXT  operating system string",
               [](std::string_view v, app::HostOptions& h, std::string&) {
                 h.os = std::string(v);
                 return true;
               }});
  o.push_back({"--network", true, "none|carrier|local  reachability (default local)",
               [](std::string_view v, app::HostOptions& h, std::string& err) {
                 using engine::NetworkReachability;
                 if (v == "none") {
                   h.network = NetworkReachability::NotReachable;
                 } else if (v == "carrier") {
                   h.network = NetworkReachability::ReachableViaCarrierDataNetwork;
                 } else if (v == "local") {
                   h.network = NetworkReachability::ReachableViaLocalAreaNetwork;
                 } else {
                   err = fmt::format("--network: '{}' is not none, carrier or local", v);
                   return false;
                 }
                 return true;
               }});
  o.push_back({"--screen", true, "WxH  screen size (default 1280x720)",
               [](std::string_view v, app::HostOptions& h, std::string& err) {
                 const size_t x = v.find('x');
                 int w = 0, hh = 0;
                 // "1280x720" splits at index 4 into 1280 and 720. In "1280x720x2" the second part
                 // is "720x2", which ParseInt refuses. The host's size is set only when both parts
                 // are good, so it never changes by half.
                 if (x != std::string_view::npos && ParseInt(v.substr(0, x), w) &&
                     ParseInt(v.substr(x + 1), hh) && w > 0 && hh > 0) {
                   h.screenWidth = w;
                   h.screenHeight = hh;
                   return true;
                 }
                 err = fmt::format("--screen: '{}' is not WIDTHxHEIGHT", v);
                 return false;
               }});
  o.push_back({"--seed", true, "N  random seed",
               [](std::string_view v, app::HostOptions& h, std::string& err) {
                 int seed = 0;
                 if (ParseInt(v, seed)) {
                   // A negative seed wraps to a large unsigned one: -1 becomes 4294967295.
                   h.seed = static_cast<uint32_t>(seed);
                   return true;
                 }
                 err = fmt::format("--seed: '{}' is not an integer", v);
                 return false;
               }});
  AddExtraOptions(o);
  return o;
}

// Lists options and commands from the same tables that parse them, so a new entry shows up in the
// help by itself. --verbose is written by hand because Main handles it outside the table.
void PrintUsage(const std::vector<OptionSpec>& options) {
  std::cout << "usage: turboramp qa [options] SCRIPT   (SCRIPT a file, or - for standard input)\n"
               "options:\n";
  for (const OptionSpec& o : options) std::cout << "  " << o.flag << ' ' << o.help << '\n';
  std::cout << "  --verbose  print each command and the log lines it causes\n"
               "commands, one a line (# starts a comment):\n";
  for (const CommandSpec& c : ScriptCommands()) std::cout << "  " << c.usage << '\n';
}

}  // namespace

int Main(int argc, char** argv) {
  const std::vector<OptionSpec> options = DriverOptions();
  app::HostOptions host;
  std::string script;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      PrintUsage(options);
      return 0;
    }
    if (a == "--verbose") {
      verbose = true;
      continue;
    }
    // A single dash does not match, so "-" falls through and is taken as the script name.
    if (a.starts_with("--")) {
      const OptionSpec* spec = nullptr;
      for (const OptionSpec& o : options)
        if (o.flag == a) spec = &o;
      if (!spec) {
        std::cerr << "qa: unknown option '" << a << "'\n";
        return 2;
      }
      // Stays empty for a flag that takes no value.
      std::string_view value;
      if (spec->takesValue) {
        if (i + 1 >= argc) {
          std::cerr << "qa: " << a << " needs a value\n";
          return 2;
        }
        // Steps past the value so the loop does not read it again. The next argument is taken
        // whatever it looks like, even if it starts with "--".
        value = argv[++i];
      }
      std::string err;
      if (!spec->apply(value, host, err)) {
        std::cerr << "qa: " << err << '\n';
        return 2;
      }
      continue;
    }
    if (!script.empty()) {
      std::cerr << "qa: more than one script: '" << script << "' and '" << a << "'\n";
      return 2;
    }
    script = std::string(a);
  }
  if (script.empty()) {
    PrintUsage(options);
    return 2;
  }

  // Declared outside the branch because in below may refer to it until the run ends.
  std::ifstream file;
  if (script != "-") {
    file.open(script);
    if (!file) {
      std::cerr << "qa: cannot read script '" << script << "'\n";
      return 2;
    }
  }
  std::istream& in = script == "-" ? std::cin : file;

  // The options are moved into the host and must not be read after this.
  app::GameHost game(std::move(host));
  ScriptRunner runner(game, std::cout, verbose);
  const int status = runner.Run(in, script == "-" ? "<stdin>" : script);
  // Comes before the status is looked at, so the store is flushed after a failed script as well.
  game.store().Flush();
  if (status != 0) std::cerr << "qa: " << runner.error() << '\n';
  return status;
}

}  // namespace qa
