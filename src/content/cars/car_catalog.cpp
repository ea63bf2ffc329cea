/*
 * Holds the car list as fixed data and makes the materials, textures and templates that go with
 * it. MakeCars supplies the numbers once, behind CarList, and FindCar, CarUnlockingPoints and the
 * CarCatalog constructor read that one list. The constructor fills parallel vectors in vehicle
 * index order, so one index reaches a car's body, window and neon materials, its default texture
 * and both its templates. ResetLooks then sets textures and colours on those materials, so the
 * vectors must be full before it runs. Each template pairs a name with a callback that builds the
 * car on a game object.
 */
#include "content/cars/car_catalog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/customization/body_entries.h"
#include "content/customization/neon_colors.h"
#include "content/customization/rim_variants.h"
#include "content/customization/window_tints.h"
#include "engine/graphics/colors.h"

namespace content {

using engine::Color;
using engine::Material;
using engine::Rgb;
using engine::Shader;
using engine::Texture;

namespace {

// The braces fill CarInfo by position, so the order here has to follow its members: name, price,
// tuning, shape.
CarInfo Car(std::string name, int price, CarTuning t, CarShape s) {
  return {std::move(name), price, t, s};
}

// A car's position in this vector is its vehicle index; no index is stored in the entry itself.
// The CarCatalog constructor reads the first kCarCount entries without a bounds check, so the list
// must not be shorter than that. Inserting or moving a car also shifts which kFactoryEntry paint
// it gets, and the rally car has to stay at index 11 to match kOwnPaintCar.
std::vector<CarInfo> MakeCars() {
  std::vector<CarInfo> cars;
  {
    // Fields left out keep the defaults of CarTuning, so this car has 5 gears and a brake torque
    // of 2500. Changing a default in the header therefore changes every car that doesn't name that
    // field. Designated initialisers must also follow the order in which the struct declares its
    // members.
    CarTuning t{.maxSpeedKmh = 150,
                .engineTorque = 300,
                .maxEngineRpm = 6500,
                .mass = 1100,
                .drive = DriveType::FrontWheel,
                .cameraDistance = 6.0f,
                .cameraHeight = 2.0f};
    CarShape s{.length = 3.8f,
               .width = 1.7f,
               .bodyHeight = 0.55f,
               .rideHeight = 0.28f,
               .cabinLength = 1.9f,
               .cabinHeight = 0.58f,
               .cabinOffset = -0.35f,
               .noseSlope = 0.2f,
               .wheelRadius = 0.32f,
               .wheelbase = 2.4f};
    cars.push_back(Car("Hatchback", 0, t, s));
  }
  {
    // With maxEngineRpm left out, the engine revs to the default 7000, higher than the hatchback's
    // 6500.
    CarTuning t{.maxSpeedKmh = 165,
                .engineTorque = 380,
                .mass = 1350,
                .drive = DriveType::FrontWheel,
                .cameraDistance = 6.4f};
    CarShape s{.length = 4.5f,
               .width = 1.8f,
               .bodyHeight = 0.55f,
               .rideHeight = 0.28f,
               .cabinLength = 2.2f,
               .cabinHeight = 0.55f,
               .cabinOffset = -0.15f,
               .wheelRadius = 0.34f,
               .wheelbase = 2.75f};
    cars.push_back(Car("Sedan", 1500, t, s));
  }
  {
    CarTuning t{.maxSpeedKmh = 170,
                .engineTorque = 560,
                .peakEngineRpm = 3500,
                .maxEngineRpm = 5500,
                .brakeTorque = 3200,
                .mass = 1900,
                .drive = DriveType::AllWheel,
                .steerAngle = 32,
                .cameraDistance = 7.4f,
                .cameraHeight = 2.6f};
    // The cabin is short and pushed forward to leave room for the bed. Measured from the middle of
    // the 5.0 m body, a 1.5 m cabin centred at +0.55 runs from -0.2 to 1.3, which leaves 2.3 m
    // behind it.
    CarShape s{.length = 5.0f,
               .width = 1.95f,
               .bodyHeight = 0.7f,
               .rideHeight = 0.45f,
               .cabinLength = 1.5f,
               .cabinHeight = 0.65f,
               .cabinOffset = 0.55f,
               .noseSlope = 0.1f,
               .wheelRadius = 0.42f,
               .wheelWidth = 0.32f,
               .wheelbase = 3.1f,
               .pickupBed = true,
               .roofBar = true};
    cars.push_back(Car("Pickup", 2500, t, s));
  }
  {
    CarTuning t{.maxSpeedKmh = 190,
                .engineTorque = 450,
                .maxEngineRpm = 7500,
                .mass = 1300,
                .drive = DriveType::RearWheel,
                .highSpeedSteerAngle = 7};
    // The cabinTaper of 0.86 makes the cabin narrower against the body than the default 0.9 does;
    // the SUV and the jeep go the other way with 0.94 and 0.96.
    CarShape s{.length = 4.4f,
               .width = 1.85f,
               .bodyHeight = 0.5f,
               .rideHeight = 0.22f,
               .cabinLength = 1.7f,
               .cabinHeight = 0.45f,
               .cabinOffset = -0.25f,
               .cabinTaper = 0.86f,
               .noseSlope = 0.2f,
               .wheelRadius = 0.35f,
               .wheelbase = 2.65f,
               .spoiler = true};
    cars.push_back(Car("Coupe", 3500, t, s));
  }
  {
    // The torque equals the pickup's 560 but peaks at 4000 rpm instead of 3500, and the rev limit
    // is 500 higher.
    CarTuning t{.maxSpeedKmh = 180,
                .engineTorque = 560,
                .peakEngineRpm = 4000,
                .maxEngineRpm = 6000,
                .brakeTorque = 3200,
                .mass = 2000,
                .drive = DriveType::AllWheel,
                .steerAngle = 32,
                .cameraDistance = 7.4f,
                .cameraHeight = 2.7f};
    CarShape s{.length = 4.7f,
               .width = 1.95f,
               .bodyHeight = 0.75f,
               .rideHeight = 0.42f,
               .cabinLength = 2.6f,
               .cabinHeight = 0.7f,
               .cabinOffset = -0.3f,
               .cabinTaper = 0.94f,
               .noseSlope = 0.12f,
               .wheelRadius = 0.42f,
               .wheelWidth = 0.3f,
               .wheelbase = 2.85f,
               .roofBar = true,
               .spareWheel = true};
    cars.push_back(Car("SUV", 5000, t, s));
  }
  {
    CarTuning t{.maxSpeedKmh = 210,
                .engineTorque = 650,
                .peakEngineRpm = 4200,
                .maxEngineRpm = 6500,
                .mass = 1600,
                .drive = DriveType::RearWheel,
                .highSpeedSteerAngle = 7,
                .cameraDistance = 6.8f};
    CarShape s{.length = 4.8f,
               .width = 1.9f,
               .bodyHeight = 0.55f,
               .rideHeight = 0.25f,
               .cabinLength = 1.8f,
               .cabinHeight = 0.5f,
               .cabinOffset = -0.45f,
               .noseSlope = 0.18f,
               .wheelRadius = 0.37f,
               .wheelWidth = 0.3f,
               .wheelbase = 2.85f,
               .sideScoops = true,
               .bigExhaust = true};
    cars.push_back(Car("Muscle", 6500, t, s));
  }
  {
    CarTuning t{.maxSpeedKmh = 195,
                .engineTorque = 620,
                .peakEngineRpm = 3800,
                .maxEngineRpm = 6000,
                .brakeTorque = 3000,
                .mass = 1700,
                .drive = DriveType::AllWheel,
                .steerAngle = 34,
                .cameraDistance = 6.8f,
                .cameraHeight = 2.6f};
    CarShape s{.length = 4.0f,
               .width = 1.85f,
               .bodyHeight = 0.65f,
               .rideHeight = 0.5f,
               .cabinLength = 1.8f,
               .cabinHeight = 0.7f,
               .cabinOffset = -0.3f,
               .cabinTaper = 0.96f,
               .noseSlope = 0.08f,
               .wheelRadius = 0.45f,
               .wheelWidth = 0.34f,
               .wheelbase = 2.5f,
               .bullBar = true,
               .openTop = true,
               .spareWheel = true};
    cars.push_back(Car("Jeep", 8000, t, s));
  }
  {
    CarTuning t{.maxSpeedKmh = 225,
                .engineTorque = 520,
                .maxEngineRpm = 7800,
                .mass = 1150,
                .drive = DriveType::RearWheel,
                .highSpeedSteerAngle = 7,
                .cameraDistance = 6.0f,
                .cameraHeight = 1.9f};
    // An open top with no roofBar: the jeep, the other open car, also leaves that flag off, since
    // the bar is meant to sit on a roof.
    CarShape s{.length = 4.1f,
               .width = 1.8f,
               .bodyHeight = 0.48f,
               .rideHeight = 0.2f,
               .cabinLength = 1.2f,
               .cabinHeight = 0.35f,
               .cabinOffset = -0.5f,
               .noseSlope = 0.16f,
               .wheelRadius = 0.34f,
               .wheelbase = 2.5f,
               .openTop = true};
    cars.push_back(Car("Roadster", 10000, t, s));
  }
  {
    CarTuning t{.maxSpeedKmh = 240,
                .engineTorque = 600,
                .maxEngineRpm = 7800,
                .mass = 1400,
                .drive = DriveType::RearWheel,
                .highSpeedSteerAngle = 6};
    CarShape s{.length = 4.6f,
               .width = 1.95f,
               .bodyHeight = 0.48f,
               .rideHeight = 0.2f,
               .cabinLength = 1.6f,
               .cabinHeight = 0.42f,
               .cabinOffset = -0.2f,
               .cabinTaper = 0.84f,
               .noseSlope = 0.2f,
               .wheelRadius = 0.36f,
               .wheelWidth = 0.3f,
               .wheelbase = 2.7f,
               .spoiler = true,
               .sideScoops = true};
    cars.push_back(Car("Grand Tourer", 12500, t, s));
  }
  {
    CarTuning t{.maxSpeedKmh = 265,
                .engineTorque = 700,
                .peakEngineRpm = 5500,
                .maxEngineRpm = 8500,
                .gears = 6,
                .mass = 1350,
                .drive = DriveType::AllWheel,
                .highSpeedSteerAngle = 6,
                .cameraDistance = 6.4f,
                .cameraHeight = 1.9f};
    CarShape s{.length = 4.5f,
               .width = 2.0f,
               .bodyHeight = 0.42f,
               .rideHeight = 0.16f,
               .cabinLength = 1.4f,
               .cabinHeight = 0.38f,
               .cabinOffset = -0.1f,
               .cabinTaper = 0.8f,
               .noseSlope = 0.22f,
               .wheelRadius = 0.36f,
               .wheelWidth = 0.32f,
               .wheelbase = 2.65f,
               .spoiler = true,
               .sideScoops = true,
               .bigExhaust = true};
    cars.push_back(Car("Supercar", 15000, t, s));
  }
  {
    // The steering narrows to 5 degrees, the smallest in the list, and reaches that at 120 km/h
    // where the other cars use the default 100.
    CarTuning t{.maxSpeedKmh = 300,
                .engineTorque = 800,
                .peakEngineRpm = 6000,
                .maxEngineRpm = 9000,
                .gears = 7,
                .brakeTorque = 3200,
                .mass = 1300,
                .drive = DriveType::AllWheel,
                .highSpeedSteerAngle = 5,
                .highSpeedSteerAngleAtSpeed = 120,
                .cameraDistance = 6.6f,
                .cameraHeight = 1.9f};
    // The zero cabinOffset has to be written out, because leaving it off would give the default
    // -0.2 and move the cabin toward the tail.
    CarShape s{.length = 4.7f,
               .width = 2.05f,
               .bodyHeight = 0.38f,
               .rideHeight = 0.14f,
               .cabinLength = 1.3f,
               .cabinHeight = 0.36f,
               .cabinOffset = 0.0f,
               .cabinTaper = 0.75f,
               .noseSlope = 0.26f,
               .wheelRadius = 0.37f,
               .wheelWidth = 0.34f,
               .wheelbase = 2.75f,
               .spoiler = true,
               .sideScoops = true};
    cars.push_back(Car("Hypercar", 18000, t, s));
  }
  {
    // Price does not follow top speed here: this car costs more than the hypercar but is 50 km/h
    // slower. What sets it apart is the widest steering in the list, 38 degrees at low speed and 9
    // at high speed.
    CarTuning t{.maxSpeedKmh = 250,
                .engineTorque = 680,
                .peakEngineRpm = 5000,
                .maxEngineRpm = 8000,
                .gears = 6,
                .mass = 1250,
                .drive = DriveType::AllWheel,
                .steerAngle = 38,
                .highSpeedSteerAngle = 9};
    CarShape s{.length = 4.2f,
               .width = 1.85f,
               .bodyHeight = 0.55f,
               .rideHeight = 0.3f,
               .cabinLength = 1.9f,
               .cabinHeight = 0.55f,
               .cabinOffset = -0.25f,
               .noseSlope = 0.16f,
               .wheelRadius = 0.36f,
               .wheelWidth = 0.28f,
               .wheelbase = 2.55f,
               .spoiler = true,
               .roofBar = true};
    cars.push_back(Car("Rally Legend", 22000, t, s));
  }
  return cars;
}

// The paint every car leaves the factory with: the first-run default entries
// of cars 0 to 10 (car 11 wears its own livery).
constexpr int kFactoryEntry[kCarCount] = {30, 8, 31, 32, 29, 0, 1, 2, 0, 1, 2, -1};

// The rally car's livery: white with blue and red bands and a roundel.
std::shared_ptr<Texture> RallyLivery() {
  // The bands and the roundel are placed in fractions of the texture, so this size sets how sharp
  // they are and not where they lie.
  constexpr int n = 128;
  std::vector<uint8_t> rgba(static_cast<size_t>(n * n * 4));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Adding 0.5 samples the middle of each texel, so u and v stay strictly between 0 and 1 and
      // the pattern is not shifted by half a texel.
      const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
      Color c = Rgb(244, 244, 240);
      // Later tests overwrite earlier ones, so the order of these lines is the order of the
      // layers. With n at 128 the blue band covers rows 67 to 81 and the red one rows 84 to 91.
      // The roundel reaches down to v 0.46 at most, so it never touches the bands.
      if (v > 0.52f && v < 0.64f) c = Rgb(20, 60, 180);
      if (v > 0.66f && v < 0.72f) c = Rgb(210, 30, 30);
      const float dx = u - 0.3f, dy = v - 0.3f;
      const float r = std::sqrt(dx * dx + dy * dy);
      // The outer radius 0.16 and inner radius 0.13 leave a dark ring 0.03 wide, a little under 4
      // texels, around a white disc.
      if (r < 0.16f) c = r < 0.13f ? Rgb(250, 250, 250) : Rgb(20, 20, 20);
      // A block "11" in the roundel.
      const bool digit = r < 0.13f && v > 0.22f && v < 0.38f &&
                         ((u > 0.24f && u < 0.28f) || (u > 0.32f && u < 0.36f));
      if (digit) c = Rgb(20, 20, 20);
      // Rows are packed with four bytes to a texel, so x 2 on row 1 starts at byte (128 + 2) * 4 =
      // 520.
      uint8_t* p = &rgba[static_cast<size_t>((y * n + x) * 4)];
      p[0] = engine::ToByte(c.r);
      p[1] = engine::ToByte(c.g);
      p[2] = engine::ToByte(c.b);
      p[3] = 255;
    }
  auto t = std::make_shared<Texture>("RallyLivery");
  t->SetPixels(n, n, std::move(rgba));
  return t;
}

// White fading to nothing toward every edge: the glow's soft rim.
std::shared_ptr<Texture> GlowFalloff() {
  constexpr int n = 64;
  // Every byte starts at 255, so the loop has to write just the alpha and the colour stays white
  // right up to the rim.
  std::vector<uint8_t> rgba(static_cast<size_t>(n * n * 4), 255);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
      const float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v)) * 2;  // 0 rim, 1 centre
      // The factor 2.5 makes the alpha reach 1 at edge 0.4, which is u 0.2, so the middle 60
      // percent of each axis is solid and the fade takes up the outer fifth on each side.
      const float a = engine::Clamp01(edge * 2.5f);
      // The cubic is a smoothstep, which eases in and out so the fade shows no hard line at either
      // end. At u 0.1 with v in the middle, edge is 0.2, a is 0.5 and the result is 0.5.
      rgba[static_cast<size_t>((y * n + x) * 4 + 3)] = engine::ToByte(a * a * (3 - 2 * a));
    }
  auto t = std::make_shared<Texture>("NeonGlowFalloff");
  t->SetPixels(n, n, std::move(rgba));
  return t;
}

// Returns the entry by value, so T has to be a type that can be made from nullptr, such as the
// shared_ptr lists used here. The caller's copy keeps the material alive by itself. The range test
// is done on int before the cast, since a negative index cast to size_t would become a huge one.
template <typename T>
T At(const std::vector<T>& list, int v, const char* what) {
  if (v < 0 || v >= static_cast<int>(list.size())) {
    engine::Log::Errorf("CarCatalog: no {} for vehicle {} (there are {})", what, v, list.size());
    return nullptr;
  }
  return list[static_cast<size_t>(v)];
}

}  // namespace

// The list is built on the first call and then kept until the program exits, so references and
// pointers into it stay valid. C++ guarantees that a local static is initialised once, even if
// several threads arrive together.
const std::vector<CarInfo>& CarList() {
  static const std::vector<CarInfo> cars = MakeCars();
  return cars;
}

// The pointer leads into the static list, so the caller must not delete it and may keep it.
const CarInfo* FindCar(int v) {
  const auto& cars = CarList();
  if (v < 0 || v >= static_cast<int>(cars.size())) {
    engine::Log::Errorf("No car with vehicle index {} (there are {})", v, cars.size());
    return nullptr;
  }
  return &cars[static_cast<size_t>(v)];
}

// Makes a new vector on each call, so a caller can change its copy without touching the car list.
std::vector<int> CarUnlockingPoints() {
  std::vector<int> prices;
  for (const CarInfo& c : CarList()) prices.push_back(c.price);
  return prices;
}

// The vectors are filled by push_back in one pass, so each gets exactly one entry per car and the
// indices line up. Adding a step that skips a car for one vector would shift that vector against
// the others.
CarCatalog::CarCatalog() {
  // Made once outside the loop and shared by all the neon materials, which differ in colour but
  // not in the shape of the glow.
  const auto glow = GlowFalloff();
  for (int v = 0; v < kCarCount; ++v) {
    const std::string n = std::to_string(v);
    auto body =
        Material::Create("CarBody" + n, engine::kWhite, Shader::Find("Reflective/Bumped Specular"));
    body->SetFloat("_Reflectivity", 0.28f);
    body_.push_back(std::move(body));
    // The base paint is a nearly white grain, so the colour set on the body material decides what
    // is seen. The last argument differs from car to car, 103 for car 3 for example, as does the
    // texture's name.
    defaultTextures_.push_back(v == kOwnPaintCar
                                   ? RallyLivery()
                                   : Texture::Noise("CarPaintBase" + n, 64, Rgb(246, 246, 246),
                                                    0.035f, 100u + static_cast<uint32_t>(v)));
    window_.push_back(Material::Create("CarWindow" + n, WindowTints()[0],
                                       Shader::Find("Transparent/Bumped Specular")));
    neon_.push_back(
        Material::Create("CarNeon" + n, NeonColors()[0], Shader::Find("Particles/Additive")));
    neon_.back()->SetMainTexture(glow);
    const std::string& name = CarList()[static_cast<size_t>(v)].name;
    // The index is captured by value because the callback outlives this loop; a reference to v
    // would dangle by the time a car is built.
    templates_.push_back({name, [v](engine::GameObject& car) { BuildCar(car, v); }});
    driving_.push_back({name, [v](engine::GameObject& car) { BuildDrivingCar(car, v); }});
  }
  tyre_ = Material::Create("Tyre", Rgb(24, 24, 26));
  tyre_->SetMainTexture(Texture::Noise("TyreRubber", 32, engine::kWhite, 0.08f, 5));
  trim_ = Material::Create("CarTrim", Rgb(34, 35, 38));
  headLamp_ = Material::Create("HeadLamp", Rgb(255, 248, 220), Shader::Find("Unlit/Color"));
  tailLamp_ = Material::Create("TailLamp", Rgb(220, 20, 24), Shader::Find("Unlit/Color"));
  smoke_ = Material::Create("ExhaustSmoke", {0.6f, 0.6f, 0.62f, 0.35f},
                            Shader::Find("Transparent/Diffuse"));
  rims_ = MakeRimMaterials();
  // Has to come after the loop, since it indexes all the per-car vectors up to kCarCount. It also
  // gives the body materials their first main texture, which the loop above does not set.
  ResetLooks();
}

// Looks the catalog up through the current engine on each call instead of caching it, so the
// result follows whichever engine is running.
CarCatalog& CarCatalog::Current() {
  return engine::Engine::Current().Get<CarCatalog>();
}

std::shared_ptr<Material> CarCatalog::BodyMaterial(int v) const {
  return At(body_, v, "body material");
}
std::shared_ptr<Material> CarCatalog::WindowMaterial(int v) const {
  return At(window_, v, "window material");
}
std::shared_ptr<Material> CarCatalog::NeonMaterial(int v) const {
  return At(neon_, v, "neon material");
}

// Does its own range check instead of using At, because it hands out the address of a vector
// element and not a copy of a pointer. The catalog owns the prefab, so the pointer is good only
// while the catalog lives.
const engine::Prefab* CarCatalog::Template(int v) const {
  if (v < 0 || v >= static_cast<int>(templates_.size())) {
    engine::Log::Errorf("CarCatalog: no car template for vehicle {} (there are {})", v,
                        templates_.size());
    return nullptr;
  }
  return &templates_[static_cast<size_t>(v)];
}

const engine::Prefab* CarCatalog::DrivingTemplate(int v) const {
  if (v < 0 || v >= static_cast<int>(driving_.size())) {
    engine::Log::Errorf("CarCatalog: no driving car template for vehicle {} (there are {})", v,
                        driving_.size());
    return nullptr;
  }
  return &driving_[static_cast<size_t>(v)];
}

// Changes the existing materials in place and does not replace them, so anything that already
// holds one sees the reset. Rims, lamps and trim are left as they are.
void CarCatalog::ResetLooks() {
  const auto& entries = BodyEntries();
  for (int v = 0; v < kCarCount; ++v) {
    const size_t i = static_cast<size_t>(v);
    const int factory = kFactoryEntry[i];
    // A skin brings its own texture, so the colour goes to white to show it untinted. Any other
    // entry colours the default texture instead. Car 11 has -1, fails the first test and ends up
    // with its livery under white; an index past the end of the entries is handled the same way.
    if (factory >= 0 && factory < static_cast<int>(entries.size()) &&
        entries[static_cast<size_t>(factory)].IsSkin()) {
      body_[i]->SetMainTexture(entries[static_cast<size_t>(factory)].bodytexture);
      body_[i]->SetColor(engine::kWhite);
    } else {
      body_[i]->SetMainTexture(defaultTextures_[i]);
      body_[i]->SetColor(factory >= 0 && factory < static_cast<int>(entries.size())
                             ? entries[static_cast<size_t>(factory)].bodyclor
                             : engine::kWhite);
    }
    window_[i]->SetColor(WindowTints()[0]);
    neon_[i]->SetColor(NeonColors()[0]);
  }
}

}  // namespace content
