#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/graphics_quality.h"
#include "engine/input/key_code.h"

namespace render {

// A key pressed and released that many game seconds into a screenshot run.
struct TimedKey {
  engine::KeyCode key = engine::KeyCode::None;
  float at = 0;
};

// What the window was asked for on the command line.
struct LaunchOptions {
  int width = 1280;
  int height = 720;
  bool windowed = false;    // never full screen, whatever the game asks
  bool fullscreen = false;  // start full screen
  bool mute = false;
  bool vsync = true;
  std::string dataDir;     // empty: the default data folder
  std::string scene;       // empty: build index 0
  std::string replay;      // a saved replay to play instead of the first scene
  std::string screenshot;  // PNG path: draw, save after `after` seconds, exit
  float after = 0;
  std::vector<TimedKey> keys;  // --key NAME@SECONDS, for screenshots of keyboard states
  int benchFrames = 0;         // > 0: draw that many frames unpaced, print timings, exit
  // For this run, over the saved settings (until the player picks others).
  std::optional<engine::GraphicsQuality> quality;
  std::optional<int> renderScale;  // percent
  bool help = false;
};

// Parses argv after the program name. Returns nothing, with `error` saying
// what is wrong, for an unknown option, a missing or malformed value.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string_view>& args,
                                                std::string& error);
const char* LaunchUsage();

}  // namespace render
