// What was found by searching a hierarchy holds while the hierarchy version
// stays: every change that could alter a search moves it, and poses do not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"

using namespace engine;

namespace {

// Has no data or hooks of its own, so only its being added, switched or destroyed can affect what
// the tests measure.
struct Marker : Component {
  TR_COMPONENT(Marker, Component)
};
TR_DEFINE_COMPONENT(Marker) {}

TEST(HierarchyVersion, MovesForEveryChangeASearchCouldSeeAndNotForPoses) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Test");
  GameObject& root = scene.CreateObject("Root");
  GameObject& other = scene.CreateObject("Other");
  GameObject& child = root.AddChild("Child");
  Marker& marker = child.AddComponent<Marker>();
  engine.Step();
  // The order matters, since each entry works on what the earlier ones left. The child moves under
  // other before other is switched off and on, and the marker is destroyed before the child that
  // carries it.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a component added", [&] { root.AddComponent<Marker>(); }},
      {"a child added", [&] { child.AddChild("Grandchild"); }},
      {"a new parent", [&] { child.SetParent(&other); }},
      {"switched off", [&] { other.SetActive(false); }},
      {"switched on", [&] { other.SetActive(true); }},
      {"a component destroyed",
       [&] {
         // The version is compared only after the Step, so the removal may take effect at once or
         // during that frame.
         Destroy(&marker);
         engine.Step();
       }},
      {"an object destroyed",
       [&] {
         Destroy(&child);
         engine.Step();
       }},
      {"an object made", [&] { scene.CreateObject("Late"); }},
  };
  for (const auto& [what, change] : changes) {
    // Read afresh for each entry, so every change has to move the version by itself and cannot
    // pass on an earlier one's move.
    const uint64_t before = GameObject::HierarchyVersion();
    change();
    EXPECT_NE(GameObject::HierarchyVersion(), before) << what;
  }
  const uint64_t before = GameObject::HierarchyVersion();
  root.transform.localPosition = {3, 0, 0};
  other.transform.SetPosition({0, 5, 0});
  root.SetActive(true);  // already on
  engine.Step();
  EXPECT_EQ(GameObject::HierarchyVersion(), before);
  EXPECT_NE(before, 0u);
}

}  // namespace

namespace {

// A second type on the same object, to show that a search for one type does not return or count
// the other.
struct Other : Component {
  TR_COMPONENT(Other, Component)
};
TR_DEFINE_COMPONENT(Other) {}

// A search by type is kept between registry changes: what joins, leaves or is
// switched off since is seen by the next search, in the registry's order.
TEST(FindObjectsOfType, KeptListsFollowEveryChangeOfTheRegistry) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Test");
  GameObject& a = scene.CreateObject("A");
  Marker& first = a.AddComponent<Marker>();
  a.AddComponent<Other>();
  EXPECT_EQ(engine.FindObjectsOfType<Marker>(), std::vector<Marker*>{&first});
  GameObject& b = scene.CreateObject("B");
  Marker& second = b.AddComponent<Marker>();
  EXPECT_EQ(engine.FindObjectsOfType<Marker>(), (std::vector<Marker*>{&first, &second}));
  EXPECT_EQ(engine.FindObjectsOfType<Other>().size(), 1u);
  a.SetActive(false);
  // Switching off the object hides first, though the component's own enabled flag was not touched.
  // Passing true counts hidden ones as well, hence 2.
  EXPECT_EQ(engine.FindObjectsOfType<Marker>(), std::vector<Marker*>{&second});
  EXPECT_EQ(engine.FindObjectsOfType<Marker>(true).size(), 2u);
  second.SetEnabled(false);
  // Nothing is left to find: first sits on an inactive object and second is itself disabled, so
  // the single search gives null.
  EXPECT_EQ(engine.FindObjectOfType<Marker>(), nullptr);
  second.SetEnabled(true);
  Destroy(&b);
  engine.Step();
  EXPECT_TRUE(engine.FindObjectsOfType<Marker>().empty());
  a.SetActive(true);
  EXPECT_EQ(engine.FindObjectOfType<Marker>(), &first);
  // Made while the first engine still holds a live Marker, so a list kept for the type alone,
  // whatever the engine, would show up here.
  Engine another;
  EXPECT_TRUE(another.FindObjectsOfType<Marker>().empty());
}

}  // namespace
