#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/key_code.h"
#include "render/frontend/launch_options.h"
#include "render/gl/mesh_cache.h"
#include "render/gl/render_target.h"
#include "render/gl/texture_cache.h"
#include "render/scene/scene_renderer.h"

namespace engine {
class Engine;
}

namespace render {

class AdOverlaySource;
class AdOverlayRenderer;
class AudioOutput;
class InputMapper;
class QuadBatch;
class UiRenderer;

// The desktop front end: one SDL window with an OpenGL 3.3 core context that
// draws the current engine's scenes, UI and advert overlay, plays its audio
// and feeds it the mouse, keys and game controllers.
//
// The game sees a screen of the window's frame size (a 9:16 frame inside the
// window when it asks for portrait), or the resolution it set, drawn off
// screen and scaled to the frame.
class Frontend {
 public:
  explicit Frontend(LaunchOptions options);
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Opens the window, GL and sound; false (logged) when there is no window
  // to be had. Screenshots and benchmarks fall back to SDL's offscreen
  // driver when no display answers.
  bool Open(const char* title = "Turbo Ramp");
  // Gives the engine the window's screen; call before the first scene loads.
  void Attach(engine::Engine& engine);
  // Plays until the window closes or the game quits; or, as the options
  // ask, takes the screenshot or runs the benchmark. The exit status.
  int Run(engine::Engine& engine);

  // One frame of play: window events into the engine, one engine step of
  // `dt` seconds, sound, then drawing (not yet presented).
  void Tick(engine::Engine& engine, float dt);
  // Draws one frame (scene, UI, overlay) without presenting it.
  void Draw();
  // The game's screen as drawn, RGBA, top row first.
  std::vector<uint8_t> ReadFrame(int& width, int& height) const;
  // The line telling a player without a sound device so, while it shows.
  std::string SoundNotice() const;
  bool SaveScreenshot(const std::string& path) const;

  // What the advert overlay shows; null for none.
  void SetAdOverlay(std::shared_ptr<AdOverlaySource> source);
  // A window-only key: `action` runs when `key` goes down (the game still
  // sees the key as well).
  void OnKey(engine::KeyCode key, std::function<void()> action);
  // The game's frame in the window (GL pixels from the bottom-left).
  PixelRect Frame() const { return frame_; }
  // The game's screen size in pixels.
  int GameWidth() const { return gameWidth_; }
  int GameHeight() const { return gameHeight_; }
  const SceneRenderer::Stats& SceneStats() const { return scene_->stats(); }
  void SetOcclusionCulling(bool on) {
    if (scene_) scene_->SetOcclusionCulling(on);
  }
  int UiElementsDrawn() const;
  static std::filesystem::path AssetsDir();

 private:
  struct SdlWindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  };
  struct GlContextDeleter {
    void operator()(void* c) const { SDL_GL_DeleteContext(c); }
  };

  bool CreateWindow(const char* title);
  void Layout();
  void Pump(engine::Engine& engine);
  void HandleWindowEvent(engine::Engine& engine, const SDL_WindowEvent& e);
  void HandlePointer(engine::Engine& engine, const SDL_Event& e);
  bool ToGame(int windowX, int windowY, float& gx, float& gy) const;
  void ToggleFullscreen();
  void RunKeyActions(SDL_Keycode sym);
  void BeforeStep(engine::Engine& engine);
  void AfterStep(engine::Engine& engine);
  void DrawOverlays();
  // Where the scene is drawn: the frame, or the whole off-screen target.
  PixelRect SceneArea() const;
  // The pixels the scene itself is drawn at (smaller at a render scale).
  PixelRect ScenePixels() const;
  void DrawScene(const PixelRect& area);
  void ApplyQuality();
  void DrawActivityIndicator(QuadBatch& batch);
  // Without a sound device the player is told so on screen, once a run.
  void DrawSoundNotice(QuadBatch& batch);
  void Present();
  // Window events and one engine step, without drawing.
  void Advance(engine::Engine& engine, float dt);
  // Draws the frame and hands it to the driver without waiting for it.
  void Submit();
  // Shows the frame last submitted once the driver has finished it.
  void ShowSubmitted();
  int PlayLoop(engine::Engine& engine);
  int ScreenshotRun(engine::Engine& engine);
  // The --key presses whose time has come, each once.
  void PressDueKeys(engine::Engine& engine, float now, std::vector<bool>& pressed);
  int BenchRun(engine::Engine& engine);

  LaunchOptions options_;
  bool sdlStarted_ = false;
  std::unique_ptr<SDL_Window, SdlWindowDeleter> window_;
  std::unique_ptr<void, GlContextDeleter> context_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<QuadBatch> batch_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<AdOverlayRenderer> overlay_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<InputMapper> input_;
  RenderTarget target_;
  bool useTarget_ = false;
  RenderTarget sceneTarget_, sceneResolve_;
  int samples_ = 0;
  bool softwareRaster_ = false;
  PixelRect frame_;
  int windowWidth_ = 0, windowHeight_ = 0;  // drawable pixels
  int gameWidth_ = 0, gameHeight_ = 0;
  std::optional<std::pair<int, int>> requested_;  // the resolution the game set
  bool portrait_ = false;
  bool running_ = true;
  std::vector<std::pair<engine::KeyCode, std::function<void()>>> keyActions_;
  bool overlayHasPointer_ = false;
  uint64_t framesDrawn_ = 0;
  uint32_t soundNoticeUntil_ = 0;  // SDL ticks; 0 until first shown
  GlFence submitted_;              // the frame drawn and not yet shown
  uint64_t eventsSeen_ = 0;        // window and input events pumped so far
};

}  // namespace render
