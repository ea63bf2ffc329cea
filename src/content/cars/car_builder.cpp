/*
 * Builds a car from simple shapes and one catalogue entry, in two forms: a garage copy with a
 * revving effect and no physics, and a driving copy with rigidbody, colliders, suspension and
 * controller. Both go through BuildModel, which turns the entry into a Frame of positions and a
 * Looks of materials and hands these to the body, glass, trim, neon and wheel steps. The wheel
 * list it fills is indexed by the later steps, so its order matters. Tuning comes last, because
 * ApplyTuning sets up only a rigidbody and controller that already exist.
 */
#include <algorithm>
#include <string>

#include "content/cars/car_catalog.h"
#include "content/customization/rim_variants.h"
#include "content/parts/primitive_part.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/menu/garage_car.h"
#include "game/menu/rims.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_sound.h"
#include "kits/vehicle/wheel_collider.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<engine::Material>;

namespace {

// Heights and lengths every part of one car is placed from.
struct Frame {
  // A reference, so a Frame must not outlive the shape it was made from. The car's middle is z = 0
  // with the nose toward positive z: a length of 4.4 gives front 2.2 and rear -2.2, and a cabin 2
  // long at offset -0.2 runs from 0.8 back to -1.2.
  const CarShape& s;
  float deck;        // top of the lower body
  float front;       // z of the nose
  float rear;        // z of the tail
  float cabinFront;  // z where the cabin meets the bonnet
  float cabinRear;
  float cabinWidth;
  explicit Frame(const CarShape& shape)
      : s(shape),
        deck(shape.rideHeight + shape.bodyHeight),
        front(shape.length * 0.5f),
        rear(-shape.length * 0.5f),
        cabinFront(shape.cabinOffset + shape.cabinLength * 0.5f),
        cabinRear(shape.cabinOffset - shape.cabinLength * 0.5f),
        cabinWidth(shape.width * shape.cabinTaper) {}
};

// BuildModel fills this by position, so a new or moved member needs the same change in its
// initialiser.
struct Looks {
  MaterialPtr body, window, trim, head, tail, tyre, neon;
};

// A dark interior behind the glass, so a tint reads as a tint, under a
// painted roof on painted pillars.
void BuildCabin(GameObject& car, GameObject& body, const Frame& f, const Looks& l) {
  const CarShape& s = f.s;
  const float h = s.cabinHeight, w = f.cabinWidth, roof = 0.06f, pillar = 0.08f;
  // Slightly smaller than the cabin on each axis, so its faces do not coincide with the pillars'
  // outer faces or the glass and flicker against them.
  PrimitivePart(car, PrimitiveType::Cube, "Interior", l.trim, {0, f.deck + h * 0.5f, s.cabinOffset},
                {w * 0.97f, h * 0.98f, s.cabinLength * 0.98f});
  // Lowered by half its thickness, so the top of the roof is exactly the cabin height above the
  // deck.
  PrimitivePart(body, PrimitiveType::Cube, "Cabin", l.body,
                {0, f.deck + h - roof * 0.5f, s.cabinOffset}, {w, roof, s.cabinLength});
  // Numbers the pillars 0 to 5, left side first and from back to front. Insets of half a pillar
  // keep their outer faces flush with the cabin: for a length of 2 the end pillars are centred at
  // 0.96 either way and reach 1.0.
  int n = 0;
  for (float side : {-1.0f, 1.0f})
    for (float along : {-0.5f, 0.0f, 0.5f})
      PrimitivePart(body, PrimitiveType::Cube, "Pillar" + std::to_string(n++), l.body,
                    {side * (w * 0.5f - pillar * 0.5f), f.deck + h * 0.5f,
                     s.cabinOffset + along * (s.cabinLength - pillar)},
                    {pillar, h, pillar});
}

void BuildBody(GameObject& car, const Frame& f, const Looks& l) {
  const CarShape& s = f.s;
  GameObject& body = car.AddChild(kCarBody);
  PrimitivePart(body, PrimitiveType::Cube, "Lower", l.body,
                {0, s.rideHeight + s.bodyHeight * 0.5f, 0}, {s.width, s.bodyHeight, s.length});
  // The bonnet slopes down to the nose; the wedge rises toward the cabin.
  const float bonnet = f.front - f.cabinFront - 0.35f;
  // The bonnet stops 0.35 short of the cabin. With the nose at 2.2 and the cabin front at 0.8 it
  // is 1.05 long and centred at 1.675. A length of 0.2 or less, or a shape without slope, gets
  // none and keeps the flat deck.
  if (bonnet > 0.2f && s.noseSlope > 0)
    PrimitivePart(body, PrimitiveType::Wedge, "Bonnet", l.body,
                  {0, f.deck + s.noseSlope * 0.5f, f.front - bonnet * 0.5f},
                  {s.width * 0.96f, s.noseSlope, bonnet}, {0, 180, 0});
  if (!s.openTop) BuildCabin(car, body, f, l);
  if (s.pickupBed) {
    // Leaves 0.05 free at both ends of the bed. With the cabin's rear at -0.2 and the tail at
    // -2.5, the bed is 2.2 long, centred at -1.35, and runs from -2.45 to -0.25. A pickup's cabin
    // must end more than 0.1 ahead of the tail, or this length is not positive.
    const float bedLength = f.cabinRear - f.rear - 0.1f;
    const float bedZ = f.rear + bedLength * 0.5f + 0.05f;
    for (float side : {-1.0f, 1.0f})
      PrimitivePart(body, PrimitiveType::Cube, side < 0 ? "BedWallL" : "BedWallR", l.body,
                    {side * (s.width * 0.5f - 0.05f), f.deck + 0.2f, bedZ},
                    {0.1f, 0.4f, bedLength});
    PrimitivePart(body, PrimitiveType::Cube, "Tailgate", l.body, {0, f.deck + 0.2f, f.rear + 0.05f},
                  {s.width, 0.4f, 0.1f});
    // The floor is 0.2 narrower than the car, which is exactly the room between the two walls of
    // 0.1, and it lies on the deck with its top 0.02 above it.
    PrimitivePart(body, PrimitiveType::Cube, "BedFloor", l.trim, {0, f.deck + 0.01f, bedZ},
                  {s.width - 0.2f, 0.02f, bedLength});
  }
  if (s.spoiler) {
    // The posts end 0.28 above the deck, while the wing's underside is at 0.275 before its tilt,
    // so the two overlap slightly and show no gap.
    for (float side : {-1.0f, 1.0f})
      PrimitivePart(body, PrimitiveType::Cube, side < 0 ? "SpoilerPostL" : "SpoilerPostR", l.trim,
                    {side * s.width * 0.32f, f.deck + 0.14f, f.rear + 0.25f},
                    {0.06f, 0.28f, 0.12f});
    PrimitivePart(body, PrimitiveType::Cube, "SpoilerWing", l.body,
                  {0, f.deck + 0.3f, f.rear + 0.22f}, {s.width * 0.92f, 0.05f, 0.34f}, {-6, 0, 0});
  }
  if (s.sideScoops)
    for (float side : {-1.0f, 1.0f})
      PrimitivePart(body, PrimitiveType::Wedge, side < 0 ? "ScoopL" : "ScoopR", l.trim,
                    {side * (s.width * 0.5f + 0.01f), s.rideHeight + s.bodyHeight * 0.55f,
                     f.cabinRear - 0.1f},
                    {0.04f, s.bodyHeight * 0.45f, 0.7f}, {0, 180, 0});
}

void BuildGlass(GameObject& car, const Frame& f, const Looks& l) {
  const CarShape& s = f.s;
  GameObject& glass = car.AddChild(kCarWindows);
  // Depth of the sloping windscreen, 35% of the cabin but at most 0.7: a cabin of 1.6 gives 0.56,
  // and from a length of 2 upward the limit applies.
  const float screen = std::min(0.7f, s.cabinLength * 0.35f);
  // An open car has only this one tilted pane. Returning here skips the rear and side glass, which
  // would need a cabin to sit on.
  if (s.openTop) {
    PrimitivePart(glass, PrimitiveType::Cube, "Windscreen", l.window,
                  {0, f.deck + s.cabinHeight * 0.5f, f.cabinFront},
                  {s.width * 0.86f, s.cabinHeight, 0.04f}, {-28, 0, 0});
    return;
  }
  // Starts at the cabin's front face and reaches forward over the bonnet by the full depth. The
  // half turn makes the wedge rise toward the cabin, as the bonnet does.
  PrimitivePart(glass, PrimitiveType::Wedge, "Windscreen", l.window,
                {0, f.deck + s.cabinHeight * 0.5f, f.cabinFront + screen * 0.5f},
                {f.cabinWidth * 0.98f, s.cabinHeight, screen}, {0, 180, 0});
  // A pickup gets a flat pane, 0.001 clear of the cabin's back, because a sloping wedge would
  // reach into the bed. Other cars get a wedge behind the cabin, 70% as deep as the windscreen.
  if (s.pickupBed)
    PrimitivePart(glass, PrimitiveType::Cube, "RearScreen", l.window,
                  {0, f.deck + s.cabinHeight * 0.55f, f.cabinRear - 0.011f},
                  {f.cabinWidth * 0.8f, s.cabinHeight * 0.6f, 0.02f});
  else
    PrimitivePart(glass, PrimitiveType::Wedge, "RearScreen", l.window,
                  {0, f.deck + s.cabinHeight * 0.5f, f.cabinRear - screen * 0.35f},
                  {f.cabinWidth * 0.98f, s.cabinHeight, screen * 0.7f});
  // The panes are 0.02 thick and centred 0.01 outside the cabin, so their inner faces just touch
  // its sides.
  for (float side : {-1.0f, 1.0f})
    PrimitivePart(
        glass, PrimitiveType::Cube, side < 0 ? "SideL" : "SideR", l.window,
        {side * (f.cabinWidth * 0.5f + 0.01f), f.deck + s.cabinHeight * 0.55f, s.cabinOffset},
        {0.02f, s.cabinHeight * 0.66f, s.cabinLength * 0.86f});
}

void BuildTrim(GameObject& car, const Frame& f, const Looks& l) {
  const CarShape& s = f.s;
  GameObject& trim = car.AddChild("Trim");
  const float bumperY = s.rideHeight + 0.12f;
  PrimitivePart(trim, PrimitiveType::Cube, "FrontBumper", l.trim, {0, bumperY, f.front + 0.05f},
                {s.width * 1.01f, 0.2f, 0.16f});
  PrimitivePart(trim, PrimitiveType::Cube, "RearBumper", l.trim, {0, bumperY, f.rear - 0.05f},
                {s.width * 1.01f, 0.2f, 0.16f});
  // Grille and lamps are centred slightly beyond the body's end faces: part of each sinks into the
  // body and the rest stands out, which avoids two surfaces in one plane.
  PrimitivePart(trim, PrimitiveType::Cube, "Grille", l.trim,
                {0, s.rideHeight + s.bodyHeight * 0.6f, f.front + 0.005f},
                {s.width * 0.45f, s.bodyHeight * 0.35f, 0.02f});
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * s.width * 0.36f;
    const float y = s.rideHeight + s.bodyHeight * 0.7f;
    PrimitivePart(trim, PrimitiveType::Cube, side < 0 ? "HeadLightL" : "HeadLightR", l.head,
                  {x, y, f.front + 0.01f}, {s.width * 0.2f, 0.1f, 0.03f});
    PrimitivePart(trim, PrimitiveType::Cube, side < 0 ? "TailLightL" : "TailLightR", l.tail,
                  {x, y, f.rear - 0.01f}, {s.width * 0.22f, 0.09f, 0.03f});
    PrimitivePart(trim, PrimitiveType::Cube, side < 0 ? "MirrorL" : "MirrorR", l.trim,
                  {side * (s.width * 0.5f + 0.06f), f.deck + 0.1f, f.cabinFront - 0.15f},
                  {0.12f, 0.08f, 0.06f});
  }
  if (s.roofBar) {
    // An open car has no roof to measure from, so its bar goes at a fixed 0.9 above the deck.
    const float roof = f.deck + (s.openTop ? 0.9f : s.cabinHeight);
    PrimitivePart(trim, PrimitiveType::Cube, "RoofBar", l.trim,
                  {0, roof + 0.06f, s.cabinOffset + 0.3f}, {f.cabinWidth * 0.9f, 0.08f, 0.12f});
    // Subtracting 1.5 centres the four lamps on the bar. A cabin 1.5 wide puts them at -0.495,
    // -0.165, 0.165 and 0.495. The quarter turn about X points their round faces along the car.
    for (int i = 0; i < 4; ++i)
      PrimitivePart(trim, PrimitiveType::Cylinder, "RoofLamp" + std::to_string(i), l.head,
                    {(i - 1.5f) * f.cabinWidth * 0.22f, roof + 0.12f, s.cabinOffset + 0.37f},
                    {0.14f, 0.04f, 0.14f}, {90, 0, 0});
  }
  if (s.openTop) {
    PrimitivePart(trim, PrimitiveType::Cube, "Seats", l.trim,
                  {0, f.deck + 0.2f, s.cabinOffset - 0.2f}, {s.width * 0.7f, 0.4f, 0.5f});
    PrimitivePart(trim, PrimitiveType::Cube, "RollBar", l.trim,
                  {0, f.deck + 0.45f, f.cabinRear + 0.1f}, {s.width * 0.85f, 0.06f, 0.06f});
  }
  // The comparison gives 0 for the lower tube and 1 for the upper, so the names are BullBar0 and
  // BullBar1. The cylinders are turned about Z to lie across the car.
  if (s.bullBar)
    for (float y : {0.25f, 0.45f})
      PrimitivePart(trim, PrimitiveType::Cylinder, "BullBar" + std::to_string(y > 0.3f), l.trim,
                    {0, s.rideHeight + y, f.front + 0.16f}, {0.07f, s.width * 0.8f, 0.07f},
                    {0, 0, 90});
  if (s.spareWheel)
    PrimitivePart(trim, PrimitiveType::Cylinder, "SpareWheel", l.tyre,
                  {0, s.rideHeight + s.bodyHeight * 0.6f, f.rear - 0.14f},
                  {s.wheelRadius * 1.8f, 0.22f, s.wheelRadius * 1.8f}, {90, 0, 0});
  const int pipes = s.bigExhaust ? 2 : 1;
  for (int i = 0; i < pipes; ++i) {
    // Twin pipes sit at fixed offsets of 0.3, a single one at 30% of the width on the positive x
    // side. BuildRev repeats this choice to place its smoke, so change both together.
    const float x = s.bigExhaust ? (i == 0 ? -0.3f : 0.3f) : s.width * 0.3f;
    PrimitivePart(trim, PrimitiveType::Cylinder, "Exhaust" + std::to_string(i), l.trim,
                  {x, s.rideHeight + 0.02f, f.rear - 0.12f},
                  {s.bigExhaust ? 0.12f : 0.08f, 0.2f, s.bigExhaust ? 0.12f : 0.08f}, {90, 0, 0});
  }
}

// Four wheels, each a tyre and the five rim variants, axle along its X axis.
std::vector<engine::Ref<game::Rims>> BuildWheels(GameObject& car, const Frame& f, const Looks& l,
                                                 int v, std::vector<engine::Ref<GameObject>>& out) {
  const CarShape& s = f.s;
  const auto& rimLooks = CarCatalog::Current().RimMaterials();
  GameObject& wheels = car.AddChild(kCarWheels);
  std::vector<engine::Ref<game::Rims>> rims;
  for (int i = 0; i < 4; ++i) {
    // Even indices are on the negative x side and the first two are at the front. BuildCar and
    // BuildPhysics pick wheels by this index, so the order has to stay in step with kWheelNames
    // and with them.
    const float side = (i % 2 == 0) ? -1.0f : 1.0f;
    const float z = (i < 2 ? 1.0f : -1.0f) * s.wheelbase * 0.5f;
    GameObject& wheel = wheels.AddChild(kWheelNames[i]);
    // The centre is one radius up, so the tyre just touches y = 0. Sideways it is inset by 35% of
    // its width, which lets 15% stand out: a car 1.8 wide with wheels of 0.24 has centres at 0.816
    // and outer faces at 0.936.
    wheel.transform.localPosition = {side * (s.width * 0.5f - s.wheelWidth * 0.35f), s.wheelRadius,
                                     z};
    PrimitivePart(wheel, PrimitiveType::Cylinder, "Tyre", l.tyre, {0, 0, 0},
                  {s.wheelRadius * 2, s.wheelWidth, s.wheelRadius * 2}, {0, 0, 90});
    auto& r = wheel.AddComponent<game::Rims>();
    r.carNum = v;
    r.rims = BuildRimVariants(wheel, s.wheelRadius, s.wheelWidth, side, rimLooks);
    rims.emplace_back(r);
    out.emplace_back(wheel);
  }
  return rims;
}

void BuildNeon(GameObject& car, const Frame& f, const Looks& l) {
  const CarShape& s = f.s;
  GameObject& neon = car.AddChild(kCarNeon);
  // Lifted 0.03 off the ground plane so that the glow does not flicker against a flat floor.
  PrimitivePart(neon, PrimitiveType::Plane, "Glow", l.neon, {0, 0.03f, 0},
                {s.width + 0.9f, 1, s.length + 0.7f});
  for (float side : {-1.0f, 1.0f})
    PrimitivePart(neon, PrimitiveType::Cube, side < 0 ? "StripL" : "StripR", l.neon,
                  {side * (s.width * 0.5f - 0.1f), s.rideHeight - 0.03f, 0},
                  {0.05f, 0.04f, s.length * 0.7f});
}

// Revving: the engine sound and puffs at the exhaust, off until asked for.
GameObject& BuildRev(GameObject& car, const Frame& f, const MaterialPtr& smoke) {
  GameObject& rev = car.AddChild(kCarRev);
  // Just behind the pipe for a single exhaust, and midway between the two pipes for a twin one.
  rev.transform.localPosition = {f.s.bigExhaust ? 0.0f : f.s.width * 0.3f, f.s.rideHeight,
                                 f.rear - 0.35f};
  auto& sound = rev.AddComponent<engine::AudioSource>();
  sound.clip = "engine_rev";
  sound.loop = true;
  for (int i = 0; i < 4; ++i) {
    // The puffs grow as they trail away: sizes 0.16, 0.26, 0.36 and 0.46, each 0.2 further back
    // and 0.05 higher than the one before, on alternating sides.
    const float size = 0.16f + 0.1f * i;
    PrimitivePart(rev, PrimitiveType::Sphere, "Puff" + std::to_string(i), smoke,
                  {0.04f * (i % 2 ? 1 : -1), 0.05f * i, -0.2f * i}, {size, size, size});
  }
  rev.SetActive(false);
  return rev;
}

// The physical car: a body on four raycast wheels under the model's wheels,
// which the controller turns and steers.
void BuildPhysics(GameObject& car, const CarInfo& info,
                  const std::vector<engine::Ref<GameObject>>& wheels) {
  const CarShape& s = info.shape;
  auto& body = car.AddComponent<engine::Rigidbody>();
  body.SetMass(info.tuning.mass);
  // Below the middle of the lower body, which makes the car harder to roll over. With a ride
  // height of 0.3 and a body height of 0.5 it lies at 0.475, against a middle of 0.55.
  body.SetCenterOfMass({0, s.rideHeight + s.bodyHeight * 0.35f, 0});
  body.SetAngularDrag(0.05f);
  GameObject& colliders = car.AddChild("Colliders");
  GameObject& hull = colliders.AddChild("BodyCollider");
  hull.transform.localPosition = {0, s.rideHeight + s.bodyHeight * 0.5f, 0};
  hull.AddComponent<engine::BoxCollider>().SetSize({s.width, s.bodyHeight, s.length});
  // The cabin gets its own box so that a car on its roof rests on it; an open car collides with
  // its lower body only.
  if (!s.openTop) {
    GameObject& cabin = colliders.AddChild("CabinCollider");
    cabin.transform.localPosition = {0, s.rideHeight + s.bodyHeight + s.cabinHeight * 0.5f,
                                     s.cabinOffset};
    cabin.AddComponent<engine::BoxCollider>().SetSize(
        {s.width * s.cabinTaper, s.cabinHeight, s.cabinLength});
  }
  auto& controller = car.AddComponent<vehicle::CarController>();
  car.AddComponent<vehicle::CarSound>();
  constexpr float kTravel = 0.2f, kSpring = 35000, kDamper = 4000;
  // At rest each spring carries a quarter of the weight.
  const float sag = info.tuning.mass * 9.81f / 4 / kSpring;
  // Same order as the wheels passed in, because index i links a collider, its model and the
  // controller's slot.
  const char* names[4] = {"ColliderFL", "ColliderFR", "ColliderRL", "ColliderRR"};
  for (size_t i = 0; i < 4 && i < wheels.size(); ++i) {
    const Vector3 at = wheels[i]->transform.localPosition;
    GameObject& w = colliders.AddChild(names[i]);
    // Mounted so that the wheel's centre settles at its radius, where the model is drawn. A mass
    // of 1400 compresses a spring by about 0.098, so the mount is about 0.102 above the model's
    // centre and the spring still extends by that much at rest. Above a mass of about 2850 the sag
    // would exceed the travel of 0.2.
    w.transform.localPosition = {at.x, s.wheelRadius + kTravel - sag, at.z};
    auto& wheel = w.AddComponent<vehicle::WheelCollider>();
    wheel.radius = s.wheelRadius;
    wheel.suspensionDistance = kTravel;
    wheel.spring = kSpring;
    wheel.damper = kDamper;
    controller.wheelColliders[i] = &wheel;
    controller.wheelModels[i] = wheels[i];
  }
}

// The model every copy of car v shows, with its rims; the wheels come back
// front-left, front-right, rear-left, rear-right.
const CarInfo* BuildModel(GameObject& car, int v, std::vector<engine::Ref<GameObject>>& wheels,
                          std::vector<engine::Ref<game::Rims>>& rims) {
  const CarInfo* info = FindCar(v);
  // An unknown car is refused before anything is added to the object, and both public builders
  // then return with it untouched.
  if (!info) return nullptr;
  CarCatalog& catalog = CarCatalog::Current();
  const Looks looks{catalog.BodyMaterial(v), catalog.WindowMaterial(v), catalog.Trim(),
                    catalog.HeadLamp(),      catalog.TailLamp(),        catalog.Tyre(),
                    catalog.NeonMaterial(v)};
  const Frame frame(info->shape);
  BuildBody(car, frame, looks);
  BuildGlass(car, frame, looks);
  BuildTrim(car, frame, looks);
  BuildNeon(car, frame, looks);
  rims = BuildWheels(car, frame, looks, v, wheels);
  // Reaches 0.4 beyond the body in both directions, so a rim of shadow shows around the car.
  car.AddComponent<engine::BlobShadow>().size = {info->shape.width + 0.4f,
                                                 info->shape.length + 0.4f};
  return info;
}

}  // namespace

// The garage copy. It has no rigidbody or controller, so ApplyTuning only stores the numbers on
// it.
void BuildCar(GameObject& car, int v) {
  std::vector<engine::Ref<GameObject>> wheels;
  std::vector<engine::Ref<game::Rims>> rims;
  const CarInfo* info = BuildModel(car, v, wheels, rims);
  if (!info) return;
  GameObject& rev = BuildRev(car, Frame(info->shape), CarCatalog::Current().Smoke());
  auto& garageCar = car.AddComponent<game::GarageCar>();
  garageCar.rimsScript = std::move(rims);
  // Indices 2 and 3 are the rear wheels, the pair handed to GarageCar as its turning wheels.
  garageCar.rotateWheel1 = wheels[2];
  garageCar.rotateWheel2 = wheels[3];
  garageCar.rev = &rev;
  ApplyTuning(car, info->tuning);
  // The component is sure to exist here, because ApplyTuning adds it when it is absent.
  car.GetComponent<CarTuningData>()->vehicleIndex = v;
}

// The drivable copy, without the garage's rev effect. The local rim list is dropped at the end,
// but the Rims components stay on the wheels.
void BuildDrivingCar(GameObject& car, int v) {
  std::vector<engine::Ref<GameObject>> wheels;
  std::vector<engine::Ref<game::Rims>> rims;
  const CarInfo* info = BuildModel(car, v, wheels, rims);
  if (!info) return;
  // Must run before ApplyTuning, which would otherwise find no controller and leave the engine,
  // gears, brakes and steering untuned.
  BuildPhysics(car, *info, wheels);
  ApplyTuning(car, info->tuning);
  car.GetComponent<CarTuningData>()->vehicleIndex = v;
}

namespace {
vehicle::DriveType KitDrive(DriveType d) {
  switch (d) {
    case DriveType::FrontWheel:
      return vehicle::DriveType::FWD;
    case DriveType::RearWheel:
      return vehicle::DriveType::RWD;
    case DriveType::AllWheel:
      return vehicle::DriveType::AWD;
  }
  // Reached only by a value outside the three cases, which is treated as rear-wheel drive.
  return vehicle::DriveType::RWD;
}
}  // namespace

// Can be called again on a finished car: the stored data is reused and overwritten, not added
// twice.
void ApplyTuning(GameObject& car, const CarTuning& tuning) {
  auto* data = car.GetComponent<CarTuningData>();
  if (!data) data = &car.AddComponent<CarTuningData>();
  data->tuning = tuning;
  if (auto* body = car.GetComponent<engine::Rigidbody>()) body->SetMass(tuning.mass);
  auto* c = car.GetComponent<vehicle::CarController>();
  // A car without a controller, such as the garage copy, keeps the stored tuning and needs nothing
  // more.
  if (!c) return;
  c->maxspeed = tuning.maxSpeedKmh;
  c->maxEngineTorque = tuning.engineTorque;
  c->minEngineRPM = tuning.minEngineRpm;
  c->maxEngineTorqueAtRPM = tuning.peakEngineRpm;
  c->maxEngineRPM = tuning.maxEngineRpm;
  c->totalGears = tuning.gears;
  c->brakeTorque = tuning.brakeTorque;
  c->driveType = KitDrive(tuning.drive);
  c->steerAngle = tuning.steerAngle;
  c->highspeedsteerAngle = tuning.highSpeedSteerAngle;
  c->highspeedsteerAngleAtspeed = tuning.highSpeedSteerAngleAtSpeed;
}

TR_DEFINE_COMPONENT(CarTuningData) {}

}  // namespace content
