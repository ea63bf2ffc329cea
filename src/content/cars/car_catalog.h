#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/subsystem.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"

namespace content {

// Twelve cars, vehicle indices 0 to 11; the index names a car everywhere.
inline constexpr int kCarCount = 12;
// The one car that keeps its own paint: the menu skips its colour steps.
inline constexpr int kOwnPaintCar = 11;

enum class DriveType { FrontWheel, RearWheel, AllWheel };

// How a car drives, as plain numbers for the vehicle controller.
struct CarTuning {
  float maxSpeedKmh = 160;
  float engineTorque = 400;  // N m at the peak
  float minEngineRpm = 900;
  float peakEngineRpm = 4500;  // where the torque peaks
  float maxEngineRpm = 7000;
  int gears = 5;
  float brakeTorque = 2500;  // N m per wheel
  float mass = 1300;         // kg
  DriveType drive = DriveType::RearWheel;
  float steerAngle = 35;                   // degrees at low speed
  float highSpeedSteerAngle = 8;           // degrees from highSpeedSteerAngleAtSpeed on
  float highSpeedSteerAngleAtSpeed = 100;  // km/h
  float cameraDistance = 6.5f;             // how far behind the vehicle camera sits
  float cameraHeight = 2.2f;
};

// The look of a car's model, built from primitives (metres).
struct CarShape {
  float length = 4.2f;
  float width = 1.8f;
  float bodyHeight = 0.6f;  // lower body slab
  float rideHeight = 0.3f;  // floor above the ground
  float cabinLength = 2.0f;
  float cabinHeight = 0.55f;
  float cabinOffset = -0.2f;  // cabin centre along the car, + toward the nose
  float cabinTaper = 0.9f;    // cabin width relative to the body
  float noseSlope = 0.25f;    // height of the wedge over the bonnet
  float wheelRadius = 0.36f;
  float wheelWidth = 0.26f;
  float wheelbase = 2.6f;
  bool spoiler = false;
  bool pickupBed = false;  // open load bed behind the cabin
  bool roofBar = false;    // light bar on the roof
  bool bullBar = false;    // tubes on the nose
  bool openTop = false;    // no roof: windscreen only
  bool sideScoops = false;
  bool spareWheel = false;  // on the tail
  bool bigExhaust = false;
};

// One car of the list: its name, price, driving numbers and model.
struct CarInfo {
  std::string name;
  int price = 0;  // coins; car 0 is free
  CarTuning tuning;
  CarShape shape;
};

// Every car, by vehicle index.
const std::vector<CarInfo>& CarList();
// Car v, or null (with a logged error) for an index outside the list.
const CarInfo* FindCar(int v);
// The price of every car by vehicle index, as the garage shows them.
std::vector<int> CarUnlockingPoints();

// The cars' shared looks and templates for the running engine. Materials are
// shared assets: the garage paints a car by changing its body, window and
// neon materials, and every copy of that car, in any scene, shows it until
// the game closes.
class CarCatalog : public engine::Subsystem {
 public:
  CarCatalog();
  // The running engine's catalog.
  static CarCatalog& Current();

  int Count() const { return kCarCount; }

  // By vehicle index, as the menu's arrays hold them.
  const std::vector<std::shared_ptr<engine::Material>>& BodyMaterials() const { return body_; }
  const std::vector<std::shared_ptr<engine::Texture>>& DefaultTextures() const {
    return defaultTextures_;
  }
  const std::vector<std::shared_ptr<engine::Material>>& WindowMaterials() const { return window_; }
  const std::vector<std::shared_ptr<engine::Material>>& NeonMaterials() const { return neon_; }
  // One of them, or null (with a logged error) for an index outside the list.
  std::shared_ptr<engine::Material> BodyMaterial(int v) const;
  std::shared_ptr<engine::Material> WindowMaterial(int v) const;
  std::shared_ptr<engine::Material> NeonMaterial(int v) const;

  // Every car's garage model by vehicle index (the menu's PlayerVehicles):
  // it stands on its spot, revs and shows its rims, with no physics.
  const std::vector<engine::Prefab>& Templates() const { return templates_; }
  const engine::Prefab* Template(int v) const;
  // The same cars to drive, by vehicle index (each mode's car list): the
  // model on a rigid body and four raycast wheels with the vehicle kit's
  // controller, tuned.
  const std::vector<engine::Prefab>& DrivingTemplates() const { return driving_; }
  const engine::Prefab* DrivingTemplate(int v) const;

  // Shared by every car: tyres, rim variants, lamps and trim.
  const std::shared_ptr<engine::Material>& Tyre() const { return tyre_; }
  const std::shared_ptr<engine::Material>& Trim() const { return trim_; }
  const std::shared_ptr<engine::Material>& HeadLamp() const { return headLamp_; }
  const std::shared_ptr<engine::Material>& TailLamp() const { return tailLamp_; }
  const std::shared_ptr<engine::Material>& Smoke() const { return smoke_; }
  const std::vector<std::shared_ptr<engine::Material>>& RimMaterials() const { return rims_; }

  // Puts every car's paint, tint and glow back to the factory look.
  void ResetLooks();

 private:
  std::vector<std::shared_ptr<engine::Material>> body_, window_, neon_, rims_;
  std::vector<std::shared_ptr<engine::Texture>> defaultTextures_;
  std::vector<engine::Prefab> templates_, driving_;
  std::shared_ptr<engine::Material> tyre_, trim_, headLamp_, tailLamp_, smoke_;
};

// Names of a car's parts, for the code and scenes that look for them.
inline constexpr const char* kCarBody = "Body";
inline constexpr const char* kCarWindows = "CarWindows";  // not "Window": that is a track pane
inline constexpr const char* kCarWheels = "Wheels";
inline constexpr const char* kCarNeon = "Neon";
inline constexpr const char* kCarRev = "rev";
inline const char* const kWheelNames[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

// Builds car v's garage model onto `car`: model, GarageCar with the rev
// effect, a Rims on every wheel, and the tuning as data. An index outside the
// list is logged and leaves it empty.
void BuildCar(engine::GameObject& car, int v);
// Builds car v to drive: the same model, a rigid body, colliders, four
// raycast wheels and a tuned vehicle controller.
void BuildDrivingCar(engine::GameObject& car, int v);

// Tunes the car's vehicle controller and body mass, and keeps the numbers on
// the car (CarTuningData) for content builders to read (the camera distance).
void ApplyTuning(engine::GameObject& car, const CarTuning& tuning);

// The tuning a car was built with, as data on the car.
class CarTuningData : public engine::Component {
  TR_COMPONENT(CarTuningData, engine::Component)
 public:
  int vehicleIndex = 0;
  CarTuning tuning;
};

}  // namespace content
