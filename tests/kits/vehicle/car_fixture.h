#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/car_builder.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_settings.h"

// Counts the trigger and collision events its object hears.
class EventCounter : public engine::Component {
  TR_COMPONENT(EventCounter, engine::Component)
 public:
  int triggerEnters = 0, triggerExits = 0, collisionEnters = 0;
  float lastImpactSpeed = 0;
  void OnTriggerEnter(engine::Collider&) override { ++triggerEnters; }
  void OnTriggerExit(engine::Collider&) override { ++triggerExits; }
  void OnCollisionEnter(const engine::Collision& c) override {
    ++collisionEnters;
    lastImpactSpeed = glm::length(c.relativeVelocity);
  }
};

// A flat ground 400 m wide and 6 km long (from z = -3000) and cars built on
// it as content builds them.
struct CarTest : ::testing::Test {
  engine::Engine engine;
  engine::Scene& scene = engine.Scenes().CreateScene("Track");

  CarTest() {
    engine::GameObject& ground = scene.CreateObject("Ground");
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 6000});
  }

  vehicle::CarController& Car(const std::string& name = "Car",
                              const engine::Vector3& at = {0, 0, 0}, float yaw = 0) {
    engine.BeginBuild();
    engine::GameObject& g = scene.CreateObject(name);
    g.transform.localPosition = at;
    g.transform.localRotation = engine::Euler(0, yaw, 0);
    vehicle::CarController& car = vehicle::BuildCar(g);
    engine.EndBuild();
    return car;
  }
  // Frames of one physics step each.
  void Seconds(float s) { engine.Advance(s, 0.02f); }
  // Steps while `keepGoing` says so, for at most `limit` seconds; false on timeout.
  template <typename F>
  bool Until(float limit, F&& done) {
    for (float t = 0; t < limit; t += 0.02f) {
      engine.Step(0.02f);
      if (done()) return true;
    }
    return false;
  }
  static engine::Rigidbody& Body(vehicle::CarController& car) { return *car.rigidbody(); }
  // Puts the car at a speed along its heading at once.
  static void Launch(vehicle::CarController& car, float kmh) {
    Body(car).SetVelocity(car.transform().Forward() * (kmh / 3.6f));
  }
  static float Upright(const vehicle::CarController& car) {
    return glm::dot(car.transform().Up(), engine::kUp);
  }
};
