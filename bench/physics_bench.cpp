// Driving worlds, simulated headless as fast as they go: frames of 1/60 s with
// the 0.02 s physics step. Each world is built twice, once through the engine
// and the vehicle kit and once straight on Bullet (btRaycastVehicle and a bare
// waypoint follower), so the cost of our layers shows beside the raw figure.
//   Arena: 2,000 static boxes, one player car and 8 AI cars on their routes.
//   City: 40 AI cars, each round its own block of a street grid.
// Counters: fps (simulated frames per second of run time), peak_rss_mb (the
// process's peak so far: run one benchmark alone for its own figure) and
// mean_kmh (the cars' mean speed at the end, to show they were driving).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <sys/resource.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/ai_driver.h"
#include "kits/vehicle/car_builder.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "kits/vehicle/vehicle_camera.h"
#include "kits/vehicle/waypoints_container.h"

using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 0.02f;
constexpr float kPi = 3.14159265f;

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

// ---- the worlds, as plain data both builds share ----------------------------------

struct Box {
  Vector3 center, size;
};
struct Route {
  std::vector<Vector3> points;
  float speed;  // km/h
};
struct World {
  Vector3 groundSize;
  std::vector<Box> boxes;
  std::vector<Route> routes;  // one AI car on each, starting at its first point
  bool player = false;        // one more car, driven in circles by "input"
};

std::vector<Vector3> Circle(float radius, int points) {
  std::vector<Vector3> out;
  for (int i = 0; i < points; ++i) {
    const float a = 2 * kPi * i / points;
    out.push_back({radius * std::sin(a), 0, radius * std::cos(a)});
  }
  return out;
}

World Arena() {
  World w;
  w.groundSize = {400, 1, 400};
  w.player = true;
  // Pillars in the middle, a field of blocks outside the circuits and a
  // ring wall round it all: 2,000 boxes.
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
      w.boxes.push_back({{-28.5f + i * 3.0f, 1, -28.5f + j * 3.0f}, {1, 2, 1}});
  for (int k = 0; k < 1000; ++k) {
    const float a = 2 * kPi * k / 1000.0f;
    const float r = 110 + (k % 10) * 2.2f;
    w.boxes.push_back({{r * std::sin(a * 1.0f), 0.75f, r * std::cos(a)}, {1.2f, 1.5f, 1.2f}});
  }
  for (int k = 0; k < 600; ++k) {
    const float a = 2 * kPi * k / 600.0f;
    w.boxes.push_back({{145 * std::sin(a), 1.5f, 145 * std::cos(a)}, {1.6f, 3, 1.6f}});
  }
  for (int i = 0; i < 8; ++i) w.routes.push_back({Circle(45.0f + i * 7.0f, 40), 70});
  return w;
}

World City() {
  World w;
  w.groundSize = {800, 1, 600};
  const int cols = 8, rows = 5;
  const float block = 60, street = 24;
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      const float x = (c - (cols - 1) / 2.0f) * (block + street);
      const float z = (r - (rows - 1) / 2.0f) * (block + street);
      // A building on the block and its corner posts.
      w.boxes.push_back({{x, 10, z}, {block, 20, block}});
      for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
          w.boxes.push_back({{x + sx * (block / 2 + 2), 1, z + sz * (block / 2 + 2)}, {1, 2, 1}});
      // Round the block, clockwise, 6 m off its walls.
      const float h = block / 2 + 7;
      Route route{{}, 60};
      const Vector3 corners[4] = {
          {x - h, 0, z - h}, {x - h, 0, z + h}, {x + h, 0, z + h}, {x + h, 0, z - h}};
      for (int k = 0; k < 4; ++k)
        for (int s = 0; s < 8; ++s)
          route.points.push_back(corners[k] + (corners[(k + 1) % 4] - corners[k]) * (s / 8.0f));
      w.routes.push_back(route);
    }
  return w;
}

// ---- through the engine and the kit -------------------------------------------------

struct EngineWorld {
  engine::Engine engine;
  vehicle::VehicleButtons* buttons = nullptr;

  explicit EngineWorld(const World& w) {
    engine::Scene& scene = engine.Scenes().CreateScene("Bench");
    engine.BeginBuild();
    engine::GameObject& ground = scene.CreateObject("Ground");
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<engine::BoxCollider>().SetSize(w.groundSize);
    engine::GameObject& props = scene.CreateObject("Props");
    for (const Box& b : w.boxes) {
      engine::GameObject& g = props.AddChild("Box");
      g.transform.localPosition = b.center;
      g.AddComponent<engine::BoxCollider>().SetSize(b.size);
    }
    int i = 0;
    for (const Route& r : w.routes) {
      engine::GameObject& routeObject = scene.CreateObject("Route" + std::to_string(i));
      auto& container = routeObject.AddComponent<vehicle::WaypointsContainer>();
      for (const Vector3& p : r.points) {
        engine::GameObject& wp = routeObject.AddChild("Waypoint");
        wp.transform.localPosition = p;
        wp.AddComponent<vehicle::Waypoint>().targetSpeed = r.speed;
      }
      engine::GameObject& car = scene.CreateObject("opponent Car" + std::to_string(i++));
      car.transform.localPosition = r.points[0];
      const Vector3 d = r.points[1] - r.points[0];
      car.transform.localRotation = engine::Euler(0, glm::degrees(std::atan2(d.x, d.z)), 0);
      vehicle::BuildCar(car);
      auto& ai = car.AddComponent<vehicle::AIDriver>();
      ai.waypointsContainer = &container;
      ai.maximumSpeed = r.speed;
      ai.currentWaypointIndex = 1;
    }
    if (w.player) {
      engine::GameObject& car = scene.CreateObject("Player");
      car.transform.localPosition = {0, 0, -80};
      car.transform.localRotation = engine::Euler(0, 90, 0);
      vehicle::BuildCar(car);
      car.AddComponent<vehicle::CarUserInput>();
      engine::GameObject& ui = scene.CreateObject("mobilebuttons");
      buttons = &ui.AddComponent<vehicle::VehicleButtons>();
      engine::GameObject& cam = scene.CreateObject("Main Camera");
      cam.AddComponent<vehicle::VehicleCamera>().SetTarget(&car);
    }
    engine.EndBuild();
    for (int f = 0; f < 120; ++f) Frame();
  }
  double Stopped() {
    int n = 0;
    for (auto* car : engine.FindObjectsOfType<vehicle::CarController>()) n += car->speed() < 5;
    return n;
  }
  // Mean speed of the cars now, km/h: a check that they drive.
  double MeanSpeed() {
    double sum = 0;
    int n = 0;
    for (auto* car : engine.FindObjectsOfType<vehicle::CarController>()) {
      sum += car->speed();
      ++n;
    }
    return n ? sum / n : 0;
  }
  void Frame() {
    if (buttons) {  // the player holds the gas and a little right
      buttons->gas.Hold(0.6f);
      buttons->right.Hold(0.3f);
    }
    engine.Step(kFrame);
  }
};

// ---- straight on Bullet ----------------------------------------------------------------

struct RawCar {
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btBoxShape> body, cabin;
  std::unique_ptr<btRigidBody> chassis;
  std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  const Route* route = nullptr;
  size_t next = 1;
};

struct RawWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> statics;
  std::vector<std::unique_ptr<RawCar>> cars;
  btRaycastVehicle::btVehicleTuning tuning;
  std::unique_ptr<RawCar> player;

  explicit RawWorld(const World& w) {
    world.setGravity({0, -9.81f, 0});
    world.setForceUpdateAllAabbs(false);
    AddStatic({0, -0.5f, 0}, w.groundSize);
    for (const Box& b : w.boxes) AddStatic(b.center, b.size);
    for (const Route& r : w.routes) {
      cars.push_back(MakeCar(r.points[0], r.points[1] - r.points[0]));
      cars.back()->route = &r;
    }
    if (w.player) player = MakeCar({0, 0, -80}, {1, 0, 0});
    for (int f = 0; f < 120; ++f) Frame();
  }
  ~RawWorld() {
    for (auto& c : cars) Remove(*c);
    if (player) Remove(*player);
    for (auto& s : statics) world.removeRigidBody(s.get());
  }
  void Remove(RawCar& c) {
    world.removeAction(c.vehicle.get());
    world.removeRigidBody(c.chassis.get());
  }
  void AddStatic(const Vector3& c, const Vector3& size) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes.back().get());
    info.m_startWorldTransform.setOrigin({c.x, c.y, c.z});
    statics.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(statics.back().get());
  }
  std::unique_ptr<RawCar> MakeCar(const Vector3& at, const Vector3& heading) {
    auto c = std::make_unique<RawCar>();
    c->body = std::make_unique<btBoxShape>(btVector3(0.9f, 0.3f, 2.1f));
    c->cabin = std::make_unique<btBoxShape>(btVector3(0.75f, 0.25f, 1.0f));
    c->shape = std::make_unique<btCompoundShape>(false, 2);
    btTransform t;
    t.setIdentity();
    t.setOrigin({0, 0.2f, 0});  // centre of mass 0.4 above the origin
    c->shape->addChildShape(t, c->body.get());
    t.setOrigin({0, 0.75f, -0.2f});
    c->shape->addChildShape(t, c->cabin.get());
    btVector3 inertia;
    c->shape->calculateLocalInertia(1400, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1400, nullptr, c->shape.get(), inertia);
    btTransform start;
    start.setIdentity();
    start.setOrigin({at.x, at.y + 0.4f, at.z});
    start.setRotation(btQuaternion(btVector3(0, 1, 0), std::atan2(heading.x, heading.z)));
    info.m_startWorldTransform = start;
    c->chassis = std::make_unique<btRigidBody>(info);
    c->chassis->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(c->chassis.get());
    c->raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
    c->vehicle = std::make_unique<btRaycastVehicle>(tuning, c->chassis.get(), c->raycaster.get());
    c->vehicle->setCoordinateSystem(0, 1, 2);
    world.addAction(c->vehicle.get());
    for (int i = 0; i < 4; ++i) {
      const btVector3 p((i % 2 ? 0.8f : -0.8f), 0.04f, (i < 2 ? 1.35f : -1.35f));
      btWheelInfo& wi = c->vehicle->addWheel(p, {0, -1, 0}, {-1, 0, 0}, 0.2f, 0.34f, tuning, i < 2);
      wi.m_suspensionStiffness = 25;
      wi.m_wheelsDampingRelaxation = 2.3f;
      wi.m_wheelsDampingCompression = 4.4f;
      wi.m_frictionSlip = 1.2f;
      wi.m_rollInfluence = 0.1f;
    }
    return c;
  }
  double Stopped() {
    int n = 0;
    for (auto& c : cars) n += std::abs(c->vehicle->getCurrentSpeedKmHour()) < 5;
    return n;
  }
  double MeanSpeed() {
    double sum = 0;
    for (auto& c : cars) sum += std::abs(c->vehicle->getCurrentSpeedKmHour());
    return cars.empty() ? 0 : sum / cars.size();
  }
  // Steers for the next point and keeps to the route's speed.
  void Drive(RawCar& c) {
    const btTransform& t = c.chassis->getWorldTransform();
    const btVector3 pos = t.getOrigin();
    const Vector3& target = c.route->points[c.next];
    btVector3 to(target.x - pos.x(), 0, target.z - pos.z());
    if (to.length() < 5) c.next = (c.next + 1) % c.route->points.size();
    const btVector3 local = t.getBasis().transpose() * to;
    const float steer = std::atan2(local.x(), std::max(local.z(), 0.01f));
    const float speed = std::abs(c.vehicle->getCurrentSpeedKmHour());
    // Slower into the turns, as the kit's driver does.
    const float wanted = c.route->speed * (1 - 0.6f * std::min(std::abs(steer) / 0.6f, 1.0f));
    const float force = speed < wanted ? 1500.0f : 0.0f;
    for (int i = 0; i < 4; ++i) {
      // Positive steering turns right here (+Z forward, +Y up).
      c.vehicle->setSteeringValue(i < 2 ? std::clamp(steer, -0.6f, 0.6f) : 0, i);
      c.vehicle->applyEngineForce(i >= 2 ? force : 0, i);
      c.vehicle->setBrake(speed > wanted + 5 ? 100.0f : 0.0f, i);
    }
  }
  void Frame() {
    for (auto& c : cars) Drive(*c);
    if (player)
      for (int i = 0; i < 4; ++i) {
        player->vehicle->setSteeringValue(i < 2 ? 0.15f : 0, i);
        player->vehicle->applyEngineForce(i >= 2 ? 900.0f : 0, i);
      }
    world.stepSimulation(kFrame, 2, kStep);
  }
};

template <typename W>
void Run(benchmark::State& state, const World& layout) {
  W world(layout);
  for (auto _ : state) world.Frame();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_rss_mb"] = PeakRssMb();
  state.counters["mean_kmh"] = world.MeanSpeed();
  state.counters["stopped"] = world.Stopped();
}

void BM_Arena9Cars(benchmark::State& state) {
  Run<EngineWorld>(state, Arena());
}
void BM_Arena9CarsRawBullet(benchmark::State& state) {
  Run<RawWorld>(state, Arena());
}
void BM_City40Cars(benchmark::State& state) {
  Run<EngineWorld>(state, City());
}
void BM_City40CarsRawBullet(benchmark::State& state) {
  Run<RawWorld>(state, City());
}
BENCHMARK(BM_Arena9Cars)->Unit(benchmark::kMicrosecond)->MinTime(3);
BENCHMARK(BM_Arena9CarsRawBullet)->Unit(benchmark::kMicrosecond)->MinTime(3);
BENCHMARK(BM_City40Cars)->Unit(benchmark::kMicrosecond)->MinTime(3);
BENCHMARK(BM_City40CarsRawBullet)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
