#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/input/key_code.h"
#include "engine/store/store.h"

namespace app {

struct HostOptions {
  // Empty: a new temporary folder, removed when the host ends.
  std::filesystem::path dataDir;
  int memoryMB = 4096;
  std::string model = "Desktop";
  std::string os = "Linux";
  engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  int screenWidth = 1280;
  int screenHeight = 720;
  uint32_t seed = 1;
  // Empty: the game's own build list.
  std::vector<engine::BuildEntry> buildList;
  // Run once the engine's services are set up, before any scene loads.
  std::vector<std::function<void(engine::Engine&)>> configure;
};

struct HostResult {
  bool ok = true;
  std::string error;
  static HostResult Fail(std::string message) { return {false, std::move(message)}; }
};

// The real game, headless: one engine with the store, the device profile and
// the build list, driven frame by frame. `turboramp qa`, the tests and the
// benchmarks all drive the game through it.
class GameHost {
 public:
  explicit GameHost(HostOptions options = {});
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::Store& store();
  engine::Device& device();
  const HostOptions& options() const { return options_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void Boot();  // build index 0, as at launch
  HostResult Start(std::string_view scene);
  void Wait(float seconds);
  void Frames(int frames);

  // "Type.Operation" on the type's single instance, else its first live one.
  HostResult Call(std::string_view typeDotOp, const engine::Arg& arg = {});
  // A finger's tap on the button's centre, through the input and the UI hit
  // test; fails, naming what caught the tap, when the button is inactive,
  // off screen, not interactable or covered.
  HostResult Press(std::string_view objectName);
  // A pointer down and up at a screen point (pixels, origin bottom-left, y up),
  // over two frames.
  HostResult Tap(float x, float y);
  HostResult SetSlider(std::string_view objectName, float value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  void Pause();
  void Resume();
  void Focus();
  void Blur();
  void Back();
  // A key's press and release, over two frames.
  void Key(engine::KeyCode key);

  // One line of JSON: clocks, audio, scenes, store, events, links, log and
  // the named objects.
  std::string DumpJson(const std::vector<std::string>& objectNames);

  engine::Component* FindInstance(std::string_view typeName);

 private:
  std::optional<engine::Vector2> ScreenCentre(const engine::GameObject& object);

  HostOptions options_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
