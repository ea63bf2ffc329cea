/*
 * Gives the physics tests a component that records events and a fixture that builds boxes and
 * bodies in a fresh engine and scene. A test creates its objects, attaches logs, advances time and
 * reads back the recorded strings or the details of the latest collision enter. The builders set
 * fields between BeginBuild and EndBuild, so components wake with their final values.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

// Writes every physics event it hears as "Kind:OtherObject".
class ContactLog : public engine::Component {
  TR_COMPONENT(ContactLog, engine::Component)
 public:
  std::vector<std::string> events;
  // This and the fields below describe the latest collision enter; stay and exit events leave them
  // alone.
  float lastRelativeSpeed = 0;
  engine::Vector3 lastNormal{0, 0, 0};
  int lastContactCount = 0;
  std::string lastBodyObject;

  // Matches the whole string, so "TriggerEnter:Sled" does not count "TriggerEnter:SledPart0".
  int Count(const std::string& e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
  }
  void OnTriggerEnter(engine::Collider& o) override { Note("TriggerEnter", o); }
  void OnTriggerStay(engine::Collider& o) override { Note("TriggerStay", o); }
  void OnTriggerExit(engine::Collider& o) override { Note("TriggerExit", o); }
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("CollisionEnter", *c.collider);
    lastRelativeSpeed = glm::length(c.relativeVelocity);
    lastContactCount = c.contactCount();
    // Without contact points the normal of an earlier hit stays, so check lastContactCount too.
    if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
    lastBodyObject = c.gameObject ? c.gameObject->name : "";
  }
  void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", *c.collider); }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", *c.collider); }

 private:
  // Stores a copy of the collider object's name, so entries stay readable after that object is
  // destroyed.
  void Note(const char* kind, engine::Collider& o) {
    events.push_back(std::string(kind) + ":" + o.gameObject().name);
  }
};

// A scene with an engine; objects are built as content builds them (fields
// first, then they wake).
struct PhysicsTest : ::testing::Test {
  // Must stay above scene, whose initialiser uses it.
  engine::Engine engine;
  engine::Scene& scene = engine.Scenes().CreateScene("Physics");

  engine::GameObject& Box(const std::string& name, const engine::Vector3& pos,
                          const engine::Vector3& size, bool trigger = false) {
    // May run inside a build the test has already opened; the pairs nest.
    engine.BeginBuild();
    engine::GameObject& g = scene.CreateObject(name);
    g.transform.localPosition = pos;
    auto& box = g.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    engine.EndBuild();
    return g;
  }
  // Its top lies at y = 0, so a unit box rests with its centre at 0.5.
  engine::GameObject& Ground() { return Box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }
  engine::Rigidbody& Body(engine::GameObject& g, float mass = 1) {
    engine.BeginBuild();
    auto& rb = g.AddComponent<engine::Rigidbody>();
    rb.SetMass(mass);
    engine.EndBuild();
    return rb;
  }
  engine::GameObject& DynamicBox(const std::string& name, const engine::Vector3& pos,
                                 const engine::Vector3& size = {1, 1, 1}, float mass = 1) {
    engine.BeginBuild();
    engine::GameObject& g = scene.CreateObject(name);
    g.transform.localPosition = pos;
    g.AddComponent<engine::BoxCollider>().SetSize(size);
    g.AddComponent<engine::Rigidbody>().SetMass(mass);
    engine.EndBuild();
    return g;
  }
  // In the tests this name hides the engine's own log, which is reached as engine::Log.
  ContactLog& Log(engine::GameObject& g) { return g.AddComponent<ContactLog>(); }
  void Seconds(float s) { engine.Advance(s); }
};
