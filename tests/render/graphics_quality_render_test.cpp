// The graphics quality a player picks, drawn on Mesa's software rasteriser:
// HIGH casts the sun's shadow from a shadow map, on the side of a pillar
// away from the sun and nowhere else; LOW draws the drawing benchmark's
// world (cars' paint, blob shadows, sky, a track) as the window drew it
// before the setting existed: a picture kept from then, within 4/255. A
// deliberate change to LOW's look replaces the picture.
// Set QUALITY_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "drawn_game.h"
#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "render/stb/stb.h"

namespace {

using engine::GraphicsChoice;
using engine::GraphicsQuality;
using engine::Vector3;

class GraphicsQualityRender : public DrawnGame {
 protected:
  GraphicsQualityRender() : DrawnGame("quality", "QUALITY_SHOTS") {}
  ~GraphicsQualityRender() override { GraphicsChoice::Force(std::nullopt, std::nullopt); }

  // A grey ground, a pillar 4 m tall at the origin, a camera straight above.
  void BuildPillarScene() {
    scene = &host->engine().Scenes().CreateScene("Pillar");
    engine::Scene& scene = *this->scene;
    engine::RenderSettings::Current().ambientLight = {0.3f, 0.3f, 0.3f, 1};
    engine::RenderSettings::Current().fog = false;
    auto grey = engine::Material::Create("Grey", {0.7f, 0.7f, 0.7f, 1});
    engine::GameObject& ground =
        engine::CreatePrimitive(scene, engine::PrimitiveType::Cube, "Ground", grey);
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.transform.localScale = {60, 1, 60};
    engine::GameObject& pillar =
        engine::CreatePrimitive(scene, engine::PrimitiveType::Cube, "Pillar", grey);
    pillar.transform.localPosition = {0, 2, 0};
    pillar.transform.localScale = {1, 4, 1};
    camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera->transform().localPosition = {0, 20, 0};
    camera->transform().localRotation = engine::Euler(90, 0, 0);
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    sun = &scene.CreateObject("Sun").AddComponent<engine::Light>();
    sun->intensity = 1;
    sun->color = {1, 1, 1, 1};
  }

  // Red of the ground at a world point.
  int Ground(const Vector3& at) const {
    const Vector3 p =
        camera->WorldToScreenPoint(at, {static_cast<float>(width), static_cast<float>(height)});
    const int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
    return pixels[(static_cast<size_t>(y) * width + x) * 4];
  }

  engine::Scene* scene = nullptr;
  engine::Camera* camera = nullptr;
  engine::Light* sun = nullptr;
};

TEST_F(GraphicsQualityRender, HighCastsThePillarsShadowAwayFromTheSun) {
  ASSERT_TRUE(opened);
  BuildPillarScene();
  const Vector3 north{0, 0, 2.5f}, south{0, 0, -2.5f}, east{2.5f, 0, 0};
  const struct {
    float yaw;
    Vector3 shaded, lit;
  } suns[] = {{0, north, south}, {180, south, north}, {90, east, north}};
  for (const auto& s : suns) {
    SCOPED_TRACE(s.yaw);
    // Down at 45 degrees: the 4 m pillar throws a shadow 4 m long.
    sun->transform().localRotation = engine::Euler(45, s.yaw, 0);
    GraphicsChoice::Force(GraphicsQuality::High, 100);
    Shot("high_" + std::to_string(static_cast<int>(s.yaw)));
    EXPECT_GT(frontend->SceneStats().shadowCasters, 0);
    const int shaded = Ground(s.shaded), lit = Ground(s.lit);
    EXPECT_LT(shaded + 60, lit) << "no shadow where the sun puts it";
    // Beyond the shadow's tip the ground is lit again.
    EXPECT_NEAR(Ground(s.shaded * 2.4f), lit, 6);
    // MEDIUM has no shadow map (and the pillar no blob shadow).
    GraphicsChoice::Force(GraphicsQuality::Medium, 100);
    Shot("medium_" + std::to_string(static_cast<int>(s.yaw)));
    EXPECT_EQ(frontend->SceneStats().shadowCasters, 0);
    EXPECT_NEAR(Ground(s.shaded), Ground(s.lit), 4);
  }
}

TEST_F(GraphicsQualityRender, ARenderScaleDrawsTheSceneSmallerAndTheFrameStaysWhole) {
  ASSERT_TRUE(opened);
  BuildPillarScene();
  sun->transform().localRotation = engine::Euler(45, 0, 0);
  engine::GameObject& red = engine::CreatePrimitive(*scene, engine::PrimitiveType::Cube, "Red",
                                                    engine::Material::Create("Red", {1, 0, 0, 1}));
  red.transform.localPosition = {5, 0.5f, 5};
  red.transform.localRotation = engine::Euler(0, 30, 0);
  GraphicsChoice::Force(GraphicsQuality::Low, 100);
  Shot("scale_100");
  const std::vector<uint8_t> full = pixels;
  GraphicsChoice::Force(GraphicsQuality::Low, 50);
  Shot("scale_50");
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 720);
  // Flat ground looks the same at half the pixels; only the edges soften.
  size_t same = 0, softened = 0;
  for (size_t i = 0; i < full.size(); i += 4) {
    const int d = std::abs(full[i] - pixels[i]);
    same += d <= 8;
    softened += d > 8;
  }
  EXPECT_GT(same, full.size() / 4 * 95 / 100);
  EXPECT_GT(softened, 0u) << "the scene was not drawn at half size";
}

// The window as a player starts it.
TEST(LowQualityPicture, TheBenchWorldLooksAsItDidBeforeTheSetting) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("turboramp_quality_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "data");
  const std::filesystem::path shot = dir / "low.png";
  const std::string command =
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
      "ASAN_OPTIONS=detect_leaks=0 \"" TURBO_BINARY
      "\" --scene RenderBench --after 0.5 --size 480x270 --mute --quality low"
      " --data-dir \"" +
      (dir / "data").string() + "\" --screenshot \"" + shot.string() + "\" > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::filesystem::path kept = std::filesystem::path(TURBO_SOURCE_DIR) / "tests" / "render" /
                                     "data" / "render_bench_low.png";
  int w = 0, h = 0, wk = 0, hk = 0, n = 0;
  stbi_uc* now = stbi_load(shot.string().c_str(), &w, &h, &n, 4);
  stbi_uc* then = stbi_load(kept.string().c_str(), &wk, &hk, &n, 4);
  ASSERT_NE(now, nullptr);
  ASSERT_NE(then, nullptr);
  ASSERT_EQ(w, wk);
  ASSERT_EQ(h, hk);
  int worst = 0;
  for (size_t i = 0; i < static_cast<size_t>(w) * h * 4; ++i)
    worst = std::max(worst, std::abs(static_cast<int>(now[i]) - static_cast<int>(then[i])));
  EXPECT_LE(worst, 4);
  stbi_image_free(now);
  stbi_image_free(then);
  std::filesystem::remove_all(dir);
}

}  // namespace
