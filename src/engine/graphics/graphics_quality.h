#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How much the window spends on a frame. LOW keeps to what a software
// rasteriser can carry; HIGH adds sun shadows from a shadow map, multisampled
// edges and anisotropic filtering. Only the front end draws by it: game logic
// never reads it.
enum class GraphicsQuality { Low = 0, Medium = 1, High = 2 };

inline constexpr int kGraphicsQualityCount = 3;
// Share of the window's pixels the 3D scene is drawn at, in percent.
inline constexpr int kMinRenderScale = 50, kMaxRenderScale = 100;

// "low", "medium" or "high", in any case.
std::optional<GraphicsQuality> GraphicsQualityFromName(std::string_view name);
const char* GraphicsQualityName(GraphicsQuality quality);  // "LOW", "MEDIUM", "HIGH"

// What the window draws at, for the whole process: the command line's
// choice for this run, else the player's saved one (the comfort settings),
// else the renderer's pick on first start.
class GraphicsChoice {
 public:
  static GraphicsQuality Quality();
  static int RenderScale();

  // The front end, once it knows the renderer.
  static void SetRendererPick(GraphicsQuality quality);
  static GraphicsQuality RendererPick();
  // The command line's values, which hold until the player picks others.
  static void Force(std::optional<GraphicsQuality> quality, std::optional<int> renderScale);
  // The player's picks: into the comfort settings (the caller saves them).
  static void Choose(GraphicsQuality quality);
  static void ChooseRenderScale(int percent);
};

}  // namespace engine
