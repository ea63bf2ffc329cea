// Track hazards and moving props of the stunt levels, built from a level
// file's "props" entries: the component, its visible make-up and its tuning.
#include "content/stunt/stunt_props.h"

#include "content/stunt/heli_charge_zone.h"
#include "content/stunt/plane_fly_by_zone.h"
#include "content/stunt/rearm_on_respawn.h"
#include "engine/animation/timeline_player.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/modes/stunt/ai_car_controllers_traffic.h"
#include "game/modes/stunt/ai_stunt_control.h"
#include "game/modes/stunt/box_explosion.h"
#include "game/modes/stunt/bullet.h"
#include "game/modes/stunt/coming_heli_script.h"
#include "game/modes/stunt/constant_force.h"
#include "game/modes/stunt/controlling_assets.h"
#include "game/modes/stunt/controlling_car_stunts.h"
#include "game/modes/stunt/controlling_helli_copter.h"
#include "game/modes/stunt/firework.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/moving_helicopters.h"
#include "game/modes/stunt/pendulum.h"
#include "game/modes/stunt/random_sky_script.h"
#include "game/modes/stunt/roate_object.h"
#include "game/modes/stunt/rotating_around_y_axis.h"
#include "game/modes/stunt/rotating_child.h"
#include "game/modes/stunt/rotating_propeller.h"
#include "game/modes/stunt/rotating_textures.h"
#include "game/modes/stunt/rotating_tyres.h"
#include "game/modes/stunt/shadow_caster.h"
#include "game/modes/stunt/showing_and_hiding_shadow_caster.h"
#include "game/modes/stunt/truck_rotation.h"
#include "kits/fx/particle_emitter.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_builder.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/waypoints_container.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
namespace lv = content::levels;

namespace {

// Adds one visible piece below the parent. The position and size are local to the parent, and the
// new child is returned so the caller can turn it or add a collider.
GameObject& Part(GameObject& parent, PrimitiveType type, const std::string& name,
                 const std::string& look, const Vector3& at, const Vector3& size) {
  GameObject& g = engine::CreatePrimitive(parent, type, name, lv::LevelLook(look));
  g.transform.localPosition = at;
  g.transform.localScale = size;
  return g;
}

// Reads one vector from three separate numbers, the key plus X, Y and Z. Each axis falls back on
// its own: with "fly" and a fallback of {0, 0, 300}, a file that gives only flyY as 40 yields {0,
// 40, 300}.
Vector3 ParamVector(const lv::Params& p, const std::string& key, const Vector3& fallback) {
  return {p.Number(key + "X", fallback.x), p.Number(key + "Y", fallback.y),
          p.Number(key + "Z", fallback.z)};
}

// Props with moving parts are built at their own size; `size` sets their
// dimensions instead of scaling the children.
Vector3 TakeSize(GameObject& object) {
  // The scale has to be read before it is reset, because the reset wipes out the size the level
  // file gave. Callers that ignore the result make the file's size have no effect on the prop.
  const Vector3 size = object.transform.localScale;
  object.transform.localScale = {1, 1, 1};
  return size;
}

engine::Rigidbody& Body(GameObject& g, float mass, bool gravity) {
  auto& body = g.AddComponent<engine::Rigidbody>();
  body.SetMass(mass);
  body.SetUseGravity(gravity);
  return body;
}

// The size is in the object's own space. An object that keeps its scale passes {1, 1, 1} and lets
// the scale stretch the box, while one that went through TakeSize passes its real dimensions.
engine::BoxCollider& Box(GameObject& g, const Vector3& size, bool trigger) {
  auto& box = g.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(trigger);
  return box;
}

// ---- fireworks ----

template <typename T>
void BuildFirework(GameObject& object, const lv::Prop& prop) {
  // Shared by the rocket and firecracker types. T has to offer launchRange, MeshName(), rig and
  // cf. The component is added before the model because the model's name comes from it.
  TakeSize(object);
  const float thrust = prop.params.Number("thrust", 400);
  auto& rocket = object.AddComponent<T>();
  rocket.launchRange = prop.params.Number("launchRange", 0);
  // The mesh hidden at the end of the flight is found by name.
  Part(object, PrimitiveType::Cylinder, std::string(rocket.MeshName()), "hazard", {0, 0, 0},
       {0.35f, 0.6f, 0.35f})
      .transform.localRotation = engine::Euler(90, 0, 0);
  auto& collider = object.AddComponent<engine::SphereCollider>();
  collider.SetRadius(0.35f);
  auto& body = Body(object, prop.params.Number("mass", 8), true);
  auto& cf = object.AddComponent<game::ConstantForce>();
  // The push is along z, which is why the cylinder is turned by 90 degrees to point its long side
  // that way. With the defaults, a force of 400 on a mass of 8 is an acceleration of 50.
  cf.relativeForce = {0, 0, thrust};
  GameObject& trail = object.AddChild("Trail");
  auto& flames = trail.AddComponent<fx::ParticleEmitter>();
  fx::MakeFlames(flames);
  flames.playOnAwake = true;
  rocket.rig = &body;
  rocket.cf = &cf;
}

// ---- swinging, flying and charging hazards ----

// A pivot high over the track with an arm and a heavy ball below it; the
// pivot turns and drags the solid ball through the car's path.
void BuildPendulum(GameObject& object, const lv::Prop& prop) {
  // The y size is the arm's length and the x size the ball's diameter. Values of 1 or less count
  // as not given, so an unscaled prop gets an arm of 8 and a ball of 2.5, while {3, 10, 1} gives
  // an arm of 10 and a ball of 3.
  const Vector3 size = TakeSize(object);
  const float length = size.y > 1 ? size.y : 8;
  const float ball = size.x > 1 ? size.x : 2.5f;
  // The arm is centred half its length below the pivot, so it reaches from the pivot down to the
  // middle of the ball.
  Part(object, PrimitiveType::Cylinder, "Arm", "metal", {0, -length / 2, 0}, {0.3f, length, 0.3f});
  GameObject& bob =
      Part(object, PrimitiveType::Sphere, "Ball", "hazard", {0, -length, 0}, {ball, ball, ball});
  // The radius is in the ball's own space, where the sphere is one unit wide. At the default scale
  // of 2.5 it comes to 1.25 in the level.
  bob.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
  // The body sits on the pivot and not on the ball, so turning the pivot carries the ball with it.
  // Being kinematic, it is not pushed back when a car runs into the ball.
  Body(object, 500, false).SetIsKinematic(true);
  auto& swing = object.AddComponent<game::pendulum>();
  swing.speed = prop.params.Number("speed", swing.speed);
}

// Shared by the moving, arriving and escort helicopters. The nose points along z: the cabin ends
// at z -1.8 and the tail runs from -1.5 to -4.9, so the two overlap and show no gap.
void HelicopterModel(GameObject& object, const std::string& look) {
  Part(object, PrimitiveType::Sphere, "Cabin", look, {0, 0, 0}, {2.4f, 2.2f, 3.6f});
  Part(object, PrimitiveType::Cube, "Tail", look, {0, 0.3f, -3.2f}, {0.4f, 0.4f, 3.4f});
  GameObject& rotor =
      Part(object, PrimitiveType::Cube, "Rotor", "metal", {0, 1.35f, 0}, {0.3f, 0.08f, 7.5f});
  rotor.AddComponent<game::RotatingPropeller>().speed = 18;
  Part(object, PrimitiveType::Cube, "Skids", "metal", {0, -1.2f, 0}, {1.8f, 0.12f, 2.8f});
}

// Looks the camera up at the moment the prop is built. If the manager or its vehicle camera does
// not exist by then, the result is an empty reference, so the manager's scene has to be up before
// the track is built.
engine::Ref<GameObject> VehicleCameraObject() {
  const auto& gm = game::IngameManager::gm;
  if (!gm || !gm->vehicleCamera) return {};
  return engine::Ref<GameObject>(gm->vehicleCamera->gameObject());
}

void BuildMovingHelicopter(GameObject& object, const lv::Prop& prop) {
  TakeSize(object);
  HelicopterModel(object, prop.params.Text("look", "barrier"));
  // A trigger does not stop the car. The box is given in real units because TakeSize has already
  // set the scale to 1.
  Box(object, {2.6f, 2.6f, 7}, true);
  Body(object, 2000, false);
  GameObject& blast = object.AddChild("explosion");
  auto& sparks = blast.AddComponent<fx::ParticleEmitter>();
  fx::MakeFlames(sparks);
  sparks.playOnAwake = true;
  sparks.rate = 200;
  sparks.speed = 6;
  sparks.spread = 1;
  // The blast is fully set up here but switched off, so it shows only after something activates
  // the object.
  blast.SetActive(false);
  GameObject& cam = object.AddChild("stuntCam");
  cam.transform.localPosition = {9, 5, 12};
  // The position has to be set before the camera is aimed. LookAt gets a point in world space,
  // here the helicopter's own origin, and as a child the camera then travels along with the
  // helicopter.
  cam.transform.LookAt(object.transform.TransformPoint({0, 0, 0}));
  auto& camera = cam.AddComponent<engine::Camera>();
  // One above the depth of 5 that the action and stunt shot cameras of the zones use.
  camera.depth = 6;
  camera.farClipPlane = 500;
  cam.SetActive(false);
  auto& heli = object.AddComponent<game::MovingHelicopters>();
  heli.speed = prop.params.Number("speed", 10);
  // The cast drops the fraction, so 0.5 in the file becomes 0.
  heli.direction = static_cast<int>(prop.params.Number("direction", 1));
  heli.explosion = &blast;
  heli.stuntCam = &cam;
  heli.vehicleCamera = VehicleCameraObject();
  heli.Black = {engine::Material::Create("Black", engine::Rgb(12, 12, 12))};
}

// A light plane over the track. Its animation is a fly-over along "fly"
// (level space) in "time" seconds, held still until the level's fly-by zone
// switches it on.
void BuildPlane(GameObject& object, const lv::Prop& prop) {
  TakeSize(object);
  const std::string look = prop.params.Text("look", "neon");
  Part(object, PrimitiveType::Cube, "Fuselage", look, {0, 0, 0}, {1.3f, 1.3f, 7});
  Part(object, PrimitiveType::Cube, "Wings", "metal", {0, 0.3f, 0.6f}, {10, 0.16f, 1.7f});
  Part(object, PrimitiveType::Cube, "Tailplane", "metal", {0, 0.3f, -3.1f}, {3.4f, 0.12f, 0.9f});
  Part(object, PrimitiveType::Cube, "Fin", look, {0, 1.0f, -3.1f}, {0.16f, 1.4f, 1});
  // "fly" is an offset from the place the plane is put, not an end point. A plane at {0, 30, 100}
  // with the default offset ends at {0, 30, 400}, and with the default time of 8 seconds it covers
  // 37.5 units per second.
  const Vector3 from = object.transform.localPosition;
  const Vector3 to = from + ParamVector(prop.params, "fly", {0, 0, 300});
  // The lower limit keeps the second key after the first even when the file gives zero or a
  // negative time.
  const float time = std::max(0.1f, prop.params.Number("time", 8));
  auto& flight = object.AddComponent<engine::TimelinePlayer>();
  // Both keys carry the same rotation, so the plane keeps its heading for the whole flight.
  flight.tracks.push_back({engine::Ref<GameObject>(object),
                           {{0, from, prop.pose.rotation}, {time, to, prop.pose.rotation}}});
  flight.SetEnabled(false);
}

void BuildPlaneFlyByZone(GameObject& object, const lv::Prop&) {
  // The zone keeps the scale from the level file, which stretches this unit box to the zone's
  // size. Calling TakeSize here would shrink it to one unit.
  Box(object, {1, 1, 1}, true);
  object.AddComponent<PlaneFlyByZone>();
}

// The trigger that sets the charging helicopters off.
void BuildChargeZone(GameObject& object, const lv::Prop&) {
  Box(object, {1, 1, 1}, true);
  object.AddComponent<HeliChargeZone>();
}

void BuildArrivingHelicopter(GameObject& object, const lv::Prop& prop) {
  TakeSize(object);
  HelicopterModel(object, prop.params.Text("look", "neon"));
  auto& heli = object.AddComponent<game::ControllingHelliCopter>();
  heli.speed = prop.params.Number("speed", heli.speed);
  // Without a value from the file, the distance is taken from the prop's own position: a
  // helicopter placed at z 100 gets 120. The position therefore has to be set before this builder
  // runs.
  heli.distance = prop.params.Number("distance", object.transform.localPosition.z + 20);
  // The angles come from turnX, turnY and turnZ in degrees. Leaving them out gives no rotation.
  heli.targetRotation = engine::Euler(ParamVector(prop.params, "turn", {0, 0, 0}));
}

void BuildEscortHelicopter(GameObject& object, const lv::Prop& prop) {
  TakeSize(object);
  HelicopterModel(object, prop.params.Text("look", "neon"));
  auto& heli = object.AddComponent<game::ComingHeliScript>();
  heli.xdis = prop.params.Number("xdis", 6);
  heli.zdis = prop.params.Number("zdis", -4);
}

// ---- boxes, rocks and bullets ----

engine::Prefab ShatterPieces(const std::string& look) {
  // The builder runs later, when the prefab is created, so the look is captured by copy. A
  // reference would outlive the string it points to.
  return {"ShatterBox", [look](GameObject& pieces) {
            for (int i = 0; i < 8; ++i) {
              // The three low bits of the index pick the side on x, y and z, which gives the eight
              // corners of a cube. Piece 5 is binary 101 and lands at {0.25, -0.25, 0.25}. At 0.45
              // wide, neighbours are 0.05 apart, so their colliders do not start out overlapping
              // and shove each other away.
              const Vector3 at{(i & 1) ? 0.25f : -0.25f, (i & 2) ? 0.25f : -0.25f,
                               (i & 4) ? 0.25f : -0.25f};
              GameObject& piece =
                  Part(pieces, PrimitiveType::Cube, "Piece", look, at, {0.45f, 0.45f, 0.45f});
              Box(piece, {1, 1, 1}, false);
              Body(piece, 4, true);
            }
            auto& sparks = pieces.AddComponent<fx::ParticleEmitter>();
            fx::MakeSparks(sparks);
            // The sparks are emitted while the pieces are being built, so the burst comes with the
            // pieces and needs no call from the box.
            sparks.Emit(40);
          }};
}

// The scale is left on the object, so the file's size stretches the mesh and the trigger alike.
// The pieces get the same look as the box they replace.
void BuildExplodingBox(GameObject& object, const lv::Prop& prop) {
  const std::string look = prop.params.Text("look", "wood");
  auto& r = object.AddComponent<engine::MeshRenderer>();
  r.mesh = engine::Mesh::Shared(PrimitiveType::Cube);
  r.SetMaterial(lv::LevelLook(look));
  Box(object, {1, 1, 1}, true);
  object.AddComponent<game::BoxExplosion>().ShatterBox = ShatterPieces(look);
}

engine::Prefab Rock(float size) {
  return {"Rock", [size](GameObject& rock) {
            auto& r = rock.AddComponent<engine::MeshRenderer>();
            r.mesh = engine::Mesh::Shared(PrimitiveType::Sphere);
            r.SetMaterial(lv::LevelLook("rock"));
            rock.transform.localScale = {size, size, size};
            rock.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
            // The mass grows with the volume, so a rock twice as wide weighs eight times as much.
            // The default size of 1.4 gives 60 * 2.744, about 165.
            Body(rock, 60 * size * size * size, true);
          }};
}

// A hopper over the track; the rocks fall from its mouth.
void BuildRockDropper(GameObject& object, const lv::Prop& prop) {
  TakeSize(object);
  Part(object, PrimitiveType::Cube, "Hopper", "metal", {0, 1, 0}, {3, 1.6f, 3});
  // The mouth stays at the prop's origin. The hopper is centred one unit higher and its underside
  // is at 0.2, so rocks that start at the mouth's centre are below it.
  GameObject& mouth = object.AddChild("Target");
  auto& dropper = object.AddComponent<game::ControllingAssets>();
  dropper.Objects = Rock(prop.params.Number("rockSize", 1.4f));
  dropper.Target = &mouth;
  dropper.maxLive = static_cast<int>(prop.params.Number("maxLive", dropper.maxLive));
}

engine::Prefab BulletTemplate(float speed) {
  return {"bullet", [speed](GameObject& shot) {
            auto& r = shot.AddComponent<engine::MeshRenderer>();
            r.mesh = engine::Mesh::Shared(PrimitiveType::Sphere);
            r.SetMaterial(lv::LevelLook("neon"));
            shot.transform.localScale = {0.25f, 0.25f, 0.6f};
            shot.AddComponent<game::Bullet>().speed = speed;
          }};
}

// The level's bullet for the controller's shots from the car's muzzle; the
// placed object marks where the level states it.
void BuildBullet(GameObject& object, const lv::Prop& prop) {
  TakeSize(object);
  auto& gm = game::IngameManager::gm;
  // The first bullet wins: once the manager holds a template, a later prop of this kind leaves it
  // and its speed alone. Without a manager the prop does nothing.
  if (gm && !gm->bullet.build) gm->bullet = BulletTemplate(prop.params.Number("speed", 60));
}

// ---- scripted stunts ----

// A stunt volume over a kicker; its name picks the stunt, its params the
// timing the kicker's flight needs.
void BuildStuntVolume(GameObject& object, const lv::Prop& prop) {
  object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  auto& v = object.AddComponent<game::AIStuntControl>();
  const lv::Params& p = prop.params;
  // Each value falls back to what the component already holds, so a level file needs to state only
  // what differs. The component has to be added first for that reason.
  v.TimeTable = p.Number("TimeTable", v.TimeTable);
  v.rampstraight_StuntTime = p.Number("rampstraight_StuntTime", v.rampstraight_StuntTime);
  v.DesiredRotation = p.Number("DesiredRotation", v.DesiredRotation);
  v.RotationTimeController = p.Number("RotationTimeController", v.RotationTimeController);
  v.RotationSpeed = p.Number("RotationSpeed", v.RotationSpeed);
}

void BuildRollVolume(GameObject& object, const lv::Prop& prop) {
  // No size is set on the box here. The object keeps its scale, so that is what fits the volume to
  // the track.
  object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  auto& roll = object.AddComponent<game::Controlling_Car_Stunts>();
  roll.rollTorque = prop.params.Number("rollTorque", roll.rollTorque);
  roll.rollEnd = prop.params.Number("rollEnd", roll.rollEnd);
  roll.rollHold = prop.params.Number("rollHold", roll.rollHold);
}

// ---- things the car knocks over ----

// Oil drums standing on the road: the car's hit lifts what is near it.
void BuildDrum(GameObject& object, const lv::Prop& prop) {
  // The size is moved from the object to its parts: the model is scaled by it and the collider
  // takes it as real units. The drum collides as a box although it looks round.
  const Vector3 size = TakeSize(object);
  object.tag = "Drums";
  Part(object, PrimitiveType::Cylinder, "DrumModel", prop.params.Text("look", "barrier"), {0, 0, 0},
       size);
  Box(object, size, false);
  Body(object, prop.params.Number("mass", 20), true);
}

// A light barrier across a lane, knocked flying by the car.
void BuildHurdel(GameObject& object, const lv::Prop& prop) {
  // Built like the drum, with the file's size going to both the bar and the collider so that they
  // match.
  const Vector3 size = TakeSize(object);
  object.tag = "Hurdel";
  Part(object, PrimitiveType::Cube, "Bar", "hazard", {0, 0, 0}, size);
  Box(object, size, false);
  Body(object, prop.params.Number("mass", 15), true);
}

// ---- traffic ----

void BuildTrafficCar(GameObject& object, const lv::Prop& prop) {
  TakeSize(object);
  // The car builder also supplies the rigidbody that is fetched further down without a check, so
  // it has to run before that.
  auto& car = vehicle::BuildCar(object);
  car.maxspeed = prop.params.Number("maxSpeed", 70);
  // The object's name decides this, not a parameter. A police car ignores the file's look and gets
  // a siren on its roof.
  const bool police = object.name == game::AICarControllers_Traffic::kPoliceName;
  Part(object, PrimitiveType::Cube, "Paint", police ? "neon" : prop.params.Text("look", "barrier"),
       {0, 0.6f, 0}, {1.82f, 0.62f, 4.22f});
  Part(object, PrimitiveType::Cube, "Roof", "glass", {0, 1.15f, -0.2f}, {1.52f, 0.52f, 2.02f});
  if (police) Part(object, PrimitiveType::Cube, "Siren", "hazard", {0, 1.5f, 0}, {1, 0.2f, 0.3f});
  // Movement and rotation are locked on every axis, so the car stays where it was placed until the
  // constraints are lifted.
  object.GetComponent<engine::Rigidbody>()->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
  GameObject& route = object.AddChild("Route");
  // The route is handed to the car's parent. If it stayed below the car, it would move along with
  // the car that is meant to follow it.
  route.SetParent(object.Parent(), true);
  auto& points = route.AddComponent<vehicle::WaypointsContainer>();
  const float length = prop.params.Number("routeLength", 120);
  const float speed = prop.params.Number("speed", 50);
  // Four points are spread evenly ahead of the car: a length of 120 puts them at 30, 60, 90 and
  // 120. The length is multiplied first to keep the sum in floating point, since i / 4 alone would
  // be 0 for the first three.
  for (int i = 1; i <= 4; ++i)
    points.AddWaypoint(object.transform.TransformPoint({0, 0, length * i / 4}), speed);
  auto& driver = object.AddComponent<vehicle::AIDriver>();
  driver.waypointsContainer = &points;
  // The driver's limit is the car's own top speed, 70 by default, while the waypoints carry the
  // separate cruising speed, 50 by default.
  driver.maximumSpeed = car.maxspeed;
  object.AddComponent<game::AICarControllers_Traffic>();
}

// ---- decorations ----

template <typename T>
T& Spinner(GameObject& object, const lv::Prop& prop, PrimitiveType shape) {
  // Puts the mesh on the object itself and keeps its scale, so the file's size stretches the
  // shape. The component is returned for the caller to tune.
  auto& r = object.AddComponent<engine::MeshRenderer>();
  r.mesh = engine::Mesh::Shared(shape);
  r.SetMaterial(lv::LevelLook(prop.params.Text("look", "neon")));
  return object.AddComponent<T>();
}

// The names are matched exactly. A missing or unknown shape gives the caller's fallback and is not
// reported.
PrimitiveType ShapeParam(const lv::Prop& prop, PrimitiveType fallback) {
  const std::string shape = prop.params.Text("shape", "");
  if (shape == "box") return PrimitiveType::Cube;
  if (shape == "cylinder") return PrimitiveType::Cylinder;
  if (shape == "sphere") return PrimitiveType::Sphere;
  if (shape == "torus") return PrimitiveType::Torus;
  return fallback;
}

void BuildTruckRotation(GameObject& o, const lv::Prop& p) {
  Spinner<game::TruckRotation>(o, p, ShapeParam(p, PrimitiveType::Cube));
}
void BuildRotatingChild(GameObject& o, const lv::Prop& p) {
  Spinner<game::RotatingChild>(o, p, ShapeParam(p, PrimitiveType::Torus)).rotateZforPlane =
      p.params.Number("rotateZforPlane", 10);
}
// A solid one ("solid" set) is a blade the car must keep clear of; it turns
// on a kinematic body so the car meets it as it moves.
void BuildRotatingPropeller(GameObject& o, const lv::Prop& p) {
  Spinner<game::RotatingPropeller>(o, p, ShapeParam(p, PrimitiveType::Cube)).speed =
      p.params.Number("speed", 10);
  // Without "solid" the builder stops here and adds no collider, so the propeller is only
  // decoration.
  if (p.params.Number("solid", 0) <= 0) return;
  o.AddComponent<engine::BoxCollider>();
  Body(o, 500, false).SetIsKinematic(true);
}
void BuildRotatingTyres(GameObject& o, const lv::Prop& p) {
  Spinner<game::RotatingTyres>(o, p, ShapeParam(p, PrimitiveType::Torus));
}
void BuildRoateObject(GameObject& o, const lv::Prop& p) {
  Spinner<game::RoateObject>(o, p, ShapeParam(p, PrimitiveType::Torus)).RotationSpeed =
      p.params.Number("RotationSpeed", 10);
}

// Its own material, so the scroll moves this prop's picture only.
void BuildRotatingTextures(GameObject& o, const lv::Prop& p) {
  auto& scroll = Spinner<game::RotatingTextures>(o, p, ShapeParam(p, PrimitiveType::Cube));
  auto* r = o.GetComponent<engine::MeshRenderer>();
  // The spinner has to be built first, as it adds the renderer whose material is copied here. The
  // looks come from a common source, and scrolling that one would reach other props that use it.
  r->SetMaterial(r->material()->Clone(o.name + "Scroll"));
  scroll.ScrollX = p.params.Number("ScrollX", scroll.ScrollX);
  scroll.ScrollY = p.params.Number("ScrollY", scroll.ScrollY);
}

// A coin that spins; its first child is the sparkle left behind when it is
// taken.
void BuildSpinningPickup(GameObject& object, const lv::Prop& prop) {
  const Vector3 size = TakeSize(object);
  // The sparkle has to be added before the coin model, because it is found as the first child. It
  // stays off until then.
  GameObject& sparkle = object.AddChild("Sparkle");
  auto& burst = sparkle.AddComponent<fx::ParticleEmitter>();
  fx::MakeConfetti(burst);
  burst.playOnAwake = true;
  sparkle.SetActive(false);
  // Only the x size counts: it is the coin's diameter, while the thickness is fixed at 0.15 and
  // the file's y and z are ignored.
  Part(object, PrimitiveType::Cylinder, "Coin", "hazard", {0, 0, 0}, {size.x, 0.15f, size.x})
      .transform.localRotation = engine::Euler(90, 0, 0);
  // The trigger is a cube as deep as the coin is wide, so the thin disc stays easy to hit
  // whichever way it has turned.
  Box(object, {size.x, size.x, size.x}, true);
  object.AddComponent<game::RotatingAroundYAxis>().Speed = prop.params.Number("Speed", 3);
}

// A floating ball with a blob shadow on the track below.
void BuildShadowCaster(GameObject& object, const lv::Prop& prop) {
  TakeSize(object);
  Part(object, PrimitiveType::Sphere, "Balloon", prop.params.Text("look", "neon"), {0, 0, 0},
       {1.6f, 1.6f, 1.6f});
  // The shadow gets a material named after its prop, black at half opacity, with a shader that can
  // show the transparency.
  GameObject& patch = engine::CreatePrimitive(
      *object.scene(), PrimitiveType::Cylinder, object.name + "Shadow",
      engine::Material::Create(object.name + "Shadow", {0, 0, 0, 0.5f},
                               engine::Shader::Find("Transparent/Diffuse")));
  // The patch becomes a sibling of the balloon and not its child, so it can lie on the track
  // without following the balloon's own movement.
  patch.SetParent(object.Parent(), false);
  patch.transform.localScale = {2.4f, 0.02f, 2.4f};
  auto& caster = object.AddComponent<game::ShadowCaster>();
  caster.shadow = &patch;
  caster.fadeoutDistance = prop.params.Number("fadeoutDistance", 20);
  caster.marginFromCenter = prop.params.Number("marginFromCenter", 0);
  // Parameters are numbers, so a switch counts as on when its value is above zero.
  caster.alignWithNormal = prop.params.Number("alignWithNormal", 0) > 0;
  caster.floorMargin = prop.params.Number("floorMargin", 0.05f);
  if (prop.params.Number("delayed", 0) > 0)
    object.AddComponent<game::ShowingAndHidingShadowCaster>();
}

// Seven skies from dawn to dusk, one picked each level start.
void BuildRandomSky(GameObject& object, const lv::Prop&) {
  using engine::Rgb;
  // The array's length comes from the component. Raising kSkies without adding colours here would
  // still compile and leave the extra skies with a default colour.
  const engine::Color tops[game::RandomSkyScript::kSkies] = {
      Rgb(64, 128, 230), Rgb(40, 90, 200),  Rgb(250, 150, 90), Rgb(120, 80, 170),
      Rgb(30, 40, 90),   Rgb(90, 170, 220), Rgb(200, 110, 120)};
  auto& sky = object.AddComponent<game::RandomSkyScript>();
  for (int i = 0; i < game::RandomSkyScript::kSkies; ++i) {
    auto m = engine::Material::Create("Sky" + std::to_string(i), tops[i],
                                      engine::Shader::Find("Skybox/Procedural"));
    m->SetColor("_SkyTint", tops[i]);
    sky.skyboxes.push_back(m);
  }
}

// The one list of prop kinds, built on first use and then kept. The key is the component name
// written in a level file. Registering the builders and listing the valid names both read it, so a
// new kind needs just one entry here.
const std::map<std::string, lv::PropFactory, std::less<>>& Factories() {
  static const std::map<std::string, lv::PropFactory, std::less<>> table = {
      {"Rocket1", BuildFirework<game::Rocket1>},
      {"Rocket2", BuildFirework<game::Rocket2>},
      {"Rocket3", BuildFirework<game::Rocket3>},
      {"Rocket4", BuildFirework<game::Rocket4>},
      {"Rocket5", BuildFirework<game::Rocket5>},
      {"Firecracker1", BuildFirework<game::Firecracker1>},
      {"Firecracker2", BuildFirework<game::Firecracker2>},
      {"Firecracker3", BuildFirework<game::Firecracker3>},
      {"pendulum", BuildPendulum},
      {"MovingHelicopters", BuildMovingHelicopter},
      {"HeliChargeZone", BuildChargeZone},
      {"Plane", BuildPlane},
      {"PlaneFlyBy", BuildPlaneFlyByZone},
      {"ControllingHelliCopter", BuildArrivingHelicopter},
      {"ComingHeliScript", BuildEscortHelicopter},
      {"BoxExplosion", BuildExplodingBox},
      {"ControllingAssets", BuildRockDropper},
      {"Bullet", BuildBullet},
      {"AICarControllers_Traffic", BuildTrafficCar},
      {"AIStuntControl", BuildStuntVolume},
      {"Controlling_Car_Stunts", BuildRollVolume},
      {"Drum", BuildDrum},
      {"Hurdel", BuildHurdel},
      {"TruckRotation", BuildTruckRotation},
      {"RotatingAroundYAxis", BuildSpinningPickup},
      {"RotatingChild", BuildRotatingChild},
      {"RotatingPropeller", BuildRotatingPropeller},
      {"RotatingTextures", BuildRotatingTextures},
      {"RotatingTyres", BuildRotatingTyres},
      {"RoateObject", BuildRoateObject},
      {"ShadowCaster", BuildShadowCaster},
      {"RandomSkyScript", BuildRandomSky},
  };
  return table;
}

}  // namespace

// Any prop with "rearm" set joins the props re-armed on respawn; it is
// listed before its own component starts, so one that hides itself on its
// first frame is still listed.
void AddStuntProps(std::map<std::string, lv::PropFactory, std::less<>>& factories) {
  for (const auto& [name, build] : Factories())
    factories.emplace(name, [build = build](GameObject& object, const lv::Prop& prop) {
      if (prop.params.Number("rearm", 0) > 0) object.AddComponent<RearmOnRespawn>();
      build(object, prop);
    });
}

// Builds an escort helicopter without a level file by filling in the parameters by hand. It uses
// offsets of 5 and -8 in place of the defaults 6 and -4. The builder is called directly, so the
// "rearm" handling does not apply.
void BuildPoliceHelicopter(GameObject& object) {
  lv::Prop prop;
  prop.params.texts["look"] = "barrier";
  prop.params.numbers = {{"xdis", 5}, {"zdis", -8}};
  BuildEscortHelicopter(object, prop);
}

void AddStuntPropNames(std::set<std::string, std::less<>>& components) {
  // Adds to the names already in the set and removes none; a name that is there already is not
  // doubled.
  for (const auto& [name, build] : Factories()) components.insert(name);
}

}  // namespace content
