#include <string>

#include "content/cars/car_catalog.h"
#include "content/derby/derby_levels.h"
#include "content/derby/derby_parts.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/image.h"
#include "game/modes/derby_race/ai_derby_script.h"
#include "game/modes/derby_race/car_damage_look.h"
#include "game/modes/derby_race/follow_target.h"
#include "game/modes/derby_race/player_derby_script.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"

namespace content::derby {

using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Rgb;
using engine::Shader;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<Material>;

namespace {

// The opponents, weakest first: later levels field the later, tougher ones.
struct OpponentKind {
  int vehicle;
  engine::Color paint;
  int decreasingValue;  // health lost per counted hit
};
const OpponentKind kOpponents[kMaxOpponents] = {
    {0, Rgb(230, 120, 30), 34}, {4, Rgb(120, 200, 40), 34},   {2, Rgb(150, 60, 200), 34},
    {6, Rgb(40, 170, 210), 25}, {8, Rgb(220, 200, 40), 20},   {3, Rgb(200, 40, 90), 15},
    {9, Rgb(90, 90, 100), 12},  {10, Rgb(240, 240, 240), 10},
};

struct EffectLooks {
  MaterialPtr smoke, darkSmoke, flame, blast;
};

const EffectLooks& Effects() {
  static const EffectLooks kLooks = [] {
    EffectLooks l;
    l.smoke = Material::Create("DerbySmoke", Rgb(190, 190, 195, 150),
                               Shader::Find("Transparent/Diffuse"));
    l.darkSmoke = Material::Create("DerbyDarkSmoke", Rgb(40, 38, 36, 190),
                                   Shader::Find("Transparent/Diffuse"));
    l.flame = Material::Create("DerbyFlame", Rgb(255, 120, 20), Shader::Find("Unlit/Color"));
    l.blast = Material::Create("DerbyBlast", Rgb(255, 200, 60), Shader::Find("Unlit/Color"));
    return l;
  }();
  return kLooks;
}

GameObject& Puff(GameObject& parent, const std::string& name, const MaterialPtr& m,
                 const Vector3& at, float size) {
  GameObject& g = engine::CreatePrimitive(parent, PrimitiveType::Sphere, name, m);
  g.transform.localPosition = at;
  g.transform.localScale = {size, size, size};
  return g;
}

// Light smoke, fire with black smoke, and the wreck's blast, all hidden.
struct Effects3 {
  GameObject *smoke, *fire, *blast;
};
Effects3 BuildEffects(GameObject& car) {
  const EffectLooks& l = Effects();
  GameObject& smoke = car.AddChild("Smoke");
  for (int i = 0; i < 3; ++i)
    Puff(smoke, "Puff" + std::to_string(i), l.smoke,
         {0.15f * (i - 1), 1.3f + 0.35f * i, 1.2f - 0.3f * i}, 0.5f + 0.2f * i);
  GameObject& fire = car.AddChild("fireSmoke");
  for (int i = 0; i < 3; ++i)
    Puff(fire, "Flame" + std::to_string(i), l.flame, {0.2f * (i - 1), 1.0f + 0.1f * i, 1.3f},
         0.45f);
  for (int i = 0; i < 3; ++i)
    Puff(fire, "Soot" + std::to_string(i), l.darkSmoke,
         {0.1f * (i - 1), 1.8f + 0.5f * i, 0.9f - 0.4f * i}, 0.7f + 0.25f * i);
  GameObject& blast = car.AddChild("SmokeBlast");
  Puff(blast, "Flash", l.blast, {0, 1.0f, 0}, 2.2f);
  for (int i = 0; i < 4; ++i)
    Puff(blast, "Cloud" + std::to_string(i), l.darkSmoke,
         {0.6f * ((i % 2) ? 1.0f : -1.0f), 2.0f + 0.4f * i, 0.5f * ((i / 2) ? 1.0f : -1.0f)}, 1.4f);
  smoke.SetActive(false);
  fire.SetActive(false);
  blast.SetActive(false);
  return {&smoke, &fire, &blast};
}

// The paint panels darken, the bonnet and roof sag, mirrors, spoiler and
// bumpers come off first.
void AddDamageLook(GameObject& car) {
  auto& look = car.AddComponent<game::CarDamageLook>();
  GameObject* body = car.FindChild(kCarBody);
  if (!body) return;
  for (const auto& part : body->Children())
    if (auto* r = part->GetComponent<engine::MeshRenderer>()) look.paint.emplace_back(*r);
  for (const char* dent : {"Bonnet", "Cabin"})
    if (GameObject* g = body->FindChild(dent)) look.dents.emplace_back(*g);
  GameObject* trim = car.FindChild("Trim");
  for (const char* part : {"MirrorL", "SpoilerWing", "MirrorR"}) {
    GameObject* g = body->FindChild(part);
    if (!g && trim) g = trim->FindChild(part);
    if (g) look.looseParts.emplace_back(*g);
  }
  if (trim)
    for (const auto& part : trim->Children())
      if (look.looseParts.size() < 4 && part->GetComponent<engine::MeshRenderer>() &&
          part->name.find("Mirror") == std::string::npos)
        look.looseParts.emplace_back(*part);
}

// The car's layer on every object, and its tag and name on its hull colliders.
void MarkCar(GameObject& car, const std::string& tag, const std::string& colliderPrefix,
             int layer) {
  car.tag = tag;
  car.layer = layer;
  for (engine::Collider* c : car.GetComponentsInChildren<engine::Collider>(true)) {
    GameObject& g = c->gameObject();
    g.layer = layer;
    g.tag = tag;
    g.name = colliderPrefix + " " + g.name;
  }
}

// Its own paint, so it stands out from the player's car of the same model.
void Repaint(GameObject& car, const engine::Color& paint) {
  GameObject* body = car.FindChild(kCarBody);
  if (!body) return;
  MaterialPtr shared, own;
  for (const auto& part : body->Children()) {
    auto* r = part->GetComponent<engine::MeshRenderer>();
    if (!r || !r->material()) continue;
    if (!shared) {
      shared = r->material();
      own = shared->Clone(shared->name + " derby");
      own->SetMainTexture(nullptr);
      own->SetColor(paint);
    }
    if (r->material() == shared) r->SetMaterial(own);
  }
}

engine::Prefab PlayerCar(int v) {
  return {"DerbyPlayer" + std::to_string(v), [v](GameObject& car) {
            BuildDrivingCar(car, v);
            car.AddComponent<vehicle::CarUserInput>();
            MarkCar(car, "Player", "Player", kPlayerLayer);
            AddDamageLook(car);
            const Effects3 fx = BuildEffects(car);
            auto& script = car.AddComponent<game::PlayerDerbyScript>();
            script.Health = 100;
            script.Smoke = fx.smoke;
            script.fireSmoke = fx.fire;
            script.SmokeBlast = fx.blast;
          }};
}

engine::Prefab OpponentCar(int i) {
  const OpponentKind kind = kOpponents[i];
  return {"DerbyOpponent" + std::to_string(i), [kind](GameObject& car) {
            BuildDrivingCar(car, kind.vehicle);
            Repaint(car, kind.paint);
            MarkCar(car, "opponent", "opponent", kOpponentLayer);
            car.AddComponent<vehicle::AIDriver>();
            AddDamageLook(car);
            const Effects3 fx = BuildEffects(car);
            auto& script = car.AddComponent<game::aiDerbyScript>();
            script.DecreasingValue = kind.decreasingValue;
            script.Smoke = fx.smoke;
            script.fireSmoke = fx.fire;
            script.SmokeBlast = fx.blast;
          }};
}

// A health bar that floats over its car: a dark frame, a coloured fill.
engine::Prefab Marker() {
  return {"PositionPanel", [](GameObject& marker) {
            static const MaterialPtr frame =
                Material::Create("DerbyBarFrame", Rgb(20, 20, 24), Shader::Find("Unlit/Color"));
            auto& follow = marker.AddComponent<game::FollowTarget>();
            GameObject& back = engine::CreatePrimitive(marker, PrimitiveType::Cube, "Frame", frame);
            back.transform.localScale = {follow.fullWidth + 0.12f, 0.32f, 0.04f};
            const MaterialPtr fillLook =
                Material::Create("DerbyBarFill", Rgb(230, 40, 30), Shader::Find("Unlit/Color"));
            GameObject& fill =
                engine::CreatePrimitive(marker, PrimitiveType::Cube, "Fill", fillLook);
            fill.transform.localScale = {follow.fullWidth, 0.2f, 0.06f};
            auto& image = fill.AddComponent<engine::Image>();
            image.type = engine::ImageType::Filled;
            image.color = Rgb(230, 40, 30);
            follow.HealthImage = &image;
            follow.fillBar = &fill;
            follow.distance = {0, -2.6f, 0};
          }};
}

// A spinning green repair kit the player drives through.
engine::Prefab HealthPickup() {
  return {"HealthPickup", [](GameObject& pickup) {
            static const MaterialPtr green =
                Material::Create("DerbyRepair", Rgb(40, 220, 90), Shader::Find("Unlit/Color"));
            static const MaterialPtr white = Material::Create(
                "DerbyRepairCross", Rgb(250, 250, 250), Shader::Find("Unlit/Color"));
            pickup.tag = "life";
            pickup.layer = kPickupLayer;
            GameObject& box = engine::CreatePrimitive(pickup, PrimitiveType::Cube, "Kit", green);
            box.transform.localPosition = {0, 1.0f, 0};
            box.transform.localScale = {1.2f, 1.2f, 1.2f};
            for (const Vector3& s : {Vector3{0.9f, 0.28f, 1.3f}, Vector3{0.28f, 0.9f, 1.3f}}) {
              GameObject& bar =
                  engine::CreatePrimitive(pickup, PrimitiveType::Cube, "Cross", white);
              bar.transform.localPosition = {0, 1.0f, 0};
              bar.transform.localScale = s;
            }
            auto& zone = pickup.AddComponent<engine::BoxCollider>();
            zone.SetIsTrigger(true);
            zone.SetSize({2.5f, 2.5f, 2.5f});
            zone.SetCenter({0, 1.0f, 0});
          }};
}

}  // namespace

void FillTemplates(game::DerbyModeIGM& igm) {
  for (int v = 0; v < kCarCount; ++v) igm.PlayerVehicles.push_back(PlayerCar(v));
  for (int i = 0; i < kMaxOpponents; ++i) igm.OpponentPlayers.push_back(OpponentCar(i));
  igm.position = Marker();
  igm.healthobject = HealthPickup();
}

}  // namespace content::derby
