/*
 * Pins down when the engine calls a component's hooks and when objects come and go. Most tests
 * attach a recorder that writes its hooks into the fixture's journal, change the object's state or
 * step frames, and compare the journal with the exact sequence expected. Waking happens when a
 * build ends or an object is activated, while starting and updating wait for a frame. Other tests
 * cover lookups, world poses and which hooks the frame loop picks out for a type.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "recorder.h"

using namespace engine;

namespace {

struct LifecycleTest : ::testing::Test {
  std::vector<std::string> journal;  // outlives the engine's teardown hooks
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Test");

  // As a scene builder does: wire the fields, then let it wake.
  Recorder& Make(GameObject& g, const char* label) {
    engine.BeginBuild();
    auto& r = g.AddComponent<Recorder>();
    r.journal = &journal;
    r.label = label;
    // Awake and OnEnable run here, unless an outer build is still open or the object is inactive.
    engine.EndBuild();
    return r;
  }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossTheFirstFrames) {
  GameObject& g = scene.CreateObject("A");
  Make(g, "a");
  // Both hooks have run before any frame; Start waits for the first step.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  engine.Step();
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                               "a:LateUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, BuildDefersAwakeUntilFieldsAreWired) {
  engine.BeginBuild();
  GameObject& g = scene.CreateObject("A");
  Recorder& r = g.AddComponent<Recorder>();
  // The recorder has no journal yet, so a hook run too early would leave no trace here. The full
  // list after EndBuild is what proves that none was lost.
  EXPECT_TRUE(journal.empty());
  r.journal = &journal;
  r.label = "a";
  engine.EndBuild();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  GameObject& parent = scene.CreateObject("P");
  parent.SetActive(false);
  GameObject& child = parent.AddChild("C");
  Make(child, "c");
  // Ending the build did not wake the child, because its parent is off. A whole frame does not
  // wake it either.
  engine.Step();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:Update",
                                               "c:LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationDisablesDescendantsAndStopsUpdates) {
  GameObject& parent = scene.CreateObject("P");
  GameObject& child = parent.AddChild("C");
  Recorder& r = Make(child, "c");
  engine.Step();
  parent.SetActive(false);
  // OnDisable reaches the child during the SetActive call itself, before another frame runs.
  EXPECT_EQ(journal.back(), "c:OnDisable");
  const int before = r.updates;
  engine.RunFrames(3);
  EXPECT_EQ(r.updates, before);
  parent.SetActive(true);
  EXPECT_EQ(journal.back(), "c:OnEnable");
  engine.Step();
  EXPECT_EQ(r.updates, before + 1);
  // Start runs once only, whatever the toggles.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "c:Start"), 1);
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotStartedOrUpdated) {
  GameObject& g = scene.CreateObject("A");
  engine.BeginBuild();
  // Make opens and closes a build of its own inside this one. Only the outer EndBuild wakes the
  // recorder, so it can still be disabled first and gets Awake without OnEnable.
  Recorder& r = Make(g, "a");
  r.SetEnabled(false);
  engine.EndBuild();
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake"}));
  r.SetEnabled(true);
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                               "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndClearsHandles) {
  GameObject& g = scene.CreateObject("A");
  GameObject& child = g.AddChild("B");
  Make(g, "a");
  Recorder& rb = Make(child, "b");
  Ref<GameObject> ref(g);
  Ref<Recorder> childRef(rb);
  engine.Step();
  // Leaves only the hooks of the frame in which the object goes.
  journal.clear();
  Destroy(&g);
  EXPECT_TRUE(ref);  // still there until the frame ends
  engine.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  // The doomed objects still get one full frame. Then OnDisable runs for the parent and the child
  // before either gets OnDestroy.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate",
                                      "a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
  EXPECT_EQ(engine.Scenes().FindAny("A"), nullptr);
}

// The delay counts scaled time: 0.9 s pass, 2 s at scale 0 add nothing, and another 0.2 s make
// 1.1, past the 1 s asked for.
TEST_F(LifecycleTest, DelayedDestroyWaitsInGameTime) {
  GameObject& g = scene.CreateObject("A");
  Ref<GameObject> ref(g);
  Destroy(&g, 1.0f);
  engine.Advance(0.9f);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(0);
  engine.Advance(2.0f);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(1);
  engine.Advance(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject& g = scene.CreateObject("A");
  Recorder& r = Make(g, "a");
  Ref<Recorder> ref(r);
  Destroy(&r);
  engine.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(g.GetComponent<Recorder>(), nullptr);
  // Only the component goes; its object can still be found by name.
  EXPECT_NE(engine.Scenes().FindAny("A"), nullptr);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    std::vector<std::string>* journal = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      // No build is open, so the recorder wakes inside AddComponent while its journal is still
      // null. Its Awake and OnEnable therefore go unrecorded.
      auto& r = gameObject().AddComponent<Recorder>();
      r.journal = journal;
      r.label = "late";
    }
  };
  GameObject& g = scene.CreateObject("A");
  g.AddComponent<Spawner>().journal = &journal;
  engine.Step();
  EXPECT_TRUE(journal.empty());  // woke before its fields were set; no update yet
  engine.Step();
  // Start and the first Update come together in the next frame, not in the one that added the
  // component.
  EXPECT_EQ(journal, (std::vector<std::string>{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, FindsByNameTagAndType) {
  GameObject& a = scene.CreateObject("Car");
  a.tag = "Player";
  Make(a, "a");
  GameObject& hidden = scene.CreateObject("Hidden");
  hidden.SetActive(false);
  hidden.AddChild("Deep");
  EXPECT_EQ(engine.Scenes().Find("Car"), &a);
  // Find passes over inactive objects, whereas FindAny returns them and also the children below
  // them.
  EXPECT_EQ(engine.Scenes().Find("Hidden"), nullptr);
  EXPECT_EQ(engine.Scenes().FindAny("Hidden"), &hidden);
  EXPECT_NE(engine.Scenes().FindAny("Deep"), nullptr);
  EXPECT_EQ(engine.Scenes().FindWithTag("Player"), &a);
  EXPECT_NE(engine.FindObjectOfType<Recorder>(), nullptr);
  // Looking up by type name must give the very same component as looking up by type.
  EXPECT_EQ(engine.FindComponentByType("Recorder"), engine.FindObjectOfType<Recorder>());
  EXPECT_EQ(hidden.FindChild("Deep")->Parent(), &hidden);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPose) {
  GameObject& a = scene.CreateObject("A");
  a.transform.localPosition = {10, 0, 0};
  a.transform.localRotation = Euler(0, 90, 0);
  GameObject& b = scene.CreateObject("B");
  b.transform.localPosition = {0, 0, 5};
  // The child's local pose has to change so that its world position stays at (0, 0, 5) under a
  // parent that is moved and turned.
  b.SetParent(&a);
  EXPECT_NEAR(glm::distance(b.transform.Position(), Vector3(0, 0, 5)), 0, 1e-4);
  // A yaw of 90 degrees turns +Z into +X, so one unit ahead of (10, 0, 0) is (11, 0, 0).
  EXPECT_NEAR(glm::distance(a.transform.TransformPoint({0, 0, 1}), Vector3(11, 0, 0)), 0, 1e-4);
  // Worked out directly from the angles, to compare with the rotation the transform holds after
  // they are set. The angles must also read back unchanged within the tolerance.
  const Vector3 e = Euler(10, 20, 30) * Vector3(1, 2, 3);
  Transform& t = scene.CreateObject("C").transform;
  t.SetEulerAngles({10, 20, 30});
  const Vector3 back = t.EulerAngles();
  EXPECT_NEAR(back.x, 10, 1e-3);
  EXPECT_NEAR(back.y, 20, 1e-3);
  EXPECT_NEAR(back.z, 30, 1e-3);
  EXPECT_NEAR(glm::distance(t.Rotation() * Vector3(1, 2, 3), e), 0, 1e-4);
}

}  // namespace

namespace {

// The frame loop only calls hooks a type overrides: overrides inherited
// from a middle class, or hidden in a private section, must still run.
struct MiddleUpdater : engine::Component {
  // Counts calls, so a hook that is skipped or called twice in a frame shows up.
  int updates = 0;
  void Update() override { ++updates; }
};
// Declares no Update of its own, so a check limited to the class's own members would miss the
// inherited one.
struct LeafOfMiddle : MiddleUpdater {};
class PrivateLateUpdater : public engine::Component {
 public:
  int lateUpdates = 0;

 private:
  // The engine calls this through the base class, where access is checked on the base's
  // declaration, so being private here must not hide it.
  void LateUpdate() override { ++lateUpdates; }
};

TEST(FrameHooks, InheritedAndPrivateOverridesStillRun) {
  engine::Engine engine;
  engine::Scene& scene = engine.Scenes().CreateScene("Hooks");
  engine::GameObject& g = scene.CreateObject("G");
  auto& leaf = g.AddComponent<LeafOfMiddle>();
  auto& hidden = g.AddComponent<PrivateLateUpdater>();
  // Both components woke when added, as no build is open, so the first of the three frames already
  // counts.
  engine.RunFrames(3);
  EXPECT_EQ(leaf.updates, 3);
  EXPECT_EQ(hidden.lateUpdates, 3);
  // Checked while compiling: the base class has no frame hooks, and the leaf has exactly the
  // update bit.
  static_assert(engine::FrameHooksOf<engine::Component>() == 0);
  static_assert(engine::FrameHooksOf<LeafOfMiddle>() == (1u << engine::kHookUpdate));
}

}  // namespace
