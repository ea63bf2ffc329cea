#include "render/frontend/frontend.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/assets_folder.h"
#include "engine/device/device.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "render/ads/ad_overlay_renderer.h"
#include "render/audio/audio_output.h"
#include "render/frontend/foreign_allocations.h"
#include "render/frontend/frame_layout.h"
#include "render/frontend/frame_pacer.h"
#include "render/input/input_mapper.h"
#include "render/stb/stb.h"
#include "render/ui/font.h"
#include "render/ui/quad_batch.h"
#include "render/ui/ui_renderer.h"

namespace render {

namespace {
constexpr float kStep = 1.0f / 60.0f;
// Samples a pixel of the scene takes at HIGH.
constexpr int kHighSamples = 4;

// A steady clock does not jump when the system time is changed, so frame times stay valid.
double Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The process's processor time, the rasteriser's threads included: on a
// shared machine it varies less than the wall clock.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
}  // namespace

Frontend::Frontend(LaunchOptions options) : options_(std::move(options)) {}

Frontend::~Frontend() {
  // Sound and GL objects go before their devices, the context before the window.
  audio_.reset();
  input_.reset();
  overlay_.reset();
  ui_.reset();
  batch_.reset();
  scene_.reset();
  meshes_.reset();
  textures_.reset();
  submitted_.reset();
  target_ = RenderTarget();
  sceneTarget_ = RenderTarget();
  sceneResolve_ = RenderTarget();
  context_.reset();
  window_.reset();
  if (sdlStarted_) SDL_Quit();
}

std::filesystem::path Frontend::AssetsDir() {
  return engine::AssetsFolder();
}

bool Frontend::Open(const char* title) {
  const ForeignAllocations foreign;
  const bool unattended = !options_.screenshot.empty() || options_.benchFrames > 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    if (!unattended) {
      engine::Log::Errorf("No window: {}", SDL_GetError());
      return false;
    }
    // No display: draw off screen, as CI machines must.
    engine::Log::Infof("No display ({}); drawing off screen", SDL_GetError());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      engine::Log::Errorf("No window, not even off screen: {}", SDL_GetError());
      return false;
    }
  }
  sdlStarted_ = true;
  if (!CreateWindow(title)) return false;
  textures_ = std::make_unique<TextureCache>(AssetsDir());
  meshes_ = std::make_unique<MeshCache>();
  scene_ = std::make_unique<SceneRenderer>(*textures_, *meshes_);
  batch_ = std::make_unique<QuadBatch>();
  ui_ = std::make_unique<UiRenderer>(*textures_, AssetsDir() / "fonts");
  overlay_ = std::make_unique<AdOverlayRenderer>();
  // Pads already plugged in arrive as device-added events, like later ones.
  input_ = std::make_unique<InputMapper>();
  bool ok = scene_->Init();
  // The renderer's pick holds until the player or the command line says otherwise.
  softwareRaster_ = SceneRenderer::IsSoftwareRenderer();
  engine::GraphicsChoice::SetRendererPick(scene_->quality());
  engine::GraphicsChoice::Force(options_.quality, options_.renderScale);
  engine::Log::Infof("Graphics: {} at {} %",
                     engine::GraphicsQualityName(engine::GraphicsChoice::Quality()),
                     engine::GraphicsChoice::RenderScale());
  ok &= batch_->Init(textures_->White());
  if (!ui_->Init()) engine::Log::Error("Texts will not show: the font did not load");
  CheckGl("start-up");
  audio_ = std::make_unique<AudioOutput>(AssetsDir() / "sounds");
  if (!options_.mute && options_.benchFrames == 0 && options_.screenshot.empty()) audio_->Open();
  Layout();
  return ok;
}

bool Frontend::CreateWindow(const char* title) {
  // SDL reads these attributes when it creates the window and the context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options_.width, options_.height, flags));
  if (!window_) {
    engine::Log::Errorf("The window did not open: {}", SDL_GetError());
    return false;
  }
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) {
    engine::Log::Errorf("No OpenGL 3.3 core context: {}", SDL_GetError());
    return false;
  }
  // Bench runs must not have their times rounded up to the display's rate, and screenshot runs
  // have no reason to wait.
  const bool unpaced = options_.benchFrames > 0 || !options_.screenshot.empty() || !options_.vsync;
  // Adaptive sync first, plain vsync when the driver has none.
  if (unpaced)
    SDL_GL_SetSwapInterval(0);
  else if (SDL_GL_SetSwapInterval(-1) != 0)
    SDL_GL_SetSwapInterval(1);
  engine::Log::Infof("OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                     reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

void Frontend::Attach(engine::Engine& engine) {
  engine::Device& device = engine.Get<engine::Device>();
  device.profile.systemMemoryMB = SDL_GetSystemRAM();
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) engine::Log::Infof("Display {}x{}", mode.w, mode.h);
  // A new game starts at the window's own resolution.
  requested_.reset();
  // The orientation is read before Layout, so the size reported to the game below is already the
  // right way round.
  portrait_ = device.orientation == engine::ScreenOrientation::Portrait;
  Layout();
  device.profile.screenWidth = gameWidth_;
  device.profile.screenHeight = gameHeight_;
  engine.Get<engine::Input>();
  engine.Get<engine::UiSystem>();
  if (audio_) audio_->RegisterClips(engine.Get<engine::Audio>());
}

// Derives the sizes in order: the drawable in pixels, the frame inside it, then the game's
// resolution, which is the frame's unless one was requested. Call it after any change to the
// window, the orientation or the request. In a 1920x1080 landscape window, a request for 1280x720
// keeps the full frame but draws into a 1280x720 target.
void Frontend::Layout() {
  if (!window_) return;
  SDL_GL_GetDrawableSize(window_.get(), &windowWidth_, &windowHeight_);
  frame_ = FrameIn(windowWidth_, windowHeight_, portrait_);
  gameWidth_ = frame_.width;
  gameHeight_ = frame_.height;
  if (requested_) {
    gameWidth_ = requested_->first;
    gameHeight_ = requested_->second;
    // A landscape resolution on a portrait frame turns to fit it.
    if (portrait_ && gameWidth_ > gameHeight_) std::swap(gameWidth_, gameHeight_);
  }
  useTarget_ = gameWidth_ != frame_.width || gameHeight_ != frame_.height;
  // If the target cannot be made, the game draws straight to the window at the frame's size, and
  // the request stays stored for the next Layout.
  if (useTarget_ && !target_.Resize(gameWidth_, gameHeight_)) {
    useTarget_ = false;
    gameWidth_ = frame_.width;
    gameHeight_ = frame_.height;
  }
}

// The overlay is made in Open, so a source passed earlier is dropped.
void Frontend::SetAdOverlay(std::shared_ptr<AdOverlaySource> source) {
  if (overlay_) overlay_->SetSource(std::move(source));
}

int Frontend::UiElementsDrawn() const {
  return ui_ ? ui_->ElementsDrawn() : 0;
}

void Frontend::Draw() {
  glDisable(GL_SCISSOR_TEST);
  RenderTarget::BindWindow();
  // The bars around a portrait or scaled frame; a full frame clears itself.
  if (useTarget_ || frame_.width != windowWidth_ || frame_.height != windowHeight_) {
    glViewport(0, 0, windowWidth_, windowHeight_);
    glClearColor(0.02f, 0.02f, 0.03f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (useTarget_) target_.Bind();
  const PixelRect area = SceneArea();
  DrawScene(area);
  glViewport(area.x, area.y, area.width, area.height);
  DrawOverlays();
  if (useTarget_) target_.BlitToWindow(frame_.x, frame_.y, frame_.width, frame_.height);
  ++framesDrawn_;
  if (framesDrawn_ % 600 == 0) {
    meshes_->Sweep();
    textures_->Sweep();
  }
}

// At a render scale, or multisampled, the scene goes through a buffer of
// its own and is copied into the frame; the UI is always drawn at full size.
void Frontend::DrawScene(const PixelRect& area) {
  ApplyQuality();
  const PixelRect pixels = ScenePixels();
  if (pixels.width == area.width && pixels.height == area.height && samples_ == 0) {
    scene_->Draw(area);
    return;
  }
  GLint into = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &into);
  if (!sceneTarget_.Resize(pixels.width, pixels.height, samples_)) {
    // No such buffer on this driver: the plain frame it is.
    samples_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(into));
    scene_->Draw(area);
    return;
  }
  sceneTarget_.Bind();
  scene_->Draw(pixels);
  sceneTarget_.BlitTo(static_cast<GLuint>(into), area.x, area.y, area.width, area.height,
                      sceneResolve_);
}

void Frontend::ApplyQuality() {
  const engine::GraphicsQuality q = engine::GraphicsChoice::Quality();
  scene_->SetQuality(q);
  // A CPU rasteriser shades every sample on its own: multisampling there
  // costs a frame many times over, so HIGH goes without it.
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  const bool multisample = q == engine::GraphicsQuality::High && !softwareRaster_;
  samples_ = multisample ? std::min(kHighSamples, static_cast<int>(most)) : 0;
  if (samples_ < 2) samples_ = 0;
}

PixelRect Frontend::ScenePixels() const {
  const PixelRect area = SceneArea();
  const int scale = engine::GraphicsChoice::RenderScale();
  if (scale >= engine::kMaxRenderScale && samples_ == 0) return area;
  const auto scaled = [scale](int n) { return std::max(1, n * scale / engine::kMaxRenderScale); };
  return {0, 0, scaled(area.width), scaled(area.height)};
}

PixelRect Frontend::SceneArea() const {
  return useTarget_ ? PixelRect{0, 0, gameWidth_, gameHeight_} : frame_;
}

void Frontend::DrawOverlays() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const float w = static_cast<float>(gameWidth_), h = static_cast<float>(gameHeight_);
  batch_->Begin(gameWidth_, gameHeight_);
  ui_->Draw(*batch_, {w, h});
  DrawActivityIndicator(*batch_);
  DrawSoundNotice(*batch_);
  overlay_->Draw(*batch_, ui_->DefaultFont(), w, h);
  batch_->End();
  glDisable(GL_BLEND);
}

// Draws eight square dots in a ring while the current engine's device asks for an indicator. Sizes
// are scaled so that the frame's short side counts as 360 units, as for the adverts.
void Frontend::DrawActivityIndicator(QuadBatch& batch) {
  if (!engine::Engine::HasCurrent()) return;
  const engine::Device* device = engine::Engine::Current().Find<engine::Device>();
  if (!device || !device->ActivityIndicatorShown()) return;
  const bool large = device->GetActivityIndicatorStyle() == engine::ActivityIndicatorStyle::Large;
  const float k = static_cast<float>(std::min(gameWidth_, gameHeight_)) / 360.0f;
  const float radius = (large ? 18.0f : 10.0f) * k;
  const float dot = (large ? 5.0f : 3.0f) * k;
  const float cx = gameWidth_ * 0.5f, cy = gameHeight_ * 0.82f;
  // The lead moves on one dot every 90 ms, so a full turn takes 720 ms.
  const int lead = static_cast<int>(SDL_GetTicks() / 90) % 8;
  for (int i = 0; i < 8; ++i) {
    // Each dot is an eighth of a turn on from the last. With sine for x and minus cosine for y,
    // and y growing downwards, the ring starts at the top and runs clockwise.
    const float a = i * 0.785398f;
    // Adding 8 keeps the remainder from going negative. With the lead at 3, dot 3 gets 0.25 and
    // dot 2 gets the full 1, with the others in between.
    const float alpha = 0.25f + 0.75f * static_cast<float>((i - lead + 8) % 8) / 7.0f;
    batch.Rect(cx + std::sin(a) * radius - dot, cy - std::cos(a) * radius - dot, dot * 2, dot * 2,
               {1, 1, 1, alpha});
  }
}

std::string Frontend::SoundNotice() const {
  if (!audio_ || soundNoticeUntil_ == 0 || SDL_GetTicks() >= soundNoticeUntil_) return {};
  return audio_->silenceReason();
}

void Frontend::DrawSoundNotice(QuadBatch& batch) {
  if (!audio_ || audio_->silenceReason().empty()) return;
  constexpr uint32_t kShownFor = 6000;
  const uint32_t now = SDL_GetTicks();
  if (soundNoticeUntil_ == 0) soundNoticeUntil_ = std::max<uint32_t>(now + kShownFor, 1);
  if (now >= soundNoticeUntil_) return;
  const float k = static_cast<float>(std::min(gameWidth_, gameHeight_)) / 360.0f;
  const Font& font = ui_->DefaultFont();
  const float size = 11 * k;
  const float text = font.Measure(audio_->silenceReason(), size);
  const float w = std::min(static_cast<float>(gameWidth_), text + 24 * k), h = 22 * k;
  const float x = (static_cast<float>(gameWidth_) - w) * 0.5f, y = 52 * k;
  batch.Rect(x, y, w, h, {0.05f, 0.05f, 0.08f, 0.82f});
  batch.Text(font, audio_->silenceReason(), size, x, y, w, h, TextAlign::Center,
             {1, 0.85f, 0.3f, 1});
}

void Frontend::Present() {
  SDL_GL_SwapWindow(window_.get());
}

// Returns the last drawn picture as RGBA rows from the top down, at the game's resolution. Without
// a target it reads the window's back buffer, so it belongs after Draw and before Present.
std::vector<uint8_t> Frontend::ReadFrame(int& width, int& height) const {
  width = gameWidth_;
  height = gameHeight_;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (useTarget_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.framebuffer());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  } else {
    glReadPixels(frame_.x, frame_.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  // GL reads bottom-up; pictures are stored top-down.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> flipped(pixels.size());
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + static_cast<long>(row * (height - 1 - y)), row,
                flipped.begin() + static_cast<long>(row * y));
  // Blending leaves mixed alpha values behind, which would make parts of the saved picture
  // see-through.
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return flipped;
}

bool Frontend::SaveScreenshot(const std::string& path) const {
  int w = 0, h = 0;
  const std::vector<uint8_t> pixels = ReadFrame(w, h);
  if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
    engine::Log::Errorf("Cannot write the screenshot to {}", path);
    return false;
  }
  engine::Log::Infof("Screenshot {}x{} written to {}", w, h, path);
  return true;
}

void Frontend::ToggleFullscreen() {
  // The desktop flag includes the plain fullscreen bit, so either kind of fullscreen counts as on.
  const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Layout();
}

void Frontend::HandleWindowEvent(engine::Engine& engine, const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine.SetApplicationFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A key or button let go while another window has the focus may never be reported here, so
      // what was held is given up, along with the overlay's claim on the pointer.
      input_->ForgetHeld();
      overlayHasPointer_ = false;
      engine.SetApplicationFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      engine.SetApplicationPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Restoring also follows a maximised window, which was not paused, hence the check.
      if (engine.applicationPaused()) engine.SetApplicationPaused(false);
      Layout();
      break;
    // SDL sends this for resizes by the user and by the program alike.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Layout();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      running_ = false;
      break;
    default:
      break;
  }
}

// Maps a mouse position in three steps: window points to drawable pixels, then to the frame with y
// turned upwards, then to the game's resolution. With a 1280x720 game in a 1920x1080 window, the
// point (960, 270) becomes (960, 810) in the frame and (640, 540) in the game. The outputs are
// filled in even when the result is false, and HandlePointer relies on that for releases and
// moves.
bool Frontend::ToGame(int windowX, int windowY, float& gx, float& gy) const {
  // Mouse positions are window points; the drawable may have more pixels.
  int pw = 1, ph = 1;
  SDL_GetWindowSize(window_.get(), &pw, &ph);
  const float sx = static_cast<float>(windowWidth_) / static_cast<float>(std::max(pw, 1));
  const float sy = static_cast<float>(windowHeight_) / static_cast<float>(std::max(ph, 1));
  float fx = 0, fy = 0;
  const bool inside = WindowToFrame(frame_, windowHeight_, windowX * sx, windowY * sy, fx, fy);
  gx = fx * static_cast<float>(gameWidth_) / static_cast<float>(std::max(frame_.width, 1));
  gy = fy * static_cast<float>(gameHeight_) / static_cast<float>(std::max(frame_.height, 1));
  return inside;
}

// Offers a left press to the advert overlay first and gives the game what it leaves. The overlay
// measures y from the top, so its presses get h - gy. Presses on the bars outside the frame are
// dropped.
void Frontend::HandlePointer(engine::Engine& engine, const SDL_Event& e) {
  engine::Input& input = engine.Get<engine::Input>();
  const float w = static_cast<float>(gameWidth_), h = static_cast<float>(gameHeight_);
  float gx = 0, gy = 0;
  if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
    if (!ToGame(e.button.x, e.button.y, gx, gy)) return;
    // The overlay sees presses first: a full-screen advert covers the game.
    if (overlay_->Press(gx, h - gy, w, h)) {
      // The overlay keeps the pointer until the button is released, so the game does not see moves
      // or a release for a press it never got.
      overlayHasPointer_ = true;
      return;
    }
    input_->Press(input, gx, gy);
  } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
    // Whether the point is inside does not matter here: a drag that ends outside the frame must
    // still end for the game, so its release is clamped to the edge.
    ToGame(e.button.x, e.button.y, gx, gy);
    if (overlayHasPointer_) {
      overlayHasPointer_ = false;
      return;
    }
    input_->Release(input, std::clamp(gx, 0.0f, w), std::clamp(gy, 0.0f, h));
  } else if (e.type == SDL_MOUSEMOTION) {
    ToGame(e.motion.x, e.motion.y, gx, gy);
    if (!overlayHasPointer_) input_->Move(input, std::clamp(gx, 0.0f, w), std::clamp(gy, 0.0f, h));
  }
}

void Frontend::Pump(engine::Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    ++eventsSeen_;
    switch (e.type) {
      case SDL_QUIT:
        running_ = false;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(engine, e.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
        HandlePointer(engine, e);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
        if (!e.key.repeat) RunKeyActions(e.key.keysym.sym);
        input_->Handle(e, engine.Get<engine::Input>());
        break;
      default:
        input_->Handle(e, engine.Get<engine::Input>());
        break;
    }
  }
}

void Frontend::OnKey(engine::KeyCode key, std::function<void()> action) {
  keyActions_.emplace_back(key, std::move(action));
}

// Runs the actions bound to the key in the order they were added, and does nothing for a key
// without an engine code. An action must not call OnKey, since growing the list would invalidate
// this loop.
void Frontend::RunKeyActions(SDL_Keycode sym) {
  const auto key = InputMapper::KeyFor(sym);
  if (!key) return;
  for (const auto& [k, action] : keyActions_)
    if (k == *key) action();
}

void Frontend::BeforeStep(engine::Engine& engine) {
  engine::Device& device = engine.Get<engine::Device>();
  const bool portrait = device.orientation == engine::ScreenOrientation::Portrait;
  // Layout runs on a change of orientation and not on each frame, as it may resize the target.
  if (portrait != portrait_) {
    portrait_ = portrait;
    Layout();
  }
  device.profile.screenWidth = gameWidth_;
  device.profile.screenHeight = gameHeight_;
}

void Frontend::AfterStep(engine::Engine& engine) {
  // Every step here is drawn: pose what only the picture needs.
  engine.PrepareDraw();
  engine::Device& device = engine.Get<engine::Device>();
  if (auto request = device.TakeResolutionRequest()) {
    requested_ = std::make_pair(request->width, request->height);
    if (request->fullScreen && !options_.windowed)
      SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    Layout();
    engine::Log::Infof("The game draws at {}x{}", gameWidth_, gameHeight_);
  }
  if (device.sleepTimeout == engine::Device::kNeverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
  if (audio_) audio_->Sync(engine.Get<engine::Audio>());
  if (input_) input_->PlayRumble(engine.Get<engine::Input>());
}

void Frontend::Advance(engine::Engine& engine, float dt) {
  Pump(engine);
  BeforeStep(engine);
  engine.Step(dt);
  AfterStep(engine);
}

void Frontend::Tick(engine::Engine& engine, float dt) {
  Advance(engine, dt);
  Draw();
}

void Frontend::Submit() {
  Draw();
  // The rasteriser starts on the flush and works while the game steps the
  // next frame; the fence tells when this frame is done.
  submitted_ = GlFence(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  glFlush();
}

void Frontend::ShowSubmitted() {
  if (!submitted_) return;
  Present();
  // A window's swap waits for the frame; an off-screen one may not, and a
  // frame drawn before the last one is shown would queue up latency.
  // A frame still not done after a second is waited for all the same: going
  // on would let frames pile up in the driver, each holding its memory.
  if (glClientWaitSync(submitted_.get(), GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000) ==
      GL_TIMEOUT_EXPIRED)
    glFinish();
  submitted_.reset();
}

int Frontend::Run(engine::Engine& engine) {
  // A screenshot wins if both kinds of run are asked for.
  if (!options_.screenshot.empty()) return ScreenshotRun(engine);
  if (options_.benchFrames > 0) return BenchRun(engine);
  return PlayLoop(engine);
}

int Frontend::PlayLoop(engine::Engine& engine) {
  SDL_DisplayMode mode{};
  const int display = std::max(SDL_GetWindowDisplayIndex(window_.get()), 0);
  const FramePacer pacer(FramePacer::PeriodFor(
      SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0));
  const auto refresh = static_cast<float>(pacer.period());
  // Paused, on a result panel or under an advert nothing in the world moves:
  // the game steps at most 30 times a second, and draws again only when the
  // player does something, or a few times a second for what counts down.
  const FramePacer idlePacer(std::max(pacer.period(), 1.0 / 30));
  constexpr double kIdleRedraw = 0.25;
  // A calm scene (the menu's turning car) keeps the display's rate while the
  // player is at it, and drops to its own once left alone this long.
  constexpr double kCalmAfter = 1.0;
  uint64_t drawnAtEvent = ~uint64_t{0};
  uint64_t eventsAt = 0;
  double lastEvent = 0;
  double lastDraw = 0;
  std::vector<bool> pressed(options_.keys.size(), false);
  const double started = Seconds();
  double last = Seconds();
  while (running_ && !engine.quitRequested()) {
    Pump(engine);
    PressDueKeys(engine, static_cast<float>(Seconds() - started), pressed);
    const double now = Seconds();
    float dt = static_cast<float>(now - last);
    last = now;
    if (engine.applicationPaused()) {
      ShowSubmitted();
      SDL_Delay(50);
      continue;
    }
    // Vsync jitter would shake the camera: near the display's period, use it.
    if (std::abs(dt - refresh) < refresh * 0.15f) dt = refresh;
    // Events were pumped above; the step is the rest of Advance.
    BeforeStep(engine);
    engine.Step(std::clamp(dt, 0.0f, 0.1f));
    AfterStep(engine);
    const engine::TimeState& time = engine.GetTime();
    const bool idle = time.timeScale == 0 || time.gameTimeHeld;
    if (!idle || eventsSeen_ != drawnAtEvent || now - lastDraw >= kIdleRedraw) {
      scene_->Prepare(ScenePixels());
      ShowSubmitted();
      Submit();
      drawnAtEvent = eventsSeen_;
      lastDraw = now;
    }
    if (eventsSeen_ != eventsAt) {
      eventsAt = eventsSeen_;
      lastEvent = now;
    }
    const bool calm = time.calmFrameRate > 0 && now - lastEvent > kCalmAfter;
    const FramePacer calmPacer(calm ? std::max(pacer.period(), 1.0 / time.calmFrameRate) : 0);
    const FramePacer& paced = idle ? idlePacer : (calm ? calmPacer : pacer);
    // A slow frame rate waits for input rather than sleeping through it, so
    // the first key or click is answered at once.
    if (const int ms = paced.DelayMs(now, Seconds()); ms > 0 && &paced == &pacer)
      SDL_Delay(static_cast<Uint32>(ms));
    else if (ms > 0)
      SDL_WaitEventTimeout(nullptr, ms);
  }
  ShowSubmitted();
  engine.Quit();
  return 0;
}

int Frontend::ScreenshotRun(engine::Engine& engine) {
  const int frames = static_cast<int>(std::lround(options_.after / kStep));
  std::vector<bool> pressed(options_.keys.size(), false);
  for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
    PressDueKeys(engine, static_cast<float>(i) * kStep, pressed);
    Tick(engine, kStep);
    Present();
  }
  Draw();
  glFinish();
  const bool saved = SaveScreenshot(options_.screenshot);
  engine.Quit();
  return saved ? 0 : 1;
}

void Frontend::PressDueKeys(engine::Engine& engine, float now, std::vector<bool>& pressed) {
  auto& input = engine.Get<engine::Input>();
  for (size_t k = 0; k < options_.keys.size(); ++k) {
    if (pressed[k] || options_.keys[k].at > now) continue;
    pressed[k] = true;
    // The input spreads the press and the release over two frames.
    input.KeyDown(options_.keys[k].key);
    input.KeyUp(options_.keys[k].key);
  }
}

int Frontend::BenchRun(engine::Engine& engine) {
  std::vector<double> times;
  times.reserve(static_cast<size_t>(options_.benchFrames));
  // A few frames to upload meshes and compile what the driver defers.
  for (int i = 0; i < 5; ++i) {
    Tick(engine, kStep);
    Present();
  }
  glFinish();
  // The play loop's order, so the figures are what a player gets: a frame's
  // time runs from one frame shown to the next.
  const double processorStart = ProcessorSeconds();
  double shown = Seconds();
  for (int i = 0; i < options_.benchFrames && running_; ++i) {
    Advance(engine, kStep);
    scene_->Prepare(ScenePixels());
    if (i > 0) {
      ShowSubmitted();
      const double now = Seconds();
      times.push_back((now - shown) * 1000.0);
      shown = now;
    }
    Submit();
  }
  ShowSubmitted();
  glFinish();
  times.push_back((Seconds() - shown) * 1000.0);
  if (times.size() < 2) return 1;
  const double processorMs = (ProcessorSeconds() - processorStart) * 1000.0 / times.size();
  const double average = std::accumulate(times.begin(), times.end(), 0.0) / times.size();
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const double p99 = sorted[std::min(sorted.size() - 1, static_cast<size_t>(sorted.size() * 0.99))];
  const SceneRenderer::Stats& s = scene_->stats();
  std::printf(
      "bench-frames: %zu frames at %dx%d: average %.2f ms (%.1f fps), median %.2f ms, "
      "99th percentile %.2f ms; "
      "%d draw calls, %d instances, %d culled, %d occluded, %d shadow casters; %s at %d %%; "
      "peak memory %.1f MB; processor %.2f ms a frame\n",
      times.size(), gameWidth_, gameHeight_, average, 1000.0 / average, sorted[sorted.size() / 2],
      p99, s.drawCalls, s.instances, s.culled, s.occluded, s.shadowCasters,
      engine::GraphicsQualityName(scene_->quality()), engine::GraphicsChoice::RenderScale(),
      PeakMemoryMb(), processorMs);
  std::fflush(stdout);
  engine.Quit();
  return 0;
}

}  // namespace render
