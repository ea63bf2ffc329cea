/*
 * Checks which components sit in the graphics lists, where a blob shadow lands, which light counts
 * as the sun, and how fog, quality levels and named textures behave. The scene tests load a small
 * track in their fixture, change objects through the scene and read the effect back through
 * Graphics::Current(). The later tests load no scene; where they use static accessors such as
 * RenderSettings::Current(), they create an Engine first, because the accessors reach that
 * engine's state.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_renderer.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/render_settings.h"

using namespace engine;

namespace {

// Skips empty slots and sorts the names, so a test compares which renderers are listed and not the
// order the list keeps them in.
std::vector<std::string> RendererNames() {
  std::vector<std::string> out;
  for (const auto& r : Graphics::Current().renderers.Items())
    if (r) out.push_back(r->gameObject().name);
  std::sort(out.begin(), out.end());
  return out;
}

struct GraphicsSceneTest : ::testing::Test {
  Engine engine;
  GraphicsSceneTest() {
    engine.Scenes().SetBuildList({
        {"Track",
         [](Scene& s) {
           auto& ground = CreatePrimitive(s, PrimitiveType::Cube, "Ground");
           // One unit high and centred at -0.5, so its top lies at y = 0, the height the shadow
           // test measures from.
           ground.transform.localScale = {100, 1, 100};
           ground.transform.localPosition = {0, -0.5f, 0};
           auto& ramp = CreatePrimitive(s, PrimitiveType::Wedge, "Ramp");
           ramp.transform.localScale = {4, 2, 8};
           ramp.transform.localPosition = {20, 1, 0};
           auto& car = s.CreateObject("Car");
           car.transform.localPosition = {0, 1, 0};
           // Spans y 0.5 to 1.5 around the car's origin, so it lies between that origin and the
           // ground and the shadow has to look past it.
           CreatePrimitive(car, PrimitiveType::Cube, "Body");
           car.AddComponent<BlobShadow>();
           s.CreateObject("Sun").AddComponent<Light>().intensity = 1.2f;
           s.CreateObject("Dust").AddComponent<ParticleRenderer>();
         }},
        {"Empty", [](Scene&) {}},
    });
    engine.Scenes().LoadScene("Track");
  }
  // The name must exist, as the result is dereferenced unchecked. Inactive objects must be found
  // too: a test switches Car off and fetches it again to switch it on.
  GameObject& Obj(const char* name) { return *engine.Scenes().FindAny(name); }
};

TEST_F(GraphicsSceneTest, ListsFollowEnableDisableAndUnload) {
  Graphics& g = Graphics::Current();
  EXPECT_EQ(RendererNames(), (std::vector<std::string>{"Body", "Ground", "Ramp"}));
  EXPECT_EQ(g.lights.Size(), 1u);
  EXPECT_EQ(g.particles.Size(), 1u);
  EXPECT_EQ(g.shadows.Size(), 1u);
  Obj("Car").SetActive(false);  // takes its child renderer along
  EXPECT_EQ(RendererNames(), (std::vector<std::string>{"Ground", "Ramp"}));
  EXPECT_EQ(g.shadows.Size(), 0u);
  Obj("Ground").GetComponent<MeshRenderer>()->SetEnabled(false);
  EXPECT_EQ(RendererNames(), (std::vector<std::string>{"Ramp"}));
  Obj("Car").SetActive(true);
  Obj("Ground").GetComponent<MeshRenderer>()->SetEnabled(true);
  EXPECT_EQ(RendererNames(), (std::vector<std::string>{"Body", "Ground", "Ramp"}));
  // The list is read after a Step, so the removal need not happen within the call itself.
  engine::Destroy(&Obj("Ramp"));
  engine.Step();
  EXPECT_EQ(RendererNames(), (std::vector<std::string>{"Body", "Ground"}));
  engine.Scenes().LoadScene("Empty");
  EXPECT_EQ(g.renderers.Size(), 0u);
  EXPECT_EQ(g.lights.Size(), 0u);
  EXPECT_EQ(g.shadows.Size(), 0u);
}

TEST_F(GraphicsSceneTest, ManyRemovalsKeepEverySlotRight) {
  Scene& s = *engine.Scenes().ActiveScene();
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 50; ++i)
    boxes.push_back(&CreatePrimitive(s, PrimitiveType::Cube, "Box" + std::to_string(i)));
  // Switches off 0, 3, ..., 48, which is 17 boxes; the next line brings back 0, 6, ..., 48, which
  // is 9. That leaves 8 off and 42 on, so with the track's three the list should hold 45.
  for (int i = 0; i < 50; i += 3) boxes[i]->SetActive(false);
  for (int i = 0; i < 50; i += 6) boxes[i]->SetActive(true);
  size_t expected = 3;  // the track's own
  for (GameObject* b : boxes) expected += b->activeSelf() ? 1 : 0;
  EXPECT_EQ(Graphics::Current().renderers.Size(), expected);
  // Some boxes are off already; switching them off again must not take another renderer's slot.
  for (GameObject* b : boxes) b->SetActive(false);
  EXPECT_EQ(RendererNames(), (std::vector<std::string>{"Body", "Ground", "Ramp"}));
}

TEST_F(GraphicsSceneTest, BlobShadowLiesOnTheGroundAndFadesWithHeight) {
  auto& shadow = *Obj("Car").GetComponent<BlobShadow>();
  auto flat = shadow.Place();
  ASSERT_TRUE(flat);
  EXPECT_NEAR(flat->center.y, 0.03f, 1e-3);  // on the ground, not on the car's own body
  EXPECT_NEAR(flat->normal.y, 1.0f, 1e-4);
  EXPECT_NEAR(flat->alpha, shadow.opacity * (1 - 1.0f / shadow.maxHeight), 1e-3);  // 1 m up
  // No Step follows the move, so Place() has to read the current transform. The heights used here
  // bracket maxHeight: 6 must still give a shadow, 20 must give none.
  Obj("Car").transform.localPosition = {0, 6, 0};
  EXPECT_LT(shadow.Place()->alpha, flat->alpha);
  Obj("Car").transform.localPosition = {0, 20, 0};
  EXPECT_FALSE(shadow.Place());
  Obj("Car").transform.localPosition = {0, 1, 300};  // off the ground's edge
  EXPECT_FALSE(shadow.Place());
}

TEST_F(GraphicsSceneTest, BlobShadowFollowsTheSlopeOfARamp) {
  // The ramp rises 2 over 8 toward +Z; halfway up its surface is 1 above its foot.
  Obj("Car").transform.localPosition = {20, 3, 0};
  const auto on = Obj("Car").GetComponent<BlobShadow>()->Place();
  ASSERT_TRUE(on);
  EXPECT_NEAR(on->center.y, 1.0f, 0.05f);
  // A rise of 2 over 8 gives the normal (0, 4, -1) / sqrt(17), so z is about -0.24.
  EXPECT_LT(on->normal.z, -0.2f);            // leaning back toward the foot of the ramp
  EXPECT_NEAR(on->forward.y, 0.24f, 0.02f);  // heading up the slope
}

TEST_F(GraphicsSceneTest, SunIsTheChosenLightOrTheBrightestDirectional) {
  Graphics& g = Graphics::Current();
  Scene& s = *engine.Scenes().ActiveScene();
  auto& dim = s.CreateObject("Dim").AddComponent<Light>();
  dim.intensity = 0.3f;
  auto& lamp = s.CreateObject("Lamp").AddComponent<Light>();
  lamp.type = LightType::Point;
  lamp.intensity = 9;
  // Brightness alone would pick Lamp at 9, but it is a point light; of the other two, 1.2 beats
  // 0.3.
  EXPECT_EQ(g.Sun()->gameObject().name, "Sun");
  RenderSettings::Current().sun = &dim;
  EXPECT_EQ(g.Sun(), &dim);
  // A chosen light counts only while enabled; after this the choice falls back to brightness.
  dim.SetEnabled(false);
  EXPECT_EQ(g.Sun()->gameObject().name, "Sun");
}

TEST(RenderSettingsTest, FogFactorPerMode) {
  RenderSettings rs;
  EXPECT_EQ(rs.FogFactor(1000), 0.0f);  // fog off
  rs.fog = true;
  rs.fogMode = FogMode::Linear;
  rs.fogStartDistance = 100;
  rs.fogEndDistance = 300;
  // Linear fog is (distance - start) / (end - start), held within 0 and 1: 50 would give -0.25,
  // 200 gives 0.5 and 400 would give 1.5.
  EXPECT_FLOAT_EQ(rs.FogFactor(50), 0);
  EXPECT_FLOAT_EQ(rs.FogFactor(200), 0.5f);
  EXPECT_FLOAT_EQ(rs.FogFactor(400), 1);
  rs.fogMode = FogMode::Exponential;
  rs.fogDensity = 0.01f;
  EXPECT_NEAR(rs.FogFactor(100), 1 - std::exp(-1.0f), 1e-5);
  rs.fogMode = FogMode::ExponentialSquared;
  // Density times distance is 1 here, and its square is 1 too, so both modes agree. At 50 the
  // product is 0.5 and its square 0.25, which tells them apart.
  EXPECT_NEAR(rs.FogFactor(100), 1 - std::exp(-1.0f), 1e-5);
  EXPECT_NEAR(rs.FogFactor(50), 1 - std::exp(-0.25f), 1e-5);
}

TEST(RenderSettingsTest, CurrentBelongsToTheRunningEngine) {
  Engine engine;
  RenderSettings::Current().fog = true;
  RenderSettings::Current().skyTopColor = {1, 0, 0, 1};
  EXPECT_TRUE(Graphics::Current().renderSettings.fog);
  RenderSettings::Reset();
  EXPECT_FALSE(RenderSettings::Current().fog);
  {
    Engine inner;
    EXPECT_FALSE(RenderSettings::Current().fog);
  }
}

TEST(QualitySettingsTest, LevelsHaveNamesAndBadLevelsChangeNothing) {
  Engine engine;
  EXPECT_EQ(QualitySettings::names().size(), 6u);
  EXPECT_EQ(QualitySettings::names()[0], "Very Low");
  QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_FALSE(QualitySettings::Current().blobShadows);
  QualitySettings::SetQualityLevel(4);
  EXPECT_TRUE(QualitySettings::Current().blobShadows);
  Log::Clear();
  // Six names make 0 to 5 the valid range, so these two lie just outside it. Each is refused with
  // one log line and level 4 stays.
  QualitySettings::SetQualityLevel(6);
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
  EXPECT_EQ(Log::Lines().size(), 2u);
  // Higher levels never draw less.
  const auto& levels = Graphics::Current().quality.Levels();
  for (size_t i = 1; i < levels.size(); ++i) {
    EXPECT_GE(levels[i].drawDistanceScale, levels[i - 1].drawDistanceScale);
    EXPECT_GE(levels[i].maxParticles, levels[i - 1].maxParticles);
    EXPECT_GE(levels[i].shadowDistance, levels[i - 1].shadowDistance);
  }
}

TEST(TextureLibraryTest, NamedPicturesAreFoundAndReplaced) {
  Engine engine;
  Graphics& g = Graphics::Current();
  auto first = Texture::Solid("coin", {1, 1, 0, 1});
  g.RegisterTexture(first);
  EXPECT_EQ(g.FindTexture("coin"), first);
  auto second = Texture::Solid("coin", {1, 0.5f, 0, 1});
  g.RegisterTexture(second);
  EXPECT_EQ(g.FindTexture("coin"), second);
  // Lookup is case-sensitive.
  EXPECT_EQ(g.FindTexture("Coin"), nullptr);
  Log::Clear();
  g.RegisterTexture(nullptr);
  EXPECT_EQ(Log::Lines().size(), 1u);
}

}  // namespace
