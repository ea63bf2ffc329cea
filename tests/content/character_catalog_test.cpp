/*
 * Builds each driver into a scene of its own making and judges the result from its mesh renderers.
 * The fixture's Build makes a root object for an index and passes it to content::BuildCharacter,
 * after which Extent merges the renderers' world boxes and Signature turns parts, colours and
 * height into text. Distinctness is tested by putting such text into sets and comparing their
 * sizes with the character count. The log is cleared first, since the out-of-range case reads a
 * message back from it.
 */
#include "content/characters/character_catalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/graphics/mesh_renderer.h"

using namespace engine;

namespace {

struct CharacterCatalogTest : ::testing::Test {
  // Declared before scene, because members are initialised in declaration order and scene is
  // created through it.
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Drivers");
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }

  GameObject& Build(int m) {
    GameObject& root = scene.CreateObject("Driver" + std::to_string(m));
    content::BuildCharacter(root, m);
    return root;
  }
  static Bounds Extent(const GameObject& g) {
    Bounds all;
    // The first renderer replaces the default box rather than growing it, so whatever a default
    // Bounds covers cannot stretch the result.
    bool first = true;
    for (MeshRenderer* r : g.GetComponentsInChildren<MeshRenderer>(true)) {
      if (first)
        all = r->WorldBounds();
      else
        all.Encapsulate(r->WorldBounds());
      first = false;
    }
    return all;
  }
  // What sets one driver apart at a glance: parts, outfit colours and size.
  static std::string Signature(const GameObject& g) {
    std::string s;
    for (MeshRenderer* r : g.GetComponentsInChildren<MeshRenderer>(true)) {
      const Color c = r->material()->color();
      s += r->gameObject().name + ":" + std::to_string(int(c.r * 255)) + "," +
           std::to_string(int(c.g * 255)) + "," + std::to_string(int(c.b * 255)) + ";";
    }
    // The height is cut to hundredths: 1.837 adds "183".
    return s + std::to_string(int(Extent(g).Size().y * 100));
  }
};

TEST_F(CharacterCatalogTest, FourDriversStandingOnTheirSpotAtTheirHeight) {
  ASSERT_GE(content::CharacterLooks().size(), 4u);
  for (int m = 0; m < static_cast<int>(content::CharacterLooks().size()); ++m) {
    SCOPED_TRACE(m);
    GameObject& d = Build(m);
    ASSERT_NE(d.FindChild("Model/Head"), nullptr);
    ASSERT_NE(d.FindChild("Model/Torso"), nullptr);
    const Bounds b = Extent(d);
    EXPECT_NEAR(b.Min().y, 0, 0.01f);
    EXPECT_NEAR(b.Max().y, content::CharacterLooks()[static_cast<size_t>(m)].height, 0.15f);
  }
}

TEST_F(CharacterCatalogTest, EveryDriverLooksDifferent) {
  std::set<std::string> signatures, torsoColours;
  for (int m = 0; m < content::kCharacterCount; ++m) {
    GameObject& d = Build(m);
    signatures.insert(Signature(d));
    const Color c = d.FindChild("Model/Torso")->GetComponent<MeshRenderer>()->material()->color();
    torsoColours.insert(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b));
  }
  EXPECT_EQ(signatures.size(), static_cast<size_t>(content::kCharacterCount));
  EXPECT_EQ(torsoColours.size(), static_cast<size_t>(content::kCharacterCount));
  EXPECT_EQ(content::CharacterTemplates().size(), static_cast<size_t>(content::kCharacterCount));
}

TEST_F(CharacterCatalogTest, AnIndexOutsideTheListBuildsNothing) {
  for (int bad : {-1, content::kCharacterCount}) {
    // Cleared per index, so the message for -1 cannot satisfy the check for the index past the
    // end.
    Log::Clear();
    GameObject& d = Build(bad);
    EXPECT_TRUE(d.Children().empty());
    EXPECT_TRUE(Log::ContainsPrefix("BuildCharacter: no character"));
  }
}

}  // namespace
