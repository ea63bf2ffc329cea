/*
 * Turns the command-line words into one set of launch options, or into a single error text for the
 * player. The parser walks the words once, left to right, and leaves number, size and timed-key
 * values to small helpers that only answer yes or no, so the wording of each error stays with the
 * option that raised it. The first bad word ends the parse with no options at all. Combinations
 * that clash are judged after the walk, so the order of options does not matter to them.
 */
#include "render/frontend/launch_options.h"

#include <charconv>
#include <cmath>

namespace render {

namespace {

// Succeeds only when the whole text is one number: from_chars stops at the first character it
// can't use, so "12px" reads 12 but leaves ptr short of end and fails. It skips no leading space
// and takes no plus sign. After a failure `out` may already hold the partial number, so callers
// must not use it.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first x of either case, so "1280x720" gives 1280 and 720, while "1280x720x2" fails
// because "720x2" is not a whole number. The limits are inclusive, and `w` and `h` may be
// overwritten even when the answer is false.
bool ParseSize(std::string_view text, int& w, int& h) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  return w >= 160 && h >= 120 && w <= 16384 && h <= 16384;
}

// Splits at the last '@', so "Tab@2" gives the key Tab at second 2. A name that maps to
// KeyCode::None is refused like an unknown one.
bool ParseTimedKey(std::string_view text, TimedKey& out) {
  const size_t at = text.rfind('@');
  if (at == std::string_view::npos) return false;
  const std::optional<engine::KeyCode> key = engine::KeyCodeFromName(text.substr(0, at));
  if (!key || *key == engine::KeyCode::None) return false;
  out.key = *key;
  return ParseNumber(text.substr(at + 1), out.at) && std::isfinite(out.at) && out.at >= 0 &&
         out.at <= 3600;
}

}  // namespace

// The defaults and ranges here are plain text, so they must be changed by hand along with the
// checks in the parser.
const char* LaunchUsage() {
  return "usage: turboramp [options]\n"
         "       turboramp qa [options] SCRIPT   (headless automation)\n"
         "  --windowed            stay in a window even when the game asks for full screen\n"
         "  --fullscreen          start full screen (F11 toggles)\n"
         "  --size WxH            window size (default 1280x720)\n"
         "  --data-dir DIR        keep saved progress in DIR/saves.db\n"
         "  --scene NAME          start in that scene instead of the first\n"
         "                        (RenderBench: 2,000 boxes and 9 cars, for --bench-frames)\n"
         "  --replay FILE         play a saved replay (replays/LastRun.replay in the data\n"
         "                        folder), then open the menu\n"
         "  --mute                no sound\n"
         "  --no-vsync            do not wait for the display\n"
         "  --screenshot PATH     write a PNG of the frame and exit (with --after)\n"
         "  --after SECONDS       game seconds to run before the screenshot (default 0)\n"
         "  --key NAME@SECONDS    press that key (Tab, Return, P, DownArrow...) that many\n"
         "                        seconds in (game seconds in a screenshot run); repeatable\n"
         "  --bench-frames N      draw N frames unpaced and print frame times\n"
         "  --quality LEVEL       low, medium or high graphics for this run\n"
         "                        (default: as saved, else picked from the renderer)\n"
         "  --render-scale PCT    draw the 3D scene at 50 to 100 % of the window's pixels\n"
         "  --help                this text\n";
}

// On failure the result is empty and `error` says why; on success `error` is left untouched. A
// repeated option overwrites its earlier value, except --key, which adds to a list.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string_view>& args,
                                                std::string& error) {
  LaunchOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // Takes the next word as the option's value and moves `i` past it, so the loop doesn't read it
    // as an option. A word starting with "--" is refused: "--scene --mute" reports a missing value
    // instead of starting a scene called "--mute".
    auto value = [&](std::string_view& out) {
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        error = std::string(a) + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--no-vsync") {
      o.vsync = false;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.width, o.height)) {
        error = "--size wants WIDTHxHEIGHT between 160x120 and 16384x16384, not '" +
                std::string(v) + "'";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = std::string(v);
    } else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      o.scene = std::string(v);
    } else if (a == "--replay") {
      if (!value(v)) return std::nullopt;
      o.replay = std::string(v);
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      o.screenshot = std::string(v);
    } else if (a == "--after") {
      if (!value(v)) return std::nullopt;
      // The isfinite test is needed for "nan", which from_chars accepts and which would slip past
      // both range comparisons, as each is false for it.
      if (!ParseNumber(v, o.after) || !std::isfinite(o.after) || o.after < 0 || o.after > 3600) {
        error = "--after wants seconds from 0 to 3600, not '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else if (a == "--key") {
      if (!value(v)) return std::nullopt;
      TimedKey key;
      if (!ParseTimedKey(v, key)) {
        error = "--key wants NAME@SECONDS (a key name such as Tab or DownArrow), not '" +
                std::string(v) + "'";
        return std::nullopt;
      }
      o.keys.push_back(key);
    } else if (a == "--bench-frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.benchFrames) || o.benchFrames <= 0 || o.benchFrames > 1000000) {
        error = "--bench-frames wants a count from 1 to 1000000, not '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else if (a == "--quality") {
      if (!value(v)) return std::nullopt;
      o.quality = engine::GraphicsQualityFromName(v);
      if (!o.quality) {
        error = "--quality wants low, medium or high, not '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else if (a == "--render-scale") {
      if (!value(v)) return std::nullopt;
      int percent = 0;
      // The limits come from the engine's constants but the message spells out 50 and 100, so the
      // two must be kept in step.
      if (!ParseNumber(v, percent) || percent < engine::kMinRenderScale ||
          percent > engine::kMaxRenderScale) {
        error = "--render-scale wants a percentage from 50 to 100, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.renderScale = percent;
    } else {
      error = "unknown option '" + std::string(a) + "'";
      return std::nullopt;
    }
  }
  if (o.windowed && o.fullscreen) {
    error = "--windowed and --fullscreen contradict each other";
    return std::nullopt;
  }
  if (!o.keys.empty() && o.benchFrames > 0) {
    error = "--key works in a screenshot or play run, not with --bench-frames";
    return std::nullopt;
  }
  if (!o.screenshot.empty() && o.benchFrames > 0) {
    error = "--screenshot and --bench-frames cannot run together";
    return std::nullopt;
  }
  return o;
}

}  // namespace render
