#include "app/window/window_main.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "app/window/adnet_overlay.h"
#include "content/autopilot/autopilot_switch.h"
#include "content/build_list.h"
#include "content/demo/render_bench_scene.h"
#include "content/puzzle/puzzle_scenes.h"
#include "content/replay/replay_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/store/store.h"
#include "engine/store/store_paths.h"
#include "game/shell/control_bindings.h"
#include "render/frontend/frontend.h"
#include "render/frontend/launch_options.h"

namespace window {

namespace {

// Scenes the window can start that are not part of the game: the drawing
// benchmark's world. They go at the end of the build list, only when asked for.
const engine::BuildEntry* WindowScene(std::string_view name) {
  static const engine::BuildEntry kScenes[] = {
      {"RenderBench", content::BuildRenderBenchScene},
      {"PuzzleDemo", content::BuildPuzzleDemoScene},
  };
  for (const auto& entry : kScenes)
    if (entry.name == name) return &entry;
  return nullptr;
}

bool LoadFirstScene(engine::Engine& engine, const std::string& name) {
  engine::SceneManager& scenes = engine.Scenes();
  if (name.empty()) return scenes.LoadScene(0);
  if (scenes.BuildIndexOf(name) < 0)
    if (const engine::BuildEntry* extra = WindowScene(name)) {
      auto list = scenes.BuildList();
      list.push_back(*extra);
      scenes.SetBuildList(std::move(list));
    }
  if (scenes.BuildIndexOf(name) < 0) {
    std::fprintf(stderr, "turboramp: no scene named '%s'; the scenes are:", name.c_str());
    for (const auto& entry : scenes.BuildList()) std::fprintf(stderr, " %s", entry.name.c_str());
    std::fprintf(stderr, " (and RenderBench)\n");
    return false;
  }
  return scenes.LoadScene(name);
}

std::filesystem::path SaveFile(const render::LaunchOptions& options) {
  if (!options.dataDir.empty())
    return std::filesystem::path(options.dataDir) / engine::kSaveFileName;
  return engine::DefaultSaveFile();
}

}  // namespace

int Main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string error;
  const auto options = render::ParseLaunchOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "turboramp: %s\n%s", error.c_str(), render::LaunchUsage());
    return 2;
  }
  if (options->help) {
    std::fputs(render::LaunchUsage(), stdout);
    return 0;
  }
  engine::Log::SetEchoLevel(engine::LogLevel::Warning);
  engine::Log::SetEcho(true);

  engine::Engine engine;
  render::Frontend frontend(*options);
  if (!frontend.Open()) return 1;
  // A desktop opens links in the real browser; tests and qa only record them.
  engine.Get<engine::Device>().openLinksInBrowser = true;
  frontend.Attach(engine);
  PrepareAdNetworkForPlayers();
  frontend.SetAdOverlay(std::make_shared<AdnetOverlay>());
  // F8 hands what the player drives to the autopilot and back, to watch a level driven.
  frontend.OnKey(engine::KeyCode::F8, [] { content::ToggleAutopilot(); });
  // A store that cannot open logs why and keeps progress in memory.
  engine.Get<engine::Store>().Open(SaveFile(*options));
  game::ControlBindings::Install(engine);
  engine.Scenes().SetBuildList(content::BuildList());
  if (!options->replay.empty()) {
    // A damaged file is refused (logged) before anything is loaded.
    if (!content::StartReplayFile(options->replay)) return 3;
  } else if (!LoadFirstScene(engine, options->scene)) {
    return 2;
  }
  return frontend.Run(engine);
}

}  // namespace window
