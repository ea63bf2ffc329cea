/*
 * Checks Rigidbody behaviour against figures worked out by hand: a fixture helper builds a box,
 * the test sets up or pushes its body, the world runs, and transform, velocity or log is compared.
 * Time moves in two ways. Seconds and engine.Step drive the engine as a game would, while
 * OnFixedStep runs one physics step of a given length, for tests that need the effect of a single
 * push or a counted number of steps. Many tests switch gravity off so that it cannot blur the axis
 * they measure.
 */
#include "physics_fixture.h"

using namespace engine;

namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderGravityAndRestsOnTheGround) {
  Ground();
  GameObject& box = DynamicBox("Box", {0, 10, 0});
  Seconds(1.0f);
  // Free fall: about g t^2 / 2 in the first second.
  EXPECT_NEAR(box.transform.localPosition.y, 10 - 0.5f * 9.81f, 0.25f);
  // Falling the 9.5 units to the ground takes about 1.4 s, so four seconds in all leave time to
  // settle with the centre half a unit up.
  Seconds(3.0f);
  EXPECT_NEAR(box.transform.localPosition.y, 0.5f, 0.06f);
}

TEST_F(RigidbodyTest, GravityOffFloatsAndTimeScaleZeroFreezes) {
  GameObject& a = DynamicBox("A", {0, 5, 0});
  GameObject& b = DynamicBox("B", {5, 5, 0});
  a.GetComponent<Rigidbody>()->SetUseGravity(false);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(a.transform.localPosition.y, 5);
  const float bY = b.transform.localPosition.y;
  // B still has gravity and is already falling here, so only stopped time can hold it at bY.
  Time::SetTimeScale(0);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(b.transform.localPosition.y, bY);
}

// One step of 0.02 s with a push of 10 along x on a 2 kg body.
struct ForceCase {
  ForceMode mode;
  // Force gives 10 / 2 * 0.02 = 0.1, Acceleration skips the mass for 0.2, Impulse skips the time
  // for 5, and VelocityChange skips both for 10.
  float expectedSpeed;
};

TEST_F(RigidbodyTest, ForceModesScaleByMassAndTimeAsNamed) {
  const ForceCase cases[] = {
      {ForceMode::Force, 10.0f / 2 * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10.0f},
  };
  int i = 0;
  for (const ForceCase& c : cases) {
    // Boxes from earlier rounds stay in the world and move on with each step, so they start 10
    // apart to keep them from touching.
    GameObject& g = DynamicBox("Box" + std::to_string(i), {i * 10.0f, 5, 0}, {1, 1, 1}, 2);
    auto* rb = g.GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->AddForce({10, 0, 0}, c.mode);
    PhysicsWorld::Current().OnFixedStep(0.02f);
    EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f) << "case " << i;
    ++i;
  }
}

TEST_F(RigidbodyTest, ForceOffCentreSpinsAndRelativeForceFollowsHeading) {
  GameObject& g = DynamicBox("Box", {0, 5, 0});
  auto* rb = g.GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  // The push along z lands half a unit from the centre along x, a turning impulse of 0.5 about y.
  // A solid unit cube of mass 1 has inertia 1/6, so about 3 rad/s is expected, well over the
  // bound.
  rb->AddForceAtPosition({0, 0, 1}, {0.5f, 5, 0}, ForceMode::Impulse);
  PhysicsWorld::Current().OnFixedStep(0.02f);
  EXPECT_GT(glm::length(rb->angularVelocity()), 0.5f);

  GameObject& h = DynamicBox("Turned", {10, 5, 0});
  // No step runs between this turn and the push, so the push must use the new heading and not the
  // one the body was built with.
  h.transform.localRotation = Euler(0, 90, 0);
  auto* rh = h.GetComponent<Rigidbody>();
  rh->SetUseGravity(false);
  rh->AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
  PhysicsWorld::Current().OnFixedStep(0.02f);
  // Facing +X after a quarter turn right.
  EXPECT_NEAR(rh->velocity().x, 3, 1e-3f);
  EXPECT_NEAR(rh->velocity().z, 0, 1e-3f);
}

TEST_F(RigidbodyTest, TorqueModesAndExplosionPush) {
  GameObject& g = DynamicBox("Spinner", {0, 5, 0});
  auto* rb = g.GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  // Drag would eat into the spin and spoil the exact values below.
  rb->SetAngularDrag(0);
  rb->AddTorque({0, 2, 0}, ForceMode::VelocityChange);
  PhysicsWorld::Current().OnFixedStep(0.02f);
  EXPECT_NEAR(rb->angularVelocity().y, 2, 1e-3f);
  // Adds 50 * 0.02 = 1 to the spin of 2. The body has turned about y alone, so its own y axis
  // still matches the world's.
  rb->AddRelativeTorque({0, 50, 0}, ForceMode::Acceleration);
  PhysicsWorld::Current().OnFixedStep(0.02f);
  EXPECT_NEAR(rb->angularVelocity().y, 3, 1e-2f);

  // The blast has radius 10 around x = 0: this box is inside it and the one at 30 is outside,
  // which must get exactly nothing. The bound of 5 leaves room for a push that weakens with
  // distance.
  GameObject& near = DynamicBox("Near", {3, 5, 0});
  GameObject& far = DynamicBox("Far", {30, 5, 0});
  for (GameObject* o : {&near, &far}) {
    o->GetComponent<Rigidbody>()->SetUseGravity(false);
    o->GetComponent<Rigidbody>()->AddExplosionForce(10, {0, 5, 0}, 10, 0, ForceMode::Impulse);
  }
  PhysicsWorld::Current().OnFixedStep(0.02f);
  EXPECT_GT(near.GetComponent<Rigidbody>()->velocity().x, 5);
  EXPECT_EQ(far.GetComponent<Rigidbody>()->velocity().x, 0);
}

TEST_F(RigidbodyTest, KinematicBodyStopsStaysAndRestartsFromRest) {
  Ground();
  GameObject& box = DynamicBox("Box", {0, 0.5f, 0});
  auto* rb = box.GetComponent<Rigidbody>();
  rb->SetVelocity({10, 0, 0});
  Seconds(0.2f);
  // Switched while sliding at speed: the velocity must read zero at once, before another step
  // runs.
  rb->SetIsKinematic(true);
  const Vector3 held = box.transform.localPosition;
  EXPECT_EQ(rb->velocity(), Vector3(0, 0, 0));
  Seconds(1.0f);
  EXPECT_EQ(box.transform.localPosition, held);
  // Had the old speed of 10 come back, half a second would carry the box several units, far beyond
  // the 0.05 allowed.
  rb->SetIsKinematic(false);
  Seconds(0.5f);
  EXPECT_NEAR(box.transform.localPosition.x, held.x, 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Ground();
  GameObject& pusher = DynamicBox("Pusher", {-3, 1, 0}, {1, 2, 4}, 10);
  pusher.GetComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject& ball = DynamicBox("Ball", {0, 0.5f, 0});
  for (int i = 0; i < 60; ++i) {
    // Sixty moves of 0.05 bring the pusher from -3 to 0, so its front face ends at 0.5. The other
    // box is half a unit deep on that side and must end up near x = 1.
    pusher.transform.localPosition.x += 0.05f;
    engine.Step();
  }
  EXPECT_NEAR(pusher.transform.localPosition.x, 0, 1e-4f);
  EXPECT_GT(ball.transform.localPosition.x, 0.8f);
}

TEST_F(RigidbodyTest, FrozenAxesHoldUnderPushes) {
  GameObject& g = DynamicBox("Box", {0, 5, 0});
  auto* rb = g.GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
  rb->AddForce({3, 0, 3}, ForceMode::VelocityChange);
  // Off the centre and along z, so this would both move and spin a free body. The two frozen parts
  // of the constraint have to absorb it, while x stays free.
  rb->AddForceAtPosition({0, 0, 5}, {0.5f, 5, 0}, ForceMode::Impulse);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(g.transform.localPosition.z, 0);
  EXPECT_GT(g.transform.localPosition.x, 2.5f);
  EXPECT_NEAR(glm::dot(g.transform.localRotation, Quaternion(1, 0, 0, 0)), 1, 1e-6f);
  rb->SetConstraints(RigidbodyConstraints::None);
  rb->AddForce({0, 0, 2}, ForceMode::VelocityChange);
  Seconds(0.5f);
  EXPECT_GT(g.transform.localPosition.z, 0.9f);
}

TEST_F(RigidbodyTest, DragSlowsAsOneOverOnePlusDragDt) {
  GameObject& g = DynamicBox("Box", {0, 5, 0});
  auto* rb = g.GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetDrag(1);
  rb->SetVelocity({10, 0, 0});
  // Each step divides the speed by 1 + 1 * 0.02, so after 50 steps 10 has dropped to about 3.72.
  for (int i = 0; i < 50; ++i) PhysicsWorld::Current().OnFixedStep(0.02f);
  EXPECT_NEAR(rb->velocity().x, 10 * std::pow(1 / 1.02f, 50), 0.05f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsAndKeepsVelocity) {
  GameObject& g = DynamicBox("Box", {0, 5, 0});
  auto* rb = g.GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetVelocity({1, 0, 0});
  Seconds(0.1f);
  // The jump must not be read as motion: 50 units in one frame would otherwise show up as a huge
  // speed.
  g.transform.localPosition = {50, 5, 50};
  engine.Step();
  EXPECT_NEAR(g.transform.localPosition.x, 50, 0.1f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
  EXPECT_NEAR(rb->position().z, 50, 1e-4f);
}

TEST_F(RigidbodyTest, ChildCollidersFormOneBodyAndANestedBodyStaysApart) {
  Ground();
  engine.BeginBuild();
  GameObject& car = scene.CreateObject("Car");
  car.transform.localPosition = {0, 3, 0};
  car.AddComponent<Rigidbody>().SetMass(100);
  GameObject& lower = car.AddChild("Lower");
  lower.transform.localPosition = {0, -0.5f, 0};
  lower.AddComponent<BoxCollider>().SetSize({2, 0.4f, 4});
  GameObject& wheel = car.AddChild("Wheel");
  wheel.transform.localPosition = {3, 0, 0};
  wheel.AddComponent<SphereCollider>().SetRadius(0.3f);
  // Its own Rigidbody takes the wheel's collider away from the car, which is why the car counts
  // one collider below. At x = 3 it falls clear of the car's box, which ends at x = 1.
  wheel.AddComponent<Rigidbody>();
  engine.EndBuild();
  Seconds(2.0f);
  auto* body = car.GetComponent<Rigidbody>();
  ASSERT_EQ(body->Colliders().size(), 1u);
  // The car rests on its lower box: origin 0.5 above the box centre.
  EXPECT_NEAR(car.transform.localPosition.y, 0.2f + 0.5f, 0.06f);
  EXPECT_NEAR(wheel.transform.Position().y, 0.3f, 0.06f);
  EXPECT_EQ(wheel.GetComponent<SphereCollider>()->attachedRigidbody(),
            wheel.GetComponent<Rigidbody>());
}

TEST_F(RigidbodyTest, ColliderJoinsTheBodyAddedLaterAndLeavesWhenItGoes) {
  Ground();
  GameObject& pane = Box("Pane", {0, 3, 0}, {1, 1, 0.1f});
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(pane.transform.localPosition.y, 3);  // static
  auto& rb = Body(pane);
  // A thin pane may stand or topple, so the height is checked only as below 1.
  Seconds(1.5f);
  EXPECT_EQ(pane.GetComponent<BoxCollider>()->attachedRigidbody(), &rb);
  EXPECT_LT(pane.transform.localPosition.y, 1);
  // Destroys the component and not the object: the collider lives on and must turn static again.
  Destroy(&rb);
  engine.Step();
  EXPECT_EQ(pane.GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(PhysicsWorld::Current().BodyCount(), 0u);
}

TEST_F(RigidbodyTest, BadSettingsAreLoggedAndIgnored) {
  GameObject& g = DynamicBox("Box", {0, 5, 0});
  auto* rb = g.GetComponent<Rigidbody>();
  // The fixture also has an object called engine, but before :: only namespaces and types are
  // looked up, so this still names the namespace.
  engine::Log::Clear();
  rb->SetMass(-1);
  EXPECT_FLOAT_EQ(rb->mass(), 1);
  EXPECT_TRUE(engine::Log::ContainsPrefix("Rigidbody on 'Box': mass must be above 0"));
  Physics::IgnoreLayerCollision(3, 40);
  EXPECT_TRUE(engine::Log::ContainsPrefix("IgnoreLayerCollision: layers 3 and 40"));
}

}  // namespace
