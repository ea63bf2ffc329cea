/*
 * Runs small physics scenes and checks which trigger and collision events an object heard, how
 * often and in what order. A test builds objects with the fixture, attaches a ContactLog to those
 * it watches, lets time pass and then counts strings such as "TriggerEnter:Zone". Logs are
 * attached before time runs, or the first enter would be missed. A body made of several colliders
 * is expected to count as one partner, so it enters, leaves or hits once, however many of its
 * parts touch.
 */
#include "physics_fixture.h"

using namespace engine;

namespace {

// A body made of several boxes, sliding along x without gravity.
struct EventsTest : PhysicsTest {
  GameObject& Sled(const std::string& name, const Vector3& pos, float speed) {
    // Keeps the parts from waking until the body and its three colliders are in place. The root
    // has no collider of its own.
    engine.BeginBuild();
    GameObject& g = scene.CreateObject(name);
    g.transform.localPosition = pos;
    auto& rb = g.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({speed, 0, 0});
    for (int i = 0; i < 3; ++i) {
      GameObject& part = g.AddChild(name + "Part" + std::to_string(i));
      // Puts the parts at z = -1, 0 and 1; at 0.9 deep they leave gaps of 0.1.
      part.transform.localPosition = {0, 0, (i - 1) * 1.0f};
      part.AddComponent<BoxCollider>().SetSize({1, 0.5f, 0.9f});
    }
    engine.EndBuild();
    return g;
  }
};

TEST_F(EventsTest, DrivingThroughAZoneGivesOneEnterStaysAndOneExit) {
  GameObject& zone = Box("Zone", {5, 0, 0}, {2, 4, 6}, true);
  ContactLog& zoneLog = Log(zone);
  GameObject& sled = Sled("Sled", {0, 0, 0}, 10);
  ContactLog& sledLog = Log(sled);
  // The zone covers x 4 to 6 and the sled reaches 0.5 ahead, so at speed 10 they overlap from
  // about 0.35 s to 0.65 s, well inside the run.
  Seconds(1.5f);
  // Which part is named in the enter is left open, so the three counts are summed.
  EXPECT_EQ(zoneLog.Count("TriggerEnter:SledPart0") + zoneLog.Count("TriggerEnter:SledPart1") +
                zoneLog.Count("TriggerEnter:SledPart2"),
            1);
  EXPECT_EQ(sledLog.Count("TriggerEnter:Zone"), 1);
  EXPECT_EQ(sledLog.Count("TriggerExit:Zone"), 1);
  EXPECT_GT(sledLog.Count("TriggerStay:Zone"), 5);
  // Enter comes first, exit last.
  EXPECT_EQ(sledLog.events.front(), "TriggerEnter:Zone");
  EXPECT_EQ(sledLog.events.back(), "TriggerExit:Zone");
}

TEST_F(EventsTest, AKinematicSwitchInsideAZoneAddsNoEnterOrExit) {
  GameObject& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  GameObject& box = DynamicBox("Box", {0, 0, 0});
  box.GetComponent<Rigidbody>()->SetUseGravity(false);
  ContactLog& log = Log(box);
  Seconds(0.2f);
  // The body changes its kind while inside the zone. The contact must carry on through both
  // switches, so the log still shows one enter and no exit.
  box.GetComponent<Rigidbody>()->SetIsKinematic(true);
  Seconds(0.2f);
  box.GetComponent<Rigidbody>()->SetIsKinematic(false);
  Seconds(0.2f);
  EXPECT_EQ(log.Count("TriggerEnter:Zone"), 1);
  EXPECT_EQ(log.Count("TriggerExit:Zone"), 0);
  box.GetComponent<Rigidbody>()->SetIsKinematic(true);
  // A jump by transform, with no movement in between, must still end the contact.
  box.transform.localPosition = {20, 0, 0};
  Seconds(0.1f);
  EXPECT_EQ(log.Count("TriggerExit:Zone"), 1);
  (void)zone;
}

TEST_F(EventsTest, SwitchingToTriggerEndsTheCollisionAndStartsATriggerContact) {
  Ground();
  GameObject& box = DynamicBox("Box", {0, 0.5f, 0});
  ContactLog& log = Log(box);
  Seconds(0.5f);
  ASSERT_EQ(log.Count("CollisionEnter:Ground"), 1);
  // Ground() ran first in an empty scene, so it is root 0.
  GameObject& ground = *scene.Roots()[0];
  ground.GetComponent<BoxCollider>()->SetIsTrigger(true);
  Seconds(0.1f);
  EXPECT_EQ(log.Count("CollisionExit:Ground"), 1);
  EXPECT_EQ(log.Count("TriggerEnter:Ground"), 1);
  // Still the one from before the switch; a trigger starts no new collision.
  EXPECT_EQ(log.Count("CollisionEnter:Ground"), 1);
}

TEST_F(EventsTest, ACollisionReportsItsImpactSpeedAndAnUpwardNormal) {
  Ground();
  // With a half height of 0.5 the gap to the ground is 5, which takes about 1 s to fall and ends
  // at about 9.9.
  GameObject& box = DynamicBox("Box", {0, 5.5f, 0});
  ContactLog& log = Log(box);
  ContactLog& groundLog = Log(*scene.Roots()[0]);
  Seconds(1.5f);
  ASSERT_EQ(log.Count("CollisionEnter:Ground"), 1);
  // Falling 5 m: about sqrt(2 g h) at impact.
  EXPECT_NEAR(log.lastRelativeSpeed, std::sqrt(2 * 9.81f * 5), 0.6f);
  EXPECT_GT(log.lastContactCount, 0);
  EXPECT_GT(log.lastNormal.y, 0.9f);
  EXPECT_EQ(log.lastBodyObject, "Ground");
  // The ground hears it too, with the normal toward itself.
  EXPECT_EQ(groundLog.Count("CollisionEnter:Box"), 1);
  EXPECT_NEAR(groundLog.lastRelativeSpeed, log.lastRelativeSpeed, 1e-3f);
  EXPECT_LT(groundLog.lastNormal.y, -0.9f);
  EXPECT_EQ(groundLog.lastBodyObject, "Box");
}

TEST_F(EventsTest, ABodyOfSeveralBoxesHitsAWallOnceAndBothSidesHear) {
  GameObject& wall = Box("Wall", {4, 0, 0}, {1, 4, 8});
  ContactLog& wallLog = Log(wall);
  GameObject& sled = Sled("Sled", {0, 0, 0}, 5);
  ContactLog& sledLog = Log(sled);
  Seconds(1.5f);
  EXPECT_EQ(sledLog.Count("CollisionEnter:Wall"), 1);
  int enters = 0;
  // rfind with position 0 matches only at the start of the string, and the comparison adds 1 or 0.
  // The name after the colon is left open, as it may be any of the parts.
  for (const std::string& e : wallLog.events) enters += e.rfind("CollisionEnter:", 0) == 0;
  EXPECT_EQ(enters, 1);
}

// Destroys its own object on the first trigger contact.
class SelfDestruct : public Component {
  TR_COMPONENT(SelfDestruct, Component)
 public:
  int* hits = nullptr;  // outlives the component
  void OnTriggerEnter(Collider&) override {
    // Counted outside the component, because the test reads the number after this object is gone.
    ++*hits;
    // Asks for destruction from inside an event callback, while contacts are still being reported.
    Destroy(&gameObject());
  }
};
TR_DEFINE_COMPONENT(SelfDestruct) {}

TEST_F(EventsTest, DestroyedOrDeactivatedObjectsLeaveWithoutStaleEvents) {
  GameObject& zone = Box("Zone", {0, 0, 0}, {10, 4, 4}, true);
  ContactLog& zoneLog = Log(zone);
  GameObject& doomed = DynamicBox("Doomed", {-1, 0, 0});
  doomed.GetComponent<Rigidbody>()->SetUseGravity(false);
  int hits = 0;
  doomed.AddComponent<SelfDestruct>().hits = &hits;
  // A gap of 1 separates this box from Doomed, so the two meet only the zone and not each other.
  GameObject& hidden = DynamicBox("Hidden", {1, 0, 0});
  hidden.GetComponent<Rigidbody>()->SetUseGravity(false);
  ContactLog& hiddenLog = Log(hidden);
  engine.RunFrames(3);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(hiddenLog.Count("TriggerEnter:Zone"), 1);
  hidden.SetActive(false);
  engine.RunFrames(10);
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Doomed"), 1);
  // An object that is destroyed or deactivated leaves silently: neither side gets an exit.
  EXPECT_EQ(zoneLog.Count("TriggerExit:Doomed"), 0);
  EXPECT_EQ(zoneLog.Count("TriggerExit:Hidden"), 0);
  EXPECT_EQ(hiddenLog.Count("TriggerExit:Zone"), 0);
  zoneLog.events.clear();
  // Back in the zone: a fresh enter.
  hidden.SetActive(true);
  engine.RunFrames(3);
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Hidden"), 1);
}

TEST_F(EventsTest, IgnoredLayersPassThroughWithoutEvents) {
  Physics::IgnoreLayerCollision(8, 9);
  GameObject& ground = Ground();
  // Set after the object was built, so physics has to notice a later change of layer.
  ground.layer = 9;
  GameObject& zone = Box("Zone", {0, 3, 0}, {4, 1, 4}, true);
  zone.layer = 9;
  GameObject& ghost = DynamicBox("Ghost", {0, 5, 0});
  ghost.layer = 8;
  ContactLog& log = Log(ghost);
  Seconds(1.5f);
  // In 1.5 s it falls about 11 units, through the zone and the ground, whose top is at 0.
  EXPECT_LT(ghost.transform.localPosition.y, -1);
  EXPECT_TRUE(log.events.empty());
  // Allowed again: the next body lands.
  Physics::IgnoreLayerCollision(8, 9, false);
  // At x = 5 it falls beside the zone, which ends at x = 2, and meets only the ground.
  GameObject& lander = DynamicBox("Lander", {5, 2, 0});
  lander.layer = 8;
  Seconds(1.5f);
  EXPECT_NEAR(lander.transform.localPosition.y, 0.5f, 0.06f);
}

TEST_F(EventsTest, ATriggerOnABodyFollowsItAndTellsTheBodysObject) {
  Box("Post", {6, 0, 0}, {0.5f, 2, 0.5f});
  engine.BeginBuild();
  GameObject& car = scene.CreateObject("Car");
  auto& rb = car.AddComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetVelocity({4, 0, 0});
  GameObject& sensor = car.AddChild("Sensor");
  sensor.transform.localPosition = {2, 0, 0};
  auto& box = sensor.AddComponent<BoxCollider>();
  box.SetSize({1, 1, 1});
  box.SetIsTrigger(true);
  engine.EndBuild();
  ContactLog& carLog = Log(car);
  ContactLog& sensorLog = Log(sensor);
  // The sensor's front starts at x = 2.5 and the post begins at 5.75, so at speed 4 they touch
  // after about 0.8 s.
  Seconds(1.0f);
  // The event reaches the body's object as well as the child that holds the collider.
  EXPECT_EQ(carLog.Count("TriggerEnter:Post"), 1);
  EXPECT_EQ(sensorLog.Count("TriggerEnter:Post"), 1);
  // A trigger does not stop the body.
  EXPECT_NEAR(rb.velocity().x, 4, 1e-3f);
}

}  // namespace
