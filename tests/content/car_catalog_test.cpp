// The twelve car templates: what the garage shows and every mode spawns.
#include "content/cars/car_catalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/customization/body_entries.h"
#include "content/customization/rim_variants.h"
#include "engine/core/engine.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/menu/garage_car.h"
#include "game/menu/rims.h"

using namespace engine;
using content::CarCatalog;

namespace {

// The engine is declared first because the catalog belongs to the current engine, so asking for it
// earlier would not give this one's.
struct CarCatalogTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Cars");
  CarCatalog& catalog = CarCatalog::Current();
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  // The echo setting is static and outlives the fixture, so it is put back for the tests that
  // follow.
  void TearDown() override { Log::SetEcho(true); }

  // Makes a copy of the template in the test scene. The index must be valid, as the template is
  // dereferenced.
  GameObject& Spawn(int v) { return Instantiate(*catalog.Template(v), scene); }

  static std::vector<MeshRenderer*> Renderers(const GameObject& g) {
    return g.GetComponentsInChildren<MeshRenderer>(true);
  }
  static float Bottom(const GameObject& g) {
    // Starts far above any car, so the first renderer's lowest point replaces it.
    float low = 1e9f;
    for (MeshRenderer* r : Renderers(g)) low = std::min(low, r->WorldBounds().Min().y);
    return low;
  }
  static bool UsesOnly(const GameObject& g, const Material* m) {
    for (MeshRenderer* r : Renderers(g))
      if (r->material().get() != m) return false;
    // Without this an object that has no renderers would pass, as the loop would find nothing to
    // object to.
    return !Renderers(g).empty();
  }
};

TEST_F(CarCatalogTest, TwelveCarsWithPricesRisingFromAFreeFirstCar) {
  ASSERT_EQ(content::CarList().size(), 12u);
  ASSERT_EQ(catalog.Templates().size(), 12u);
  const std::vector<int> prices = content::CarUnlockingPoints();
  ASSERT_EQ(prices.size(), 12u);
  EXPECT_EQ(prices[0], 0);
  // Starts at 2 because the step from the free car to car 1 is checked on its own below. The rise
  // is strict, so no two prices are equal.
  for (size_t v = 2; v < prices.size(); ++v) EXPECT_GT(prices[v], prices[v - 1]) << v;
  EXPECT_GT(prices[1], 0);
  std::set<std::string> names;
  // A set drops duplicates, so a size of 12 means that all names differ.
  for (const auto& info : content::CarList()) names.insert(info.name);
  EXPECT_EQ(names.size(), 12u);
}

TEST_F(CarCatalogTest, EveryTuningIsDrivable) {
  for (int v = 0; v < content::kCarCount; ++v) {
    SCOPED_TRACE(v);
    const content::CarTuning& t = content::FindCar(v)->tuning;
    EXPECT_GT(t.maxSpeedKmh, 100);
    EXPECT_GT(t.engineTorque, 0);
    // The peak must lie strictly between the lowest and highest engine speed.
    EXPECT_LT(t.minEngineRpm, t.peakEngineRpm);
    EXPECT_LT(t.peakEngineRpm, t.maxEngineRpm);
    EXPECT_GE(t.gears, 4);
    EXPECT_GT(t.mass, 500);
    EXPECT_GT(t.steerAngle, t.highSpeedSteerAngle);
    EXPECT_GT(t.cameraDistance, 0);
  }
  // The dearest car is faster than the free one.
  EXPECT_GT(content::FindCar(10)->tuning.maxSpeedKmh, content::FindCar(0)->tuning.maxSpeedKmh);
}

TEST_F(CarCatalogTest, EveryCarIsBuiltOnItsOwnSharedMaterials) {
  // Collects the material pointers of all cars; a size of 12 after the loop proves that no two
  // cars share one.
  std::set<const Material*> bodies, windows, neons;
  for (int v = 0; v < content::kCarCount; ++v) {
    SCOPED_TRACE(v);
    GameObject& car = Spawn(v);
    const Material* body = catalog.BodyMaterial(v).get();
    const Material* window = catalog.WindowMaterial(v).get();
    const Material* neon = catalog.NeonMaterial(v).get();
    bodies.insert(body);
    windows.insert(window);
    neons.insert(neon);
    ASSERT_NE(car.FindChild("Body/Lower"), nullptr);
    EXPECT_EQ(car.FindChild("Body/Lower")->GetComponent<MeshRenderer>()->material().get(), body);
    EXPECT_TRUE(UsesOnly(*car.FindChild(content::kCarWindows), window));
    EXPECT_TRUE(UsesOnly(*car.FindChild(content::kCarNeon), neon));
    // The body material is on the body and nowhere else.
    for (MeshRenderer* r : Renderers(car)) {
      // Parts with other materials are skipped; each part that wears the body material must be a
      // direct child of the body object.
      if (r->material().get() != body) continue;
      EXPECT_EQ(r->gameObject().Parent()->name, content::kCarBody) << r->gameObject().name;
    }
    // "Window" is the breakable pane of the tracks; a car part of that name would be taken for it.
    EXPECT_EQ(car.FindChild("Window"), nullptr);
    for (const auto& child : car.FindChild(content::kCarWindows)->Children())
      EXPECT_NE(child->name, "Window");
    auto* data = car.GetComponent<content::CarTuningData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->vehicleIndex, v);
    // The spawned copy must carry the tuning of its own list entry, with the matching index beside
    // it.
    EXPECT_EQ(data->tuning.maxSpeedKmh, content::FindCar(v)->tuning.maxSpeedKmh);
  }
  EXPECT_EQ(bodies.size(), 12u);
  EXPECT_EQ(windows.size(), 12u);
  EXPECT_EQ(neons.size(), 12u);
}

TEST_F(CarCatalogTest, FourWheelsStandOnTheGroundWithTheBodyAboveIt) {
  for (int v = 0; v < content::kCarCount; ++v) {
    SCOPED_TRACE(v);
    GameObject& car = Spawn(v);
    const content::CarShape& shape = content::FindCar(v)->shape;
    // Even indices are left wheels and the first two are front ones, so wheel 0 needs x < 0 and z
    // > 0, and wheel 3 the opposite.
    for (int w = 0; w < 4; ++w) {
      GameObject* wheel = car.FindChild(std::string("Wheels/") + content::kWheelNames[w]);
      ASSERT_NE(wheel, nullptr);
      const Bounds tyre = wheel->FindChild("Tyre")->GetComponent<MeshRenderer>()->WorldBounds();
      // The tyre must touch y = 0 and be two wheel radii high, which ties the built mesh to the
      // radius in the shape data.
      EXPECT_NEAR(tyre.Min().y, 0, 0.01f);
      EXPECT_NEAR(tyre.Size().y, shape.wheelRadius * 2, 0.01f);
      // FL, FR, RL, RR: left is -X, the nose +Z.
      EXPECT_EQ(wheel->transform.Position().x < 0, w % 2 == 0);
      EXPECT_EQ(wheel->transform.Position().z > 0, w < 2);
    }
    EXPECT_GT(Bottom(*car.FindChild(content::kCarBody)), 0.1f);
    // Covers every part of the car, with 0.01 of slack for rounding below the ground.
    EXPECT_GE(Bottom(car), -0.01f);
  }
}

TEST_F(CarCatalogTest, WheelsCarryEveryRimVariantAndTheRevTurnsTheRearOnes) {
  GameObject& car = Spawn(8);
  auto* garageCar = car.GetComponent<game::GarageCar>();
  ASSERT_NE(garageCar, nullptr);
  ASSERT_EQ(garageCar->rimsScript.size(), 4u);
  for (const auto& rims : garageCar->rimsScript) {
    EXPECT_EQ(rims->carNum, 8);
    // Every wheel holds the full set of variants, and the names must follow the index, so rims[2]
    // is called rims2.
    ASSERT_EQ(rims->rims.size(), static_cast<size_t>(content::kRimVariantCount));
    for (size_t i = 0; i < rims->rims.size(); ++i)
      EXPECT_EQ(rims->rims[i]->name, "rims" + std::to_string(i));
  }
  EXPECT_EQ(garageCar->rotateWheel1->name, "WheelRL");
  EXPECT_EQ(garageCar->rotateWheel2->name, "WheelRR");
  ASSERT_TRUE(garageCar->rev);
  EXPECT_EQ(garageCar->rev->name, content::kCarRev);
  // The rev object must start switched off.
  EXPECT_FALSE(garageCar->rev->activeSelf());
}

TEST_F(CarCatalogTest, PaintingAMaterialRepaintsEveryCopyOfThatCarOnly) {
  GameObject& a = Spawn(3);
  GameObject& b = Spawn(3);
  GameObject& other = Spawn(4);
  // Taken before painting, so the check on car 4 compares with its own earlier colour.
  const Color before =
      other.FindChild("Body/Lower")->GetComponent<MeshRenderer>()->material()->color();
  // Only the catalog's material is changed. Both copies of car 3 show the paint because spawning
  // shares the material and does not clone it.
  catalog.BodyMaterial(3)->SetColor({0.1f, 0.9f, 0.2f, 1});
  for (GameObject* car : {&a, &b})
    EXPECT_EQ(car->FindChild("Body/Cabin")->GetComponent<MeshRenderer>()->material()->color(),
              (Color{0.1f, 0.9f, 0.2f, 1}));
  EXPECT_EQ(other.FindChild("Body/Lower")->GetComponent<MeshRenderer>()->material()->color(),
            before);
  // Must undo the paint in the same material that the cars use.
  catalog.ResetLooks();
  EXPECT_NE(catalog.BodyMaterial(3)->color(), (Color{0.1f, 0.9f, 0.2f, 1}));
}

TEST_F(CarCatalogTest, CarsLeaveTheFactoryInTheirFirstRunPaint) {
  const auto& entries = content::BodyEntries();
  // Car 0's default entry 30 is a skin, car 1's entry 8 a plain colour over its base texture.
  EXPECT_EQ(catalog.BodyMaterial(0)->mainTexture(), entries[30].bodytexture);
  // White leaves the skin's own colours unchanged when the two are multiplied.
  EXPECT_EQ(catalog.BodyMaterial(0)->color(), kWhite);
  // Here the look comes from two sources: the texture from the catalog's defaults and the colour
  // from the body entry.
  EXPECT_EQ(catalog.BodyMaterial(1)->mainTexture(), catalog.DefaultTextures()[1]);
  EXPECT_EQ(catalog.BodyMaterial(1)->color(), entries[8].bodyclor);
  // Car 11 keeps a livery of its own that no body entry holds.
  const auto livery = catalog.BodyMaterial(content::kOwnPaintCar)->mainTexture();
  ASSERT_NE(livery, nullptr);
  // Compares texture pointers, so the livery must be an object that no entry refers to.
  for (const auto& e : entries) EXPECT_NE(e.bodytexture, livery);
}

TEST_F(CarCatalogTest, EachEngineHasItsOwnLooks) {
  catalog.BodyMaterial(2)->SetColor({0, 0, 0, 1});
  // Stays valid for the comparison below, since the fixture's engine and its catalog are still
  // alive.
  const Material* mine = catalog.BodyMaterial(2).get();
  Engine other;  // current while it lives
  EXPECT_NE(CarCatalog::Current().BodyMaterial(2).get(), mine);
  // The black paint was put on the first engine's material and must not show in the second's.
  EXPECT_NE(CarCatalog::Current().BodyMaterial(2)->color(), (Color{0, 0, 0, 1}));
}

TEST_F(CarCatalogTest, IndicesOutsideTheListAreLoggedAndGiveNothing) {
  // Takes one below the range, the first index past its end and one far beyond it.
  for (int bad : {-1, content::kCarCount, 99}) {
    SCOPED_TRACE(bad);
    // Cleared for each index, so the count at the end covers this pass alone.
    Log::Clear();
    EXPECT_EQ(content::FindCar(bad), nullptr);
    EXPECT_EQ(catalog.Template(bad), nullptr);
    EXPECT_EQ(catalog.BodyMaterial(bad), nullptr);
    EXPECT_EQ(catalog.WindowMaterial(bad), nullptr);
    EXPECT_EQ(catalog.NeonMaterial(bad), nullptr);
    GameObject& empty = scene.CreateObject("Empty");
    // Must leave the object as it was, with no children and no garage component.
    content::BuildCar(empty, bad);
    EXPECT_TRUE(empty.Children().empty());
    EXPECT_EQ(empty.GetComponent<game::GarageCar>(), nullptr);
    // The pass makes six calls with a bad index: FindCar, Template, three material lookups and
    // BuildCar. Each has to log at least one line, and a call may log more.
    EXPECT_GE(Log::Lines().size(), 6u);
  }
}

}  // namespace
