/*
 * Checks the engine's built-in meshes by measuring their geometry instead of comparing stored
 * vertex lists. The parameterised tests build one unit primitive per case, validate it, and
 * compare its enclosed volume, bounds and normals with values worked out by formula. The plain
 * tests then cover sharing, sizing, sub-meshes and recalculated normals, and they damage fresh
 * boxes to see what Validate logs. Log is shared state, so tests that read it clear it just before
 * the call they are about.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/mesh.h"

using namespace engine;

namespace {

// Volume by the divergence theorem: positive only when every face of a
// closed mesh winds outward, and right only when no face is missing.
double SignedVolume(const Mesh& m) {
  double sum = 0;
  // Writing i + 2 < size, not i < size - 2, keeps the unsigned arithmetic from wrapping on an
  // empty index list, which then gives a volume of 0.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vector3 a = m.vertices[m.indices[i]];
    const Vector3 b = m.vertices[m.indices[i + 1]];
    const Vector3 c = m.vertices[m.indices[i + 2]];
    // Six times the signed volume of the tetrahedron from the origin to this triangle; parts
    // outside the mesh cancel between near and far faces.
    sum += glm::dot(a, glm::cross(b, c));
  }
  return sum / 6.0;
}

struct PrimitiveCase {
  PrimitiveType type;
  const char* name;
  double volume;  // of the unit primitive
  // Wider for the round shapes, because flat triangles only approximate a curve; the cube and
  // wedge need room for rounding alone.
  double tolerance;
  Vector3 size;  // of its bounds
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

constexpr double kPi = 3.14159265358979;

// Volumes come from the usual formulas. The cylinder has radius 0.5 and height 1, so about 0.785;
// the torus is 2 * pi^2 * R * r^2 with R = 0.5 and r = 0.1, about 0.099, which also gives its
// bounds of 2 * (0.5 + 0.1) = 1.2 across and 0.2 high.
INSTANTIATE_TEST_SUITE_P(
    Unit, PrimitiveTest,
    ::testing::Values(
        PrimitiveCase{PrimitiveType::Cube, "Cube", 1.0, 1e-5, {1, 1, 1}},
        PrimitiveCase{PrimitiveType::Wedge, "Wedge", 0.5, 1e-5, {1, 1, 1}},
        PrimitiveCase{PrimitiveType::Cylinder, "Cylinder", kPi * 0.25, 0.02, {1, 1, 1}},
        PrimitiveCase{PrimitiveType::Sphere, "Sphere", kPi * 4 / 3 * 0.125, 0.03, {1, 1, 1}},
        PrimitiveCase{
            PrimitiveType::Torus, "Torus", 2 * kPi* kPi * 0.5 * 0.01, 0.008, {1.2f, 0.2f, 1.2f}},
        PrimitiveCase{PrimitiveType::Tube, "Tube", kPi*(0.25 - 0.16), 0.01, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrimitiveTest, IsClosedWindsOutwardAndHasTheDocumentedSize) {
  const auto mesh = Mesh::Create(GetParam().type);
  // Has to stop the test on failure, since SignedVolume looks vertices up by index without
  // checking them.
  ASSERT_TRUE(mesh->Validate());
  EXPECT_NEAR(SignedVolume(*mesh), GetParam().volume, GetParam().tolerance);
  const Vector3 size = mesh->bounds().Size();
  EXPECT_NEAR(size.x, GetParam().size.x, 1e-3);
  EXPECT_NEAR(size.y, GetParam().size.y, 1e-3);
  EXPECT_NEAR(size.z, GetParam().size.z, 1e-3);
  EXPECT_NEAR(glm::length(mesh->bounds().center), 0.0f, 1e-3);
}

TEST_P(PrimitiveTest, EveryTriangleFacesTheWayItsNormalsPoint) {
  const auto mesh = Mesh::Create(GetParam().type);
  for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
    // The cross product points to the side from which a, b, c run counter-clockwise. A triangle
    // with no area gives a zero vector, so it fails the strict comparison below as well.
    const Vector3 face =
        glm::cross(mesh->vertices[b] - mesh->vertices[a], mesh->vertices[c] - mesh->vertices[a]);
    const Vector3 normals = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
    ASSERT_GT(glm::dot(face, normals), 0) << "triangle " << i / 3;
  }
}

TEST(MeshTest, SharedPrimitivesAreOneMeshForTheProcess) {
  EXPECT_EQ(Mesh::Shared(PrimitiveType::Cube).get(), Mesh::Shared(PrimitiveType::Cube).get());
  EXPECT_NE(Mesh::Shared(PrimitiveType::Cube).get(), Mesh::Shared(PrimitiveType::Wedge).get());
  EXPECT_NE(Mesh::Create(PrimitiveType::Cube).get(), Mesh::Shared(PrimitiveType::Cube).get());
}

TEST(MeshTest, WedgeRisesTowardPlusZ) {
  const auto wedge = Mesh::Create(PrimitiveType::Wedge);
  // Starts below the wedge's lowest point of -0.5, so an end where no vertex is found stays at -1
  // and fails.
  float highestAtFront = -1, highestAtBack = -1;
  for (const Vector3& v : wedge->vertices) {
    if (v.z < -0.49f) highestAtFront = std::max(highestAtFront, v.y);
    if (v.z > 0.49f) highestAtBack = std::max(highestAtBack, v.y);
  }
  EXPECT_FLOAT_EQ(highestAtFront, -0.5f);
  EXPECT_FLOAT_EQ(highestAtBack, 0.5f);
}

TEST(MeshTest, PartialTubeIsStillClosed) {
  // Half a loop: the cut ends get caps, so the volume is half the pipe's.
  const auto half = Mesh::Tube(0.5f, 0.4f, 1.0f, 180.0f);
  ASSERT_TRUE(half->Validate());
  // About 0.283 for the whole pipe, so 0.141 here.
  EXPECT_NEAR(SignedVolume(*half), kPi * (0.25 - 0.16) / 2, 0.01);
}

TEST(MeshTest, SizedPrimitivesScaleTheirBounds) {
  EXPECT_EQ(Mesh::Box({2, 3, 4})->bounds().Size(), Vector3(2, 3, 4));
  EXPECT_NEAR(Mesh::Plane(10, 20, 4)->bounds().Size().z, 20.0f, 1e-4);
  // Four segments a side need five vertices a side, and 5 * 5 = 25.
  EXPECT_EQ(Mesh::Plane(10, 20, 4)->vertices.size(), 25u);
}

TEST(MeshTest, ValidateNamesWhatIsWrong) {
  struct Case {
    const char* what;
    void (*spoil)(Mesh&);
    const char* logged;
  };
  const Case cases[] = {
      {"index past the vertices", [](Mesh& m) { m.indices[4] = 999; }, "names no vertex"},
      {"half a triangle", [](Mesh& m) { m.indices.pop_back(); }, "whole triangles"},
      {"missing normals", [](Mesh& m) { m.normals.pop_back(); }, "normals"},
      {"sub-mesh too long",
       [](Mesh& m) {
         // 30 + 10 = 40, past the 36 indices of a box's twelve triangles.
         m.subMeshes = {{30, 10}};
       },
       "runs past"},
  };
  for (const Case& c : cases) {
    // A new box for each case, so one kind of damage can't set off the message expected of
    // another.
    auto mesh = Mesh::Box({1, 1, 1});
    c.spoil(*mesh);
    Log::Clear();
    EXPECT_FALSE(mesh->Validate()) << c.what;
    ASSERT_FALSE(Log::Lines().empty()) << c.what;
    EXPECT_NE(Log::Lines().back().text.find(c.logged), std::string::npos) << c.what;
  }
}

TEST(MeshTest, GetSubMeshOutOfRangeIsLoggedAndEmpty) {
  auto mesh = Mesh::Box({1, 1, 1});
  mesh->subMeshes = {{0, 18}, {18, 18}};
  EXPECT_EQ(mesh->GetSubMesh(1).indexStart, 18u);
  Log::Clear();
  // Index 2 is one past the last of two sub-meshes; the caller gets an empty range back and not a
  // failure.
  EXPECT_EQ(mesh->GetSubMesh(2).indexCount, 0u);
  EXPECT_TRUE(Log::ContainsPrefix("Mesh 'Cube': no sub-mesh 2"));
}

TEST(MeshTest, RecalculateNormalsPointOutOfACube) {
  auto mesh = Mesh::Box({1, 1, 1});
  mesh->RecalculateNormals();
  // On a unit cube the corners lie at 0.5 along each axis, so a face normal dotted with its corner
  // gives 0.5, and an inward one gives -0.5.
  for (size_t i = 0; i < mesh->vertices.size(); ++i)
    EXPECT_GT(glm::dot(mesh->normals[i], mesh->vertices[i]), 0.4f);
}

}  // namespace

// Flat faces let the renderer take a triangle's shading from one corner, so a
// mesh with any rounded or two-coloured triangle must not claim them.
TEST(MeshFlatFaces, BoxesAreFlatAndRoundOrBlendedMeshesAreNot) {
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    bool flat;
  };
  // Create and not Shared, because the colours are edited in place and a shared cube would carry
  // them to its other users.
  auto blended = Mesh::Create(PrimitiveType::Cube);
  blended->colors.assign(blended->vertices.size(), Color{1, 1, 1, 1});
  blended->colors[blended->indices[0]] = Color{1, 0, 0, 1};
  // Has vertex colours too, but equal ones, which shows that it is a difference within a triangle
  // that rules flat faces out.
  auto painted = Mesh::Create(PrimitiveType::Cube);
  painted->colors.assign(painted->vertices.size(), Color{0.2f, 0.4f, 0.6f, 1});
  for (const Case& c : {Case{"cube", Mesh::Create(PrimitiveType::Cube), true},
                        Case{"wedge", Mesh::Create(PrimitiveType::Wedge), true},
                        Case{"plane", Mesh::Create(PrimitiveType::Plane), true},
                        Case{"one-colour cube", painted, true},
                        Case{"sphere", Mesh::Create(PrimitiveType::Sphere), false},
                        Case{"cylinder", Mesh::Create(PrimitiveType::Cylinder), false},
                        Case{"cube with a red corner", blended, false}})
    EXPECT_EQ(c.mesh->FlatFaces(), c.flat) << c.name;
}
