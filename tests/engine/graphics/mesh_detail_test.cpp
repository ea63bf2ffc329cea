/*
 * Checks that round shapes drawn small are swapped for meshes with fewer triangles without the
 * outline visibly changing. The true outline comes from a formula for each shape, and the mesh's
 * shortfall from it is turned into pixels at the size drawn. Other tests cover which radius counts
 * as round, which meshes must be left alone, and when something is too small to show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/mesh_detail.h"

using namespace engine;

namespace {

// How far the true shape reaches out along the unit direction d.
using Support = float (*)(const Vector3& d);

// Pairs a shared mesh with the exact shape it stands for, so its error can be measured without a
// finer mesh to compare with.
struct RoundCase {
  const char* name;
  PrimitiveType type;
  float reach;  // half the largest side of its bounds
  Support support;
};

float SphereSupport(const Vector3&) {
  return 0.5f;
}
// The round part reaches out by its radius of 0.5 and the ends by half the height. For d = (0.6,
// 0.8, 0) that is 0.3 + 0.4 = 0.7.
float CylinderSupport(const Vector3& d) {
  return 0.5f * std::hypot(d.x, d.z) + 0.5f * std::abs(d.y);
}
// A ring of radius 0.5 with a tube of radius 0.1 around it: 0.6 sideways, but only 0.1 straight
// up.
float TorusSupport(const Vector3& d) {
  return 0.5f * std::hypot(d.x, d.z) + 0.1f;
}

// The largest shortfall of the mesh's outline from the true shape's, over
// directions all round.
float WorstShortfall(const Mesh& mesh, Support support) {
  // Starts at 0, so a mesh that reaches beyond the true shape counts as having no shortfall.
  float worst = 0;
  for (int i = 0; i < 64; ++i)
    for (int j = 1; j < 32; ++j) {
      const float lon = static_cast<float>(i) / 64 * 6.2831853f;
      // j runs from 1 to 31, which leaves out the poles, where all the longitudes would give the
      // same direction. At j = 16 the direction is level.
      const float lat = (static_cast<float>(j) / 32 - 0.5f) * 3.14159265f;
      const Vector3 d{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
      // The farthest vertex along d is how far the mesh reaches that way. This sees only the outer
      // hull, so the hole of a torus is not measured.
      float reach = -1e9f;
      for (const Vector3& v : mesh.vertices) reach = std::max(reach, glm::dot(v, d));
      worst = std::max(worst, support(d) - reach);
    }
  return worst;
}

class MeshDetailTest : public ::testing::TestWithParam<RoundCase> {};

INSTANTIATE_TEST_SUITE_P(
    Round, MeshDetailTest,
    ::testing::Values(RoundCase{"Sphere", PrimitiveType::Sphere, 0.5f, SphereSupport},
                      RoundCase{"Cylinder", PrimitiveType::Cylinder, 0.5f, CylinderSupport},
                      RoundCase{"Torus", PrimitiveType::Torus, 0.6f, TorusSupport}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(MeshDetailTest, SmallerOnScreenDrawsFewerTrianglesWithTheOutlineWithinAPixel) {
  const auto& full = Mesh::Shared(GetParam().type);
  EXPECT_EQ(MeshDetail::For(full, 400).get(), full.get()) << "close up, the mesh itself";
  size_t triangles = full->indices.size() / 3;
  // Walking down in half-pixel steps meets every switch at its largest size;
  // from where the full mesh itself is within a pixel.
  for (float pixels = 70; pixels > 0.5f; pixels -= 0.5f) {
    // Each size is compared with the one before it, so the triangle count may stay or fall on the
    // way down but never rise.
    const auto& shown = MeshDetail::For(full, pixels);
    ASSERT_TRUE(shown->Validate());
    const size_t now = shown->indices.size() / 3;
    EXPECT_LE(now, triangles) << "at " << pixels << " px";
    triangles = now;
    // Dividing by the reach makes the error a share of the radius, and the drawn radius turns that
    // into pixels. A sphere short by 0.02 at 20 pixels gives 0.02 / 0.5 * 20 = 0.8.
    const float shortfall = WorstShortfall(*shown, GetParam().support) / GetParam().reach * pixels;
    EXPECT_LT(shortfall, 1.0f) << "at " << pixels << " px";
  }
  // The loop's last size is 1 pixel, so triangles now holds the count drawn there.
  EXPECT_LE(triangles * 4, full->indices.size() / 3) << "at the smallest, a quarter at most";
}

TEST(MeshDetailTest, ACylinderIsRoundAcrossItsAxisWhicheverWayItLies) {
  const auto& cylinder = Mesh::Shared(PrimitiveType::Cylinder);
  struct Case {
    const char* name;
    Vector3 extents;
    float round;
  };
  // The cases lie along y, x and z in turn. The radius is the extent that two sides share: the
  // largest would give 4 for the pole, and the smallest 0.02 for the disc.
  for (const Case& c :
       {Case{"pole", {0.125f, 4, 0.125f}, 0.125f}, Case{"pipe", {6, 0.3f, 0.3f}, 0.3f},
        Case{"disc", {0.4f, 0.4f, 0.02f}, 0.4f}})
    EXPECT_FLOAT_EQ(MeshDetail::RoundReach(cylinder, c.extents), c.round) << c.name;
  // Spheres and tori are round along their largest side.
  EXPECT_FLOAT_EQ(MeshDetail::RoundReach(Mesh::Shared(PrimitiveType::Sphere), {0.4f, 0.25f, 0.4f}),
                  0.4f);
  EXPECT_FLOAT_EQ(MeshDetail::RoundReach(Mesh::Shared(PrimitiveType::Torus), {0.6f, 0.1f, 0.6f}),
                  0.6f);
}

TEST(MeshDetailTest, BoxesAndMeshesOfTheirOwnAreNeverSwapped) {
  // The last two are spheres as well, but not the shared one. Being round is not enough for a
  // swap, even at a single pixel.
  for (const auto& mesh : {Mesh::Shared(PrimitiveType::Cube), Mesh::Shared(PrimitiveType::Wedge),
                           Mesh::Create(PrimitiveType::Sphere), Mesh::Sphere(2.0f)})
    EXPECT_EQ(MeshDetail::For(mesh, 1).get(), mesh.get()) << mesh->name;
}

TEST(MeshDetailTest, ALampGlobeShowsDownTheStreetAndNotFromAcrossTheMap) {
  // A 720-line view of 60 degrees.
  const float pixelsPerMetre = 720 / (2 * std::tan(glm::radians(30.0f)));
  struct Case {
    float reach, distance;
    bool visible;
  };
  // The scale is about 623.5 pixels for a metre seen from one metre away. A 0.4 m globe is then
  // about 0.62 pixels at 400 m and still shows, but 0.25 at 1000 m and does not.
  for (const Case& c : {Case{0.4f, 100, true}, Case{0.4f, 400, true}, Case{0.4f, 1000, false},
                        Case{0.1f, 200, false}, Case{40, 2000, true}})
    EXPECT_EQ(MeshDetail::PixelRadius(c.reach, c.distance, pixelsPerMetre, 0.3f) >=
                  MeshDetail::kVisiblePixelRadius,
              c.visible)
        << c.reach << " m at " << c.distance << " m";
  // From inside its bounds, it fills the view.
  EXPECT_GT(MeshDetail::PixelRadius(50, 10, pixelsPerMetre, 0.3f), 1000);
}

}  // namespace
