#include <cmath>

#include "engine/physics/rigidbody.h"
#include "game/modes/open_world/city_roads.h"
#include "game/modes/open_world/controlling_drifting_check_point.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/level_data_parking_script.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

namespace {

constexpr float kFallLimit = -15;  // below every street, river bed included
constexpr float kPlaceHeight = 1;  // over the road, for the wheels to settle

engine::Vector3 Forward(const engine::GameObject& g) {
  return g.transform.Rotation() * engine::kForward;
}

}  // namespace

void GameManagerOpenWorld::PutCar(const engine::Vector3& at, float yaw) {
  if (!Player) return;
  if (auto* body = Player->GetComponent<engine::Rigidbody>()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  Player->transform.SetPosition(at + engine::Vector3{0, kPlaceHeight, 0});
  Player->transform.SetRotation(engine::Euler(0, yaw, 0));
  if (vehicleCamera) vehicleCamera->Snap();
}

void GameManagerOpenWorld::PutCarBackOnTheWay() {
  if (!Player) return;
  const engine::Vector3 at = Player->transform.Position();
  // On a drift course the way is the course: where the car is while it is on
  // it, else the gate passed last, facing the next one.
  if (ModeNu_To_Played == kDrift && controllingDriftingCheckPoint) {
    const ControllingDriftingCheckPoint& gates = *controllingDriftingCheckPoint;
    engine::GameObject* next = gates.NextTarget();
    engine::GameObject* last = gates.LastPassed();
    if (next && (last || OnDriftCourse())) {
      const engine::Vector3 place =
          OnDriftCourse() && at.y > kFallLimit ? at : last->transform.Position();
      engine::Vector3 to = next->transform.Position() - place;
      PutCar({place.x, 0, place.z}, glm::degrees(std::atan2(to.x, to.z)));
      return;
    }
  }
  // A parking lot has no streets: the car is stood up where it is.
  const CityRoads* roads = CityRoads::Instance.Get();
  if (ModeNu_To_Played == kParking || !roads || roads->Empty()) {
    if (auto* car = PlayerCar()) car->ResetCar();
    return;
  }
  const CityRoads::Pose pose = roads->NearestRoadPose(at, Forward(*Player));
  PutCar(pose.position, pose.yaw);
}

void GameManagerOpenWorld::GuardWorldEdge() {
  if (!Player || GameFinished) return;
  const engine::Vector3 at = Player->transform.Position();
  const CityRoads* roads = CityRoads::Instance.Get();
  const bool lost = at.y < kFallLimit || (roads && !roads->Inside(at));
  if (!lost) return;
  // Nothing but the world's edge is out there: back to the way.
  if (ModeNu_To_Played == kParking && dataParkingScript && dataParkingScript->SpawnPoint) {
    PlacePlayer(dataParkingScript->SpawnPoint.Get());
    return;
  }
  PutCarBackOnTheWay();
}

}  // namespace game
