// The gradient sky as drawn: every pixel the colour along its own ray, and
// the grid's cells handed to the clear only where that colour is flat.
// Set SKY_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "drawn_game.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_settings.h"
#include "render/scene/sky_grid.h"

namespace {

using engine::Vector3;

// The clip-space view directions of a level camera with a 60 degree view.
struct LevelView {
  Vector3 forward{0, 0, 1};
  Vector3 right = Vector3{1, 0, 0} * (std::tan(glm::radians(30.0f)) * 16.0f / 9.0f);
  Vector3 up = Vector3{0, 1, 0} * std::tan(glm::radians(30.0f));
};

TEST(SkyGrid, RowsFallOnWholeSixteenPixelLines) {
  render::SkyGrid grid;
  ASSERT_TRUE(grid.Layout(720));
  EXPECT_FALSE(grid.Layout(720)) << "an unchanged height needs no new upload";
  const auto& corners = grid.Corners();
  const size_t stride = render::SkyGrid::kColumns + 1;
  ASSERT_EQ(corners.size() % stride, 0u);
  for (size_t i = 0; i < corners.size(); i += stride) {
    const float pixel = (corners[i].y + 1) * 0.5f * 720;
    EXPECT_NEAR(pixel, std::round(pixel / 16) * 16, 1e-3f) << "row " << i / stride;
  }
  EXPECT_FLOAT_EQ(corners.front().y, -1);
  EXPECT_FLOAT_EQ(corners.back().y, 1);
  // A height that is not a multiple of the row ends on the top edge.
  ASSERT_TRUE(grid.Layout(100));
  EXPECT_FLOAT_EQ(grid.Corners().back().y, 1);
}

TEST(SkyGrid, GroundCellsAreLeftOutAndOnlyTheHorizonBandIsPerPixel) {
  render::SkyGrid grid;
  grid.Layout(720);
  const auto sky = engine::RenderSettings{}.ResolveSky();
  const size_t all = static_cast<size_t>(render::SkyGrid::kColumns) * 45 * 6;
  const auto drawn = [&grid] { return grid.Interpolated().size() + grid.PerPixel().size(); };
  const LevelView level;
  // Straight up: everything is gradient. Straight down: everything is ground.
  grid.Sort(sky, {0, 1, 0}, level.right, {0, 0, -level.up.y});
  EXPECT_EQ(drawn(), all);
  grid.Sort(sky, {0, -1, 0}, level.right, {0, 0, level.up.y});
  EXPECT_EQ(drawn(), 0u);
  // Level: the lower half dips below the ground line, the upper half does not,
  // and only the rows where the colour turns fast need it at every pixel.
  grid.Sort(sky, level.forward, level.right, level.up);
  EXPECT_GT(drawn(), all / 2);
  EXPECT_LT(drawn(), all * 3 / 4);
  EXPECT_GT(grid.PerPixel().size(), 0u);
  EXPECT_LT(grid.PerPixel().size(), all / 8);
}

class SkyRender : public DrawnGame {
 protected:
  SkyRender() : DrawnGame("sky", "SKY_SHOTS") {}
  // The largest difference, 0..1, between a drawn pixel and the gradient.
  float WorstSkyError(const engine::Camera& camera) const {
    const engine::RenderSettings& rs = engine::RenderSettings::Current();
    const engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
    float worst = 0;
    for (int y = 0; y < height; y += 7)
      for (int x = 0; x < width; x += 7) {
        // Pictures run top-down; screen points count from the bottom.
        const engine::Ray ray =
            camera.ScreenPointToRay({x + 0.5f, static_cast<float>(height - y) - 0.5f}, screen);
        const engine::Color want = rs.SkyColor(ray.direction);
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        worst = std::max({worst, std::abs(pixels[i] / 255.0f - want.r),
                          std::abs(pixels[i + 1] / 255.0f - want.g),
                          std::abs(pixels[i + 2] / 255.0f - want.b)});
      }
    return worst;
  }
};

TEST_F(SkyRender, EveryPixelShowsTheGradientAlongItsRay) {
  ASSERT_TRUE(opened);
  ASSERT_TRUE(host->Start("Demo").ok);
  host->Frames(2);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  ASSERT_EQ(camera->clearFlags, engine::CameraClearFlags::Skybox);
  // The sky alone: nothing else in the world or on the screen.
  camera->cullingMask = 0;
  const engine::Transform* cameraRoot = &camera->transform();
  while (const engine::Transform* parent = cameraRoot->Parent()) cameraRoot = parent;
  for (engine::Scene* scene :
       {host->engine().Scenes().ActiveScene(), &host->engine().Scenes().PersistentScene()})
    for (const auto& root : scene->Roots())
      if (root.get() != &cameraRoot->gameObject()) root->SetActive(false);
  const struct {
    const char* name;
    Vector3 euler;
  } views[] = {{"level", {0, 0, 0}},   {"up", {-40, 30, 0}},   {"down", {35, 0, 0}},
               {"rolled", {8, 0, 28}}, {"ground", {85, 0, 0}}, {"zenith", {-85, 0, 0}}};
  for (const auto& v : views) {
    camera->transform().SetEulerAngles(v.euler);
    Shot(std::string("sky_") + v.name);
    EXPECT_LT(WorstSkyError(*camera), 5.0f / 255) << v.name;
  }
}

}  // namespace
