/*
 * Registers the derby's prefabs with the game mode: player cars, opponents, the floating health
 * bar and the repair pickup. A prefab here is a name plus a function that builds the object. Both
 * kinds of car start from BuildDrivingCar, then get a driver, a tag and layer, a damage look and
 * hidden effects, and last the script that is handed pointers to those effects. The tags set here
 * are the ones DerbyAutopilot searches by, so the two files must agree on them.
 */
#include <string>

#include "content/cars/car_catalog.h"
#include "content/derby/derby_levels.h"
#include "content/derby/derby_parts.h"
#include "content/derby/shown_effect.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/image.h"
#include "game/modes/derby_race/ai_derby_script.h"
#include "game/modes/derby_race/car_damage_look.h"
#include "game/modes/derby_race/follow_target.h"
#include "game/modes/derby_race/player_derby_script.h"
#include "kits/fx/particle_emitter.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"
#include "kits/vehicle/stuck_watch.h"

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
  // Number handed to BuildDrivingCar, in the same numbering that PlayerCar uses.
  int vehicle;
  engine::Color paint;
  int decreasingValue;  // health lost per counted hit
};
// Row order is the order FillTemplates registers them in. More rows than kMaxOpponents will not
// compile; fewer will, and leave rows with vehicle 0 and no health lost per hit.
const OpponentKind kOpponents[kMaxOpponents] = {
    {0, Rgb(230, 120, 30), 34}, {4, Rgb(120, 200, 40), 34},   {2, Rgb(150, 60, 200), 34},
    {6, Rgb(40, 170, 210), 25}, {8, Rgb(220, 200, 40), 20},   {3, Rgb(200, 40, 90), 15},
    {9, Rgb(90, 90, 100), 12},  {10, Rgb(240, 240, 240), 10},
};

// One stream of particles rising from the bonnet.
fx::ParticleEmitter& Stream(GameObject& parent, const std::string& name, const Vector3& at,
                            float rate, float life, float speed, float size0, float size1,
                            engine::Color from, engine::Color to,
                            engine::ParticleBlend blend = engine::ParticleBlend::Alpha) {
  // The stream gets a child object of its own, so one effect can hold several with different
  // blends, as the fire does with additive flames and alpha soot.
  GameObject& g = parent.AddChild(name);
  g.transform.localPosition = at;
  auto& renderer = g.AddComponent<engine::ParticleRenderer>();
  renderer.blend = blend;
  auto& e = g.AddComponent<fx::ParticleEmitter>();
  e.rate = rate;
  e.lifetime = life;
  e.speed = speed;
  e.spread = 0.35f;
  e.direction = {0, 1, 0};
  // Positive, so it pulls upwards and the particles keep rising.
  e.gravity = {0, 0.6f, 0};
  e.startSize = size0;
  e.endSize = size1;
  e.startColor = from;
  e.endColor = to;
  // Must stay above rate times lifetime, the number alive at once in a steady stream. The densest
  // is the blast's cloud: 20 a second for 2.5 s is 50.
  e.maxParticles = 64;
  return e;
}

// Light smoke, fire with black smoke, and the wreck's blast, all hidden;
// each starts its particles when it is shown.
struct Effects3 {
  // Plain pointers to children of the car, for handing to its script; the car owns the objects.
  GameObject *smoke, *fire, *blast;
};
Effects3 BuildEffects(GameObject& car) {
  const Vector3 bonnet{0, 1.0f, 1.2f};
  GameObject& smoke = car.AddChild("Smoke");
  Stream(smoke, "Puffs", bonnet, 10, 1.8f, 1.4f, 0.5f, 1.8f, Rgb(200, 200, 205, 150),
         Rgb(220, 220, 225, 0));
  GameObject& fire = car.AddChild("fireSmoke");
  Stream(fire, "Flames", bonnet, 30, 0.5f, 1.8f, 0.7f, 0.2f, Rgb(255, 190, 60, 255),
         Rgb(255, 60, 10, 0), engine::ParticleBlend::Additive);
  Stream(fire, "Soot", bonnet + Vector3{0, 0.4f, 0}, 14, 2.2f, 1.8f, 0.7f, 2.4f,
         Rgb(35, 32, 30, 210), Rgb(60, 58, 56, 0));
  GameObject& blast = car.AddChild("SmokeBlast");
  Stream(blast, "Fireball", {0, 0.8f, 0}, 70, 0.7f, 4.0f, 1.4f, 0.4f, Rgb(255, 220, 90, 255),
         Rgb(255, 80, 10, 0), engine::ParticleBlend::Additive);
  Stream(blast, "Cloud", {0, 1.4f, 0}, 20, 2.5f, 2.5f, 1.2f, 3.2f, Rgb(30, 28, 26, 220),
         Rgb(50, 48, 46, 0));
  // The switch is on the group, not on its streams, so showing fireSmoke brings flames and soot
  // together.
  for (GameObject* g : {&smoke, &fire, &blast}) {
    g->AddComponent<ShownEffect>();
    g->SetActive(false);
  }
  return {&smoke, &fire, &blast};
}

// The paint panels darken, the bonnet and roof sag, mirrors, spoiler and
// bumpers come off first.
void AddDamageLook(GameObject& car) {
  auto& look = car.AddComponent<game::CarDamageLook>();
  GameObject* body = car.FindChild(kCarBody);
  // Without a body the component stays on the car with its lists empty.
  if (!body) return;
  for (const auto& part : body->Children())
    if (auto* r = part->GetComponent<engine::MeshRenderer>()) look.paint.emplace_back(*r);
  for (const char* dent : {"Bonnet", "Cabin"})
    if (GameObject* g = body->FindChild(dent)) look.dents.emplace_back(*g);
  GameObject* trim = car.FindChild("Trim");
  // Searched in the body first, then in the trim, since models differ in where these sit. A part
  // found in neither is passed over, so the list can be shorter than three.
  for (const char* part : {"MirrorL", "SpoilerWing", "MirrorR"}) {
    GameObject* g = body->FindChild(part);
    if (!g && trim) g = trim->FindChild(part);
    if (g) look.looseParts.emplace_back(*g);
  }
  // Trim fills the list up to four: with all three named parts found, one more piece is taken.
  // Mirrors are skipped because the loop above has already looked for them.
  if (trim)
    for (const auto& part : trim->Children())
      if (look.looseParts.size() < 4 && part->GetComponent<engine::MeshRenderer>() &&
          part->name.find("Mirror") == std::string::npos)
        look.looseParts.emplace_back(*part);
}

// The car's layer on every object, and its tag and name on its hull colliders.
void MarkCar(GameObject& car, const std::string& tag, const std::string& colliderPrefix,
             int layer) {
  // Run this after the hull is built: only colliders that exist by now are marked. Objects without
  // a collider, other than the car itself, keep their layer and name.
  car.tag = tag;
  car.layer = layer;
  for (engine::Collider* c : car.GetComponentsInChildren<engine::Collider>(true)) {
    GameObject& g = c->gameObject();
    g.layer = layer;
    g.tag = tag;
    // This renames the object, "X" to "Player X", so a later search by its old name will not find
    // it.
    g.name = colliderPrefix + " " + g.name;
  }
}

// Its own paint, so it stands out from the player's car of the same model.
void Repaint(GameObject& car, const engine::Color& paint) {
  GameObject* body = car.FindChild(kCarBody);
  if (!body) return;
  // The first body panel with a material decides which material counts as paint. Panels that share
  // it are switched to one clone; those with another material, such as glass would be, stay as
  // they are.
  MaterialPtr shared, own;
  for (const auto& part : body->Children()) {
    auto* r = part->GetComponent<engine::MeshRenderer>();
    if (!r || !r->material()) continue;
    if (!shared) {
      shared = r->material();
      // Painting a clone leaves the original alone for whatever else uses it. The texture is
      // cleared so that the colour alone makes the paint.
      own = shared->Clone(shared->name + " derby");
      own->SetMainTexture(nullptr);
      own->SetColor(paint);
    }
    if (r->material() == shared) r->SetMaterial(own);
  }
}

engine::Prefab PlayerCar(int v) {
  // v is captured by value because the function outlives this call.
  return {"DerbyPlayer" + std::to_string(v), [v](GameObject& car) {
            BuildDrivingCar(car, v);
            // DerbyAutopilot looks this component up by type, to switch it off while it drives and
            // on again afterwards.
            car.AddComponent<vehicle::CarUserInput>();
            car.AddComponent<vehicle::StuckWatch>();
            MarkCar(car, "Player", "Player", kPlayerLayer);
            AddDamageLook(car);
            const Effects3 fx = BuildEffects(car);
            auto& script = car.AddComponent<game::PlayerDerbyScript>();
            // Full health; the autopilot turns to repairs once this falls below 50.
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
            // Done before MarkCar renames the collider objects, while the parts still have the
            // names they were built with.
            Repaint(car, kind.paint);
            // The tag must equal kOpponentTag in the autopilot, or it finds nobody to ram.
            MarkCar(car, "opponent", "opponent", kOpponentLayer);
            car.AddComponent<vehicle::AIDriver>();
            car.AddComponent<vehicle::StuckWatch>();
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
            // Static, so the markers share one frame material. The fill's material below is made
            // anew for each marker.
            static const MaterialPtr frame =
                Material::Create("DerbyBarFrame", Rgb(20, 20, 24), Shader::Find("Unlit/Color"));
            auto& follow = marker.AddComponent<game::FollowTarget>();
            GameObject& back = engine::CreatePrimitive(marker, PrimitiveType::Cube, "Frame", frame);
            // Sized from the follower's own fullWidth, so the two cannot drift apart. The extra
            // 0.12 leaves a border of 0.06 at each end, the same as above and below: (0.32 - 0.2)
            // / 2.
            back.transform.localScale = {follow.fullWidth + 0.12f, 0.32f, 0.04f};
            const MaterialPtr fillLook =
                Material::Create("DerbyBarFill", Rgb(230, 40, 30), Shader::Find("Unlit/Color"));
            GameObject& fill =
                engine::CreatePrimitive(marker, PrimitiveType::Cube, "Fill", fillLook);
            // Deeper than the frame, 0.06 against 0.04, so it stands 0.01 proud on both faces and
            // the frame does not hide it.
            fill.transform.localScale = {follow.fullWidth, 0.2f, 0.06f};
            auto& image = fill.AddComponent<engine::Image>();
            image.type = engine::ImageType::Filled;
            image.color = Rgb(230, 40, 30);
            // The follower gets both the image and the cube that carries it; they are one object
            // seen two ways.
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
            // Two crossed bars, 1.3 deep in a 1.2 box, so they show 0.05 out of the front and the
            // back.
            for (const Vector3& s : {Vector3{0.9f, 0.28f, 1.3f}, Vector3{0.28f, 0.9f, 1.3f}}) {
              GameObject& bar =
                  engine::CreatePrimitive(pickup, PrimitiveType::Cube, "Cross", white);
              bar.transform.localPosition = {0, 1.0f, 0};
              bar.transform.localScale = s;
            }
            // A trigger, so cars pass through. It sits on the tagged root because the autopilot
            // compares the tag of the collider's own object. The zone is about twice the kit's
            // width, which forgives a near miss.
            auto& zone = pickup.AddComponent<engine::BoxCollider>();
            zone.SetIsTrigger(true);
            zone.SetSize({2.5f, 2.5f, 2.5f});
            zone.SetCenter({0, 1.0f, 0});
          }};
}

}  // namespace

// Call once per game mode: the lists are appended to, so a second call would double them.
void FillTemplates(game::DerbyModeIGM& igm) {
  // A car's place in the list equals its vehicle number, provided the list was empty.
  for (int v = 0; v < kCarCount; ++v) igm.PlayerVehicles.push_back(PlayerCar(v));
  for (int i = 0; i < kMaxOpponents; ++i) igm.OpponentPlayers.push_back(OpponentCar(i));
  igm.position = Marker();
  igm.healthobject = HealthPickup();
}

}  // namespace content::derby
