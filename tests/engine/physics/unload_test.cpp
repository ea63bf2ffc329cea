// Physics objects taken away at every point of a frame, in every way a game
// takes them away: the world must forget them at once and go on stepping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "physics_fixture.h"

using namespace engine;

namespace {

// The Name tables are indexed by these values and EveryCase counts from 0 to the last one. A new
// value needs its text at the same place in the table, and one added at the end also needs a new
// loop bound.
enum class Kind { StaticBox, StaticTrigger, StaticMesh, Body, CompoundBody, Kinematic, Listener };
// All but BetweenFrames are reached from a callback in Cutter. For BetweenFrames the test calls
// Cut itself, outside RunFrames.
enum class Point { FixedUpdate, PhysicsStep, ContactHandler, Update, LateUpdate, BetweenFrames };
enum class Action { Deactivate, Destroy, DestroyPart, DisablePart };

const char* Name(Kind k) {
  static const char* names[] = {"static box",    "static trigger", "static mesh",  "body",
                                "compound body", "kinematic body", "listener body"};
  return names[static_cast<int>(k)];
}
const char* Name(Point p) {
  static const char* names[] = {"FixedUpdate", "physics step", "contact handler",
                                "Update",      "LateUpdate",   "between frames"};
  return names[static_cast<int>(p)];
}
const char* Name(Action a) {
  static const char* names[] = {"deactivate", "destroy", "destroy part", "disable part"};
  return names[static_cast<int>(a)];
}

// Climbs from g through its parents, and counts root as within itself. Contacts name the collider
// that touched, which for a compound body sits on a child such as Hull and not on the target.
bool Within(const GameObject& g, const GameObject& root) {
  for (const GameObject* o = &g; o; o = o->Parent())
    if (o == &root) return true;
  return false;
}

// Pushes its body a little inside every physics step.
class Pusher : public Component, public PhysicsStepListener {
  TR_COMPONENT(Pusher, Component)
 public:
  // DestroyPart can destroy this body while the Pusher lives on, so the reference is tested before
  // each push.
  Ref<Rigidbody> body;
  void OnEnable() override { PhysicsWorld::Current().AddStepListener(*this); }
  // The world was handed a reference to this component, so it has to be taken back when the
  // component is switched off. Existing() can give null, when there is no list left to leave.
  void OnDisable() override {
    if (auto* w = PhysicsWorld::Existing()) w->RemoveStepListener(*this);
  }
  void OnPhysicsStep(float) override {
    if (body) body->AddForce({0.1f, 0, 0});
  }
};
TR_DEFINE_COMPONENT(Pusher) {}

// Takes the target away once armed, at its point of the frame. Sits on the
// witness, which touches the target, so it hears the contacts too.
class Cutter : public Component, public PhysicsStepListener {
  TR_COMPONENT(Cutter, Component)
 public:
  Ref<GameObject> target;
  Point point = Point::Update;
  Action action = Action::Destroy;
  // Set by the tests after a few frames, so that the target is already touching when it goes.
  bool armed = false;
  bool done = false;
  // Scene loads instead of cuts, for the unload cases.
  std::string loadScene;

  void Cut() {
    if (!armed || done) return;
    // Set before acting, so a callback set off by the cut itself cannot cut a second time. It also
    // tells the test that the chosen point was really reached.
    done = true;
    if (!loadScene.empty()) {
      // The target plays no part here: the whole scene goes, including the object this component
      // sits on, so nothing may follow the call.
      Engine::Current().Scenes().LoadScene(loadScene);
      return;
    }
    if (!target) return;
    // The part is the Rigidbody where there is one, else the collider. Taking the body leaves its
    // colliders behind, which then have to count as static; taking the collider of static scenery
    // leaves nothing in the world.
    Component* part = target->GetComponent<Rigidbody>();
    if (!part) part = target->GetComponent<Collider>();
    switch (action) {
      case Action::Deactivate:
        target->SetActive(false);
        break;
      case Action::Destroy:
        engine::Destroy(target.Get());
        break;
      case Action::DestroyPart:
        engine::Destroy(part);
        break;
      case Action::DisablePart:
        part->SetEnabled(false);
        break;
    }
  }
  // Callbacks report their own point on every pass, and the one that matches the setting leads to
  // Cut.
  void At(Point p) {
    if (point == p) Cut();
  }
  void OnEnable() override { PhysicsWorld::Current().AddStepListener(*this); }
  void OnDisable() override {
    if (auto* w = PhysicsWorld::Existing()) w->RemoveStepListener(*this);
  }
  void FixedUpdate() override { At(Point::FixedUpdate); }
  void OnPhysicsStep(float) override { At(Point::PhysicsStep); }
  void Update() override { At(Point::Update); }
  void LateUpdate() override { At(Point::LateUpdate); }
  // Stay and not Enter, because the cutter is armed after the contact began and its Enter event
  // has already gone by.
  void OnCollisionStay(const Collision& c) override { Heard(*c.collider); }
  void OnTriggerStay(Collider& other) override { Heard(other); }

 private:
  // The witness also hears the ground it stands on, so a cut waits for a contact with the target
  // or one of its children. For a scene load any contact will do.
  void Heard(Collider& other) {
    if (point != Point::ContactHandler) return;
    if (!loadScene.empty() || (target && Within(other.gameObject(), *target))) Cut();
  }
};
TR_DEFINE_COMPONENT(Cutter) {}

// Returns the collider so that callers can go on to set its centre.
BoxCollider& AddBox(GameObject& g, const Vector3& size, bool trigger = false) {
  auto& box = g.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(trigger);
  return box;
}

// A target of the given kind touching the witness cube at the origin.
GameObject& BuildTarget(Scene& scene, Kind kind) {
  GameObject& g = scene.CreateObject("Target");
  // The witness spans x from -0.5 to 0.5, and a unit cube centred at 1 starts at 0.5, so the two
  // faces just meet.
  g.transform.localPosition = {1.0f, 0.5f, 0};
  switch (kind) {
    case Kind::StaticBox:
      AddBox(g, {1, 1, 1});
      break;
    case Kind::StaticTrigger:
      // Moved in so that the trigger spans 0.1 to 1.1 and overlaps the witness by 0.4 instead of
      // just meeting its face.
      g.transform.localPosition = {0.6f, 0.5f, 0};
      AddBox(g, {1, 1, 1}, true);
      break;
    case Kind::StaticMesh:
      g.AddComponent<MeshCollider>().SetMesh(Mesh::Box({1, 1, 1}));
      break;
    case Kind::Body:
      AddBox(g, {1, 1, 1});
      g.AddComponent<Rigidbody>();
      break;
    case Kind::CompoundBody: {
      // A body on the root, solids and a sensor on children: a car's shape.
      g.AddComponent<Rigidbody>().SetMass(10);
      GameObject& hull = g.AddChild("Hull");
      AddBox(hull, {1, 0.5f, 1}).SetCenter({0, -0.25f, 0});
      GameObject& cabin = g.AddChild("Cabin");
      // Spans x from 0.6 to 1.4, which leaves a gap of 0.1 to the witness. The hull is therefore
      // the one solid that touches it, and the last test relies on this.
      AddBox(cabin, {0.8f, 0.5f, 0.8f}).SetCenter({0, 0.25f, 0});
      GameObject& sensor = g.AddChild("Sensor");
      // Starts at x = 0.3, so the sensor reaches 0.2 into the witness and a trigger contact goes
      // away together with the solid one.
      AddBox(sensor, {1.4f, 1, 1}, true);
      break;
    }
    case Kind::Kinematic:
      AddBox(g, {1, 1, 1});
      g.AddComponent<Rigidbody>().SetIsKinematic(true);
      break;
    case Kind::Listener: {
      AddBox(g, {1, 1, 1});
      auto& rb = g.AddComponent<Rigidbody>();
      // Gives the world a second step listener. Deactivating this target at PhysicsStep takes it
      // off the list while the world is calling its listeners.
      g.AddComponent<Pusher>().body = &rb;
      break;
    }
  }
  return g;
}

// The ground, a resting witness cube with the cutter on it, and the target.
struct World {
  // Plain pointers into the scene, good only until that scene is unloaded or the object destroyed.
  GameObject* witness = nullptr;
  Cutter* cutter = nullptr;
  GameObject* target = nullptr;
};

World BuildWorld(Scene& scene, std::vector<Kind> kinds) {
  World w;
  GameObject& ground = scene.CreateObject("Ground");
  ground.transform.localPosition = {0, -0.5f, 0};
  AddBox(ground, {40, 1, 40});
  w.witness = &scene.CreateObject("Witness");
  w.witness->transform.localPosition = {0, 0.5f, 0};
  AddBox(*w.witness, {1, 1, 1});
  // A sleeping witness could stop hearing its contacts, and a cut from the contact handler depends
  // on them.
  w.witness->AddComponent<Rigidbody>().SetCanSleep(false);
  w.cutter = &w.witness->AddComponent<Cutter>();
  // Targets share nearly the same place, so several kinds overlap. The cutter gets the last one,
  // or null when kinds is empty.
  for (Kind k : kinds) w.target = &BuildTarget(scene, k);
  w.cutter->target = w.target;
  return w;
}

// What the world holds must be what the scene's live, enabled parts make.
void ExpectWorldMatchesScene(Engine& engine) {
  // Counts what the scene should give and compares it with what the world holds. A collider
  // without a body counts as static: after DestroyPart on the plain body, one body (the witness)
  // and two statics (the ground and the target's box) are expected.
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Flush();
  size_t bodies = 0, statics = 0;
  for (Rigidbody* b : engine.FindObjectsOfType<Rigidbody>())
    if (b->enabled()) ++bodies;
  for (Collider* c : engine.FindObjectsOfType<Collider>())
    if (c->enabled() && !c->attachedRigidbody()) ++statics;
  EXPECT_EQ(world.BodyCount(), bodies);
  EXPECT_EQ(world.StaticColliderCount(), statics);
}

struct Case {
  Kind kind;
  Point point;
  Action action;
};

// Seven kinds, six points and four actions make 168 cases.
std::vector<Case> EveryCase() {
  std::vector<Case> out;
  for (int k = 0; k <= static_cast<int>(Kind::Listener); ++k)
    for (int p = 0; p <= static_cast<int>(Point::BetweenFrames); ++p)
      for (int a = 0; a <= static_cast<int>(Action::DisablePart); ++a)
        out.push_back({static_cast<Kind>(k), static_cast<Point>(p), static_cast<Action>(a)});
  return out;
}

TEST(PhysicsUnloadTest, EveryKindTakenAwayAtEveryPointLeavesTheWorldWhole) {
  for (const Case& c : EveryCase()) {
    SCOPED_TRACE(std::string(Name(c.kind)) + ", " + Name(c.action) + " at " + Name(c.point));
    // A fresh engine for each case, so that nothing left over from one can hide or cause a failure
    // in the next.
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("Physics");
    engine.BeginBuild();
    World w = BuildWorld(scene, {c.kind});
    w.cutter->point = c.point;
    w.cutter->action = c.action;
    engine.EndBuild();
    engine.RunFrames(3);
    ASSERT_GT(PhysicsWorld::Current().ContactCount(), 0u) << "the target must touch the witness";
    w.cutter->armed = true;
    if (c.point == Point::BetweenFrames) w.cutter->Cut();
    engine.RunFrames(4);
    // Without this a case whose callback was not called would pass with nothing taken away.
    EXPECT_TRUE(w.cutter->done);
    ExpectWorldMatchesScene(engine);
    // The world goes on: the witness still rests on the ground.
    engine.RunFrames(20);
    EXPECT_NEAR(w.witness->transform.localPosition.y, 0.5f, 0.05f);
    // The same object is switched back on and must return to the world. After Destroy the pointer
    // in w.target may no longer be used, so this is limited to Deactivate.
    if (c.action == Action::Deactivate) {
      w.target->SetActive(true);
      engine.RunFrames(3);
      ExpectWorldMatchesScene(engine);
    }
  }
}

TEST(PhysicsUnloadTest, LeavingASceneFullOfBodiesAtEveryPointEmptiesTheWorld) {
  const std::vector<Kind> all = {Kind::StaticBox, Kind::StaticTrigger, Kind::StaticMesh,
                                 Kind::Body,      Kind::CompoundBody,  Kind::Kinematic,
                                 Kind::Listener};
  for (int p = 0; p <= static_cast<int>(Point::BetweenFrames); ++p) {
    const Point point = static_cast<Point>(p);
    SCOPED_TRACE(Name(point));
    Engine engine;
    // Filled in by the scene builder, which runs inside LoadScene, and so valid once that has
    // returned.
    Cutter* cutter = nullptr;
    engine.Scenes().SetBuildList({
        {"Full",
         [&](Scene& s) {
           World w = BuildWorld(s, all);
           w.cutter->point = point;
           w.cutter->loadScene = "Empty";
           cutter = w.cutter;
         }},
        {"Empty", [](Scene& s) { s.CreateObject("Nothing"); }},
    });
    ASSERT_TRUE(engine.Scenes().LoadScene("Full"));
    engine.RunFrames(3);
    ASSERT_GT(PhysicsWorld::Current().BodyCount(), 0u);
    cutter->armed = true;
    if (point == Point::BetweenFrames) cutter->Cut();
    engine.RunFrames(3);
    ASSERT_NE(engine.Scenes().GetSceneByName("Empty"), nullptr);
    PhysicsWorld::Current().Flush();
    EXPECT_EQ(PhysicsWorld::Current().BodyCount(), 0u);
    EXPECT_EQ(PhysicsWorld::Current().StaticColliderCount(), 0u);
    EXPECT_EQ(PhysicsWorld::Current().ContactCount(), 0u);
    // And back: the same scene builds and steps again in the same world.
    ASSERT_TRUE(engine.Scenes().LoadScene("Full"));
    // The second build made a new Cutter with armed still false, so the scene is not left again
    // during these frames.
    engine.RunFrames(3);
    ExpectWorldMatchesScene(engine);
  }
}

TEST(PhysicsUnloadTest, UnloadingAnAdditiveSceneLeavesTheOtherOneStepping) {
  Engine engine;
  GameObject* witness = nullptr;
  engine.Scenes().SetBuildList({
      {"Base", [&](Scene& s) { witness = BuildWorld(s, {}).witness; }},
      {"Extra",
       [](Scene& s) {
         for (Kind k : {Kind::Body, Kind::CompoundBody, Kind::Listener, Kind::StaticTrigger})
           BuildTarget(s, k);
       }},
  });
  ASSERT_TRUE(engine.Scenes().LoadScene("Base"));
  ASSERT_TRUE(engine.Scenes().LoadScene("Extra", LoadSceneMode::Additive));
  engine.RunFrames(3);
  // The unload finishes over the following frames, so the scene is looked up only after six of
  // them.
  auto op = engine.Scenes().UnloadSceneAsync("Extra");
  ASSERT_NE(op, nullptr);
  engine.RunFrames(6);
  EXPECT_EQ(engine.Scenes().GetSceneByName("Extra"), nullptr);
  ExpectWorldMatchesScene(engine);
  // Extra brought three bodies and a static trigger. Only the witness of Base may be left.
  EXPECT_EQ(PhysicsWorld::Current().BodyCount(), 1u);
  EXPECT_NEAR(witness->transform.localPosition.y, 0.5f, 0.05f);
}

TEST(PhysicsUnloadTest, ABodyLosingTheSolidThatTouchedHearsTheExitThroughWhatRemains) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Physics");
  engine.BeginBuild();
  World w = BuildWorld(scene, {Kind::CompoundBody});
  engine.EndBuild();
  // Added before the first frame, so it hears the contact begin.
  ContactLog& log = w.witness->AddComponent<ContactLog>();
  engine.RunFrames(3);
  ASSERT_EQ(log.Count("CollisionEnter:Hull"), 1);
  // Only the hull reaches the witness: without it the body stops touching.
  engine::Destroy(w.target->Children()[0].get());
  engine.RunFrames(3);
  // The hull no longer exists to be named, so the exit comes through a solid the body still has.
  // The sensor is a trigger and does not count as one.
  EXPECT_EQ(log.Count("CollisionExit:Cabin"), 1);
  EXPECT_EQ(log.Count("CollisionExit:Hull"), 0);
  ExpectWorldMatchesScene(engine);
}

}  // namespace
