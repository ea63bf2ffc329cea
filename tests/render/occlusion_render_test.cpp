// Occlusion culling leaves the picture as it was: from the street, above the
// roofs, at a corner and from inside a building, the city drawn with it and
// without it is the same to the last pixel, and it does leave things out.
// Set OCCLUSION_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawn_game.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"

namespace {

using engine::Vector3;

class OcclusionRender : public DrawnGame, public ::testing::WithParamInterface<const char*> {
 protected:
  OcclusionRender() : DrawnGame("occlusion", "OCCLUSION_SHOTS") {}
};

INSTANTIATE_TEST_SUITE_P(City, OcclusionRender, ::testing::Values("OpenWorld", "Scene Day Bike"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

TEST_P(OcclusionRender, TheCityLooksTheSameWithAndWithoutIt) {
  ASSERT_TRUE(opened);
  ASSERT_TRUE(host->Start(GetParam()).ok);
  host->Frames(30);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const Vector3 start = camera->transform().Position();
  const struct {
    const char* name;
    Vector3 offset, euler;
  } views[] = {{"street", {0, 0, 0}, camera->transform().EulerAngles()},
               {"roofs", {0, 90, 0}, {25, 40, 0}},
               {"corner", {30, 2, 30}, {4, 225, 0}},
               {"low and turned", {-20, 0.5f, 10}, {-6, 100, 0}},
               {"deep in a block", {200, 5, 200}, {0, 300, 0}}};
  int occluded = 0;
  for (const auto& v : views) {
    camera->transform().SetPosition(start + v.offset);
    camera->transform().SetEulerAngles(v.euler);
    frontend->SetOcclusionCulling(false);
    Shot(std::string(v.name) + "_all");
    const std::vector<uint8_t> all = pixels;
    frontend->SetOcclusionCulling(true);
    Shot(std::string(v.name) + "_culled");
    occluded += frontend->SceneStats().occluded;
    size_t differ = 0;
    for (size_t i = 0; i < all.size(); ++i) differ += all[i] != pixels[i];
    EXPECT_EQ(differ, 0u) << v.name;
  }
  EXPECT_GT(occluded, 0) << "the buildings hide nothing";
}

}  // namespace
