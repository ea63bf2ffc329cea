// The paint shop's stock: body entries, tints, neon colours, rims, floors.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "content/customization/body_entries.h"
#include "content/customization/garage_looks.h"
#include "content/customization/neon_colors.h"
#include "content/customization/rim_variants.h"
#include "content/customization/window_tints.h"
#include "engine/core/engine.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"

using namespace engine;

namespace {

// Colours go into sets as tuples because std::set needs an ordering, which a tuple supplies
// channel by channel. Comparison is exact, so a difference in one channel, alpha included, makes
// two colours distinct.
std::tuple<float, float, float, float> Key(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

TEST(BodyEntries, ColoursThenSkinsCoveringEveryFirstRunDefault) {
  const auto& entries = content::BodyEntries();
  // The size check is fatal and comes first, because the loop and the closing counts mean little
  // on a short list.
  ASSERT_GE(entries.size(), 33u);
  EXPECT_EQ(content::BodyEntryCount(), static_cast<int>(entries.size()));
  std::set<std::string> names;
  std::set<std::tuple<float, float, float, float>> colours;
  std::set<std::vector<uint8_t>> skins;
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    const content::BodyEntry& e = entries[i];
    names.insert(e.name);
    EXPECT_EQ(e.bodyclor.a, 1);
    // Position alone tells the two kinds apart: entries below kFirstSkinEntry are plain colours,
    // and from that index on they are skins. A colour appended after the skins would fail here.
    if (static_cast<int>(i) < content::kFirstSkinEntry) {
      EXPECT_FALSE(e.IsSkin());
      colours.insert(Key(e.bodyclor));
    } else {
      // This stops the test on failure because the texture is dereferenced below.
      ASSERT_TRUE(e.IsSkin());
      // A skin is drawn on a white base.
      EXPECT_EQ(e.bodyclor, kWhite);
      EXPECT_EQ(e.bodytexture->width(), 128);
      EXPECT_EQ(e.bodytexture->pixels().size(), 128u * 128u * 4u);
      // The whole pixel buffer is the key, so two skins with different names but identical
      // pictures collapse into one element and fail the last count.
      skins.insert(e.bodytexture->pixels());
    }
  }
  // Sets drop duplicates, so a size equal to the number of inserted entries proves that none
  // repeat.
  EXPECT_EQ(names.size(), entries.size());
  EXPECT_EQ(colours.size(), static_cast<size_t>(content::kFirstSkinEntry));
  EXPECT_EQ(skins.size(), entries.size() - content::kFirstSkinEntry);
}

TEST(BodyEntries, SkinsArePatternsNotFlatColours) {
  for (const auto& e : content::BodyEntries()) {
    if (!e.IsSkin()) continue;
    SCOPED_TRACE(e.name);
    std::set<uint32_t> shades;
    const auto& px = e.bodytexture->pixels();
    // Pixels are four bytes each; the first three are packed into one number, so 255, 128, 0
    // becomes 0xFF8000. The fourth byte is left out, so a skin that varies in nothing else still
    // counts as flat.
    for (size_t i = 0; i + 3 < px.size(); i += 4)
      shades.insert(uint32_t(px[i]) << 16 | uint32_t(px[i + 1]) << 8 | px[i + 2]);
    EXPECT_GE(shades.size(), 2u);
  }
}

TEST(WindowTints, SixDistinctSeeThroughTints) {
  const auto& tints = content::WindowTints();
  ASSERT_EQ(tints.size(), 6u);
  std::set<std::tuple<float, float, float, float>> distinct;
  for (const Color& t : tints) {
    EXPECT_GT(t.a, 0.3f);
    EXPECT_LT(t.a, 0.95f);
    distinct.insert(Key(t));
  }
  EXPECT_EQ(distinct.size(), 6u);
}

TEST(NeonColors, ElevenOpaqueColoursWithTheNoGlowEntryAtTen) {
  const auto& colors = content::NeonColors();
  // Eleven entries put the last index at 10, the value kNeonNoGlowEntry has to match below.
  ASSERT_EQ(colors.size(), 11u);
  // The garage's last neon entry is "no glow": it must be a colour the list has.
  EXPECT_EQ(content::kNeonNoGlowEntry, static_cast<int>(colors.size()) - 1);
  std::set<std::tuple<float, float, float, float>> distinct;
  for (const Color& c : colors) {
    EXPECT_EQ(c.a, 1);  // the menu fades the alpha itself
    distinct.insert(Key(c));
  }
  EXPECT_EQ(distinct.size(), 11u);
}

// The engine is declared before the scene because members are initialised in order and the scene
// is created from it. Log echo is switched off for the whole process, so TearDown has to switch it
// back on for later tests.
struct RimVariantsTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Rims");
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }
};

TEST_F(RimVariantsTest, FiveVariantsEachBuiltAndOnlyTheFirstShown) {
  ASSERT_EQ(content::RimVariants().size(), 5u);
  const auto materials = content::MakeRimMaterials();
  GameObject& wheel = scene.CreateObject("Wheel");
  const auto rims = content::BuildRimVariants(wheel, 0.36f, 0.26f, 1, materials);
  ASSERT_EQ(rims.size(), 5u);
  std::set<std::pair<size_t, const Material*>> looks;
  for (size_t i = 0; i < rims.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rims[i]->name, "rims" + std::to_string(i));
    EXPECT_EQ(rims[i]->Parent(), &wheel);
    EXPECT_EQ(rims[i]->activeSelf(), i == 0);
    // Rims 1 to 4 are switched off, so the search has to take in inactive objects for the next
    // assertion to hold.
    const auto parts = rims[i]->GetComponentsInChildren<MeshRenderer>(true);
    ASSERT_FALSE(parts.empty());
    // A look is the part count paired with the first part's material. Two rims may share either
    // one, but not both.
    looks.insert({parts.size(), parts.front()->material().get()});
    // On the outer face of a right-hand wheel, inside the tyre.
    EXPECT_GT(rims[i]->transform.localPosition.x, 0.13f);
    for (MeshRenderer* p : parts) {
      // World height stands for distance from the axle here because the wheel stays where
      // CreateObject put it. The limit repeats the 0.36 passed to BuildRimVariants.
      const Bounds b = p->WorldBounds();
      EXPECT_LE(std::max(std::fabs(b.Min().y), std::fabs(b.Max().y)), 0.36f)
          << p->gameObject().name;
    }
  }
  EXPECT_EQ(looks.size(), 5u);
}

TEST_F(RimVariantsTest, TooFewMaterialsBuildNothing) {
  GameObject& wheel = scene.CreateObject("Wheel");
  auto materials = content::MakeRimMaterials();
  // Three materials are too few, and the builder must find that out before it adds a child: the
  // wheel stays empty and the log names the count.
  materials.resize(3);
  EXPECT_TRUE(content::BuildRimVariants(wheel, 0.36f, 0.26f, -1, materials).empty());
  EXPECT_TRUE(wheel.Children().empty());
  EXPECT_TRUE(Log::ContainsPrefix("BuildRimVariants: 3 materials"));
}

TEST(GarageLooks, ThreeDistinctTexturedFloorsAndAMiddleLevelLight) {
  const auto floors = content::MakeGarageFloorMaterials();
  ASSERT_EQ(floors.size(), static_cast<size_t>(content::kGarageFloorCount));
  ASSERT_EQ(floors.size(), 3u);
  std::set<std::string> names;
  for (const auto& f : floors) {
    ASSERT_NE(f->mainTexture(), nullptr);
    names.insert(f->name);
  }
  EXPECT_EQ(names.size(), 3u);
  // The light switch's middle state is 0.3: the scene starts there.
  EXPECT_FLOAT_EQ(content::GarageLight().intensity, 0.3f);
}

}  // namespace
