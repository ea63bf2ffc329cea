/*
 * Turns a kind number into a rideable bike. One table holds the name, paint and tuning of each
 * kind; the material sets are made from that table once and indexed the same way, so the two stay
 * in step. Building goes from a checked kind to the kit's rig, then the tuning, then primitives
 * hung on the kit's lean model and rider, and last the components for shadow, input, sound and
 * path. The template form puts all of this off until the prefab is instantiated.
 */
#include "content/bike/bike_catalog.h"

#include "engine/core/log.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/modes/open_world/bike_collider_controller.h"
#include "kits/bike/bike_builder.h"
#include "kits/bike/bike_controller.h"
#include "kits/bike/bike_sound.h"
#include "kits/bike/bike_user_input.h"

namespace content {

using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Rgb;
using engine::Vector3;

const std::vector<BikeInfo>& BikeList() {
  // A row's index is the kind number that level files store under "bike", so reordering rows
  // changes the bikes of existing levels. Down the list torque and top speed rise while the
  // steering angle narrows, from 80 km/h and 32 to 110 km/h and 26.
  static const std::vector<BikeInfo> kBikes = {
      {"Trail", Rgb(230, 120, 20), 80, 320, 32},
      {"Enduro", Rgb(40, 170, 70), 90, 340, 30},
      {"Street", Rgb(30, 110, 230), 100, 360, 28},
      {"Racer", Rgb(210, 30, 40), 110, 380, 26},
  };
  return kBikes;
}

namespace {

struct BikeLooks {
  std::shared_ptr<Material> frame, tyre, metal, suit, skin, helmet;
};

const BikeLooks& Looks(size_t kind) {
  // Shared materials, one set per kind, kept for the whole game.
  static std::vector<BikeLooks> looks;
  // Filled on the first call only, in BikeList order, so bikes of one kind share the same material
  // objects. The index is not checked here; the caller must pass a kind that is in the list.
  if (looks.empty())
    for (const BikeInfo& b : BikeList()) {
      BikeLooks l;
      l.frame = Material::Create("BikeFrame_" + b.name, b.paint);
      l.tyre = Material::Create("BikeTyre", Rgb(28, 28, 30));
      l.metal = Material::Create("BikeMetal", Rgb(170, 175, 185));
      l.suit = Material::Create("RiderSuit_" + b.name, Rgb(30, 34, 45));
      l.skin = Material::Create("RiderSkin", Rgb(225, 185, 150));
      l.helmet = Material::Create("RiderHelmet_" + b.name, b.paint);
      looks.push_back(l);
    }
  return looks[kind];
}

GameObject& Part(GameObject& parent, PrimitiveType shape, const std::string& name,
                 const std::shared_ptr<Material>& look, const Vector3& at, const Vector3& size,
                 const Vector3& euler = {0, 0, 0}) {
  GameObject& g = engine::CreatePrimitive(parent, shape, name, look);
  g.transform.localPosition = at;
  g.transform.localScale = size;
  g.transform.localRotation = engine::Euler(euler);
  return g;
}

void DressBike(GameObject& model, const BikeLooks& l, const bike::BikeBlueprint& bp) {
  const float r = bp.wheelRadius;
  const float half = bp.wheelbase / 2;
  // Each wheel centre sits one radius up, which puts the tyre's bottom at the model's zero height;
  // the 90 degree roll lays the cylinder's axis across the bike.
  for (float z : {half, -half})
    Part(model, PrimitiveType::Cylinder, z > 0 ? "FrontTyre" : "RearTyre", l.tyre, {0, r, z},
         {2 * r, 0.14f, 2 * r}, {0, 0, 90});
  Part(model, PrimitiveType::Cube, "Frame", l.frame, {0, 0.62f, 0}, {0.22f, 0.28f, 1.0f});
  Part(model, PrimitiveType::Cube, "Tank", l.frame, {0, 0.82f, 0.25f}, {0.34f, 0.2f, 0.45f});
  Part(model, PrimitiveType::Cube, "Seat", l.tyre, {0, 0.8f, -0.3f}, {0.28f, 0.08f, 0.55f});
  Part(model, PrimitiveType::Cube, "Fork", l.metal, {0, 0.6f, half - 0.12f}, {0.08f, 0.75f, 0.08f},
       {-20, 0, 0});
  Part(model, PrimitiveType::Cube, "Bars", l.metal, {0, 1.0f, half - 0.3f}, {0.7f, 0.05f, 0.05f});
  Part(model, PrimitiveType::Cube, "Exhaust", l.metal, {0.18f, 0.4f, -0.4f}, {0.08f, 0.08f, 0.7f});
}

void DressRider(GameObject& rider, const BikeLooks& l) {
  Part(rider, PrimitiveType::Cube, "Torso", l.suit, {0, 0.35f, 0.12f}, {0.4f, 0.6f, 0.26f},
       {25, 0, 0});
  Part(rider, PrimitiveType::Sphere, "Helmet", l.helmet, {0, 0.78f, 0.28f}, {0.3f, 0.3f, 0.3f});
  for (float x : {-0.13f, 0.13f}) {
    Part(rider, PrimitiveType::Cube, "Leg", l.suit, {x, 0.0f, 0.1f}, {0.14f, 0.14f, 0.5f});
    Part(rider, PrimitiveType::Cube, "Arm", l.suit, {x * 1.6f, 0.45f, 0.4f}, {0.1f, 0.1f, 0.45f},
         {-30, 0, 0});
  }
}

}  // namespace

void BuildPlayerBike(GameObject& root, int kind) {
  const auto& list = BikeList();
  // Checked while still signed, since a negative kind cast to size_t would become a huge index.
  if (kind < 0 || kind >= static_cast<int>(list.size())) {
    engine::Log::Errorf("bike kind {} is unknown; bike 0 is built", kind);
    kind = 0;
  }
  const BikeInfo& info = list[static_cast<size_t>(kind)];
  const bike::BikeBlueprint bp;
  // The kit's rig comes first because it supplies the leanModel and rider objects dressed below.
  bike::BikeController& b = bike::BuildBike(root, bp);
  b.maxspeed = info.maxspeed;
  b.engineTorque = info.engineTorque;
  b.steerAngle = info.steerAngle;
  const BikeLooks& looks = Looks(static_cast<size_t>(kind));
  DressBike(*b.leanModel, looks, bp);
  DressRider(*b.rider, looks);
  root.tag = "Player";
  root.AddComponent<engine::BlobShadow>().size = {0.8f, 2.0f};
  root.AddComponent<bike::BikeUserInput>();
  root.AddComponent<bike::BikeSound>();
  auto& path = root.AddComponent<game::BikeColliderController>();
  path.DstanceFromPoint = kBikeReach;
}

engine::Prefab PlayerBikeTemplate(int kind) {
  // The kind is captured by value, so the template stays valid after this call returns.
  return {"PlayerBike", [kind](GameObject& root) { BuildPlayerBike(root, kind); }};
}

}  // namespace content
