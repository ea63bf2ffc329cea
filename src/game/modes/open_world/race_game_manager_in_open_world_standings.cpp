// Where everyone stands: the held start, the race clock, the live order, the
// reset to the last checkpoint and the results.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/modes/open_world/ai_car_controller_for_open_world.h"
#include "game/modes/open_world/race_game_manager_in_open_world.h"
#include "game/modes/open_world/race_level_data_open_world.h"
#include "game/shell/level_record.h"
#include "kits/adnet/ad_network.h"
#include "kits/vehicle/stuck_watch.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// Slower than this the gap is measured at this pace (m/s).
constexpr float kGapPace = 10;
// Checkpoint zones stand 2.5 m over the road; the car goes just above it.
constexpr float kZoneOverRoad = 2.5f, kPlaceOverRoad = 0.6f;

// Turns about the vertical axis only, so a difference in height never tilts the car. A target
// along +z gives 0 degrees, one along +x gives 90. Points less than a millimetre apart on the
// ground have no usable direction and give no turn.
engine::Quaternion Facing(const Vector3& from, const Vector3& to) {
  const Vector3 d = to - from;
  if (d.x * d.x + d.z * d.z < 1e-6f) return engine::Euler(0, 0, 0);
  return engine::Euler(0, glm::degrees(std::atan2(d.x, d.z)), 0);
}
}  // namespace

// At least 1 even without level data, because CheckpointsPerLap divides by it.
int RaceGameManager_In_OpenWorld::Laps() const {
  return raceleveldata_script ? std::max(1, raceleveldata_script->laps) : 1;
}

// The course lists its checkpoints over all laps, so 12 checkpoints in 3 laps make 4 a lap.
int RaceGameManager_In_OpenWorld::CheckpointsPerLap() const {
  return std::max(1, CheckpointsToFinish() / Laps());
}

// The start waits while an advert is on screen; with no ad network in the engine it is not held at
// all.
bool RaceGameManager_In_OpenWorld::StartHeld() const {
  const auto* ads = engine::Engine::Current().Find<adnet::AdNetwork>();
  return ads && ads->Presented();
}

// The player comes first and the rivals follow in list order. ShowResults numbers rivals by their
// index here, so changing this order renames them.
std::vector<GameObject*> RaceGameManager_In_OpenWorld::RaceCars() const {
  std::vector<GameObject*> cars;
  if (Player) cars.push_back(Player.Get());
  if (multiple_Car_Race_Bool) {
    for (const auto& c : aiCarController_For_OpenWorld_List)
      if (c) cars.push_back(&c->gameObject());
  } else if (aiCarController_For_OpenWorld) {
    cars.push_back(&aiCarController_For_OpenWorld->gameObject());
  }
  return cars;
}

int RaceGameManager_In_OpenWorld::CounterOf(const GameObject* car) const {
  if (!car) return 0;
  if (car == Player.Get()) return checkpoint_Counter_For_player;
  const auto* ai = car->GetComponent<AiCarController_For_OpenWorld>();
  return ai ? ai->Checkpoint_Counter_For_Ai : 0;
}

// Progress as one number: the checkpoint counter less a thousandth for each metre left. Counter 3
// with 250 m to go gives 2.75. The cap at 999 m keeps the deduction below one, so a car with a
// higher counter stays ahead: 4 with 999 m left is 3.001, while 3 with nothing left is 3.
float RaceGameManager_In_OpenWorld::AlongOf(const GameObject* car) const {
  const int n = CounterOf(car);
  // Checkpoints stand a hundred metres apart: a fraction of one a metre.
  const float left = DistanceToCheckpoint(car, n, 999);
  return static_cast<float>(n) - std::min(left, 999.0f) / 1000.0f;
}

// Once the player has finished, the place comes from the same ordering that ShowResults prints.
// Until then it is one more than the number of rivals in front: with the player at 2.75 and rivals
// at 2.75 and 3.1, the place is 2.
int RaceGameManager_In_OpenWorld::PlayerPosition() const {
  const std::vector<GameObject*> cars = RaceCars();
  if (finish_.Has(Player.Get())) {
    const auto order =
        finish_.Standings(cars, [this](const GameObject* car) { return AlongOf(car); });
    return static_cast<int>(std::find(order.begin(), order.end(), Player.Get()) - order.begin()) +
           1;
  }
  // Level with a rival counts as ahead of it.
  const float mine = AlongOf(Player.Get());
  int ahead = 0;
  for (GameObject* car : cars)
    if (car != Player.Get() && (finish_.Has(car) || AlongOf(car) > mine)) ++ahead;
  return ahead + 1;
}

int RaceGameManager_In_OpenWorld::CarsInRace() const {
  return static_cast<int>(RaceCars().size());
}

// Seconds to the next car in front, or 0 when there is none. That car is picked by progress, but
// the distance is the straight line between the two. At 20 m/s a 30 m gap is 1.5 s; at 5 m/s the
// floor of 10 applies and it is 3 s, so a standing car never divides by zero.
float RaceGameManager_In_OpenWorld::GapAhead() const {
  if (!Player) return 0;
  const float mine = AlongOf(Player.Get());
  const GameObject* nearest = nullptr;
  float best = 1e9f;
  for (GameObject* car : RaceCars()) {
    if (car == Player.Get()) continue;
    const float d = AlongOf(car) - mine;
    if (d > 0 && d < best) {
      best = d;
      nearest = car;
    }
  }
  if (!nearest) return 0;
  const float metres = glm::length(nearest->transform.Position() - Player->transform.Position());
  const auto* body = Player->GetComponent<engine::Rigidbody>();
  return metres / std::max(kGapPace, body ? glm::length(body->velocity()) : 0.0f);
}

// The counter is both the number of checkpoints passed and the index of the next one. After the
// last it equals CheckpointsToFinish and the result is null.
GameObject* RaceGameManager_In_OpenWorld::PlayerNextCheckpoint() const {
  const int n = checkpoint_Counter_For_player;
  if (n < 0 || n >= CheckpointsToFinish()) return nullptr;
  return checkpoints[static_cast<size_t>(n)].Get();
}

void RaceGameManager_In_OpenWorld::PlaceAtLastCheckpoint() {
  GameObject* car = Player.Get();
  if (!car) return;
  const int n = checkpoint_Counter_For_player;
  // The last one passed is one below the counter; at counter 0 there is none and the spawn point
  // serves instead.
  const GameObject* last = n >= 1 && n <= CheckpointsToFinish()
                               ? checkpoints[static_cast<size_t>(n - 1)].Get()
                               : nullptr;
  const GameObject* next = PlayerNextCheckpoint();
  Vector3 at;
  engine::Quaternion facing;
  if (last) {
    // The offset is 0.6 - 2.5 = -1.9: a zone at height 12.5 puts the car at 10.6, over a road at
    // 10.
    at = last->transform.Position() + Vector3{0, kPlaceOverRoad - kZoneOverRoad, 0};
    // Past the final checkpoint there is nothing to aim at, so the zone's own rotation is used.
    facing = next ? Facing(at, next->transform.Position()) : last->transform.Rotation();
  } else if (SpawnPoint) {
    at = SpawnPoint->transform.Position();
    facing = SpawnPoint->transform.Rotation();
  } else {
    engine::Log::Error("RaceGameManager_In_OpenWorld: no checkpoint or start to reset to");
    return;
  }
  // Speed and spin are cleared so the car doesn't carry its old motion on from the new place. Body
  // and transform both get the pose, so the two agree.
  if (auto* body = car->GetComponent<engine::Rigidbody>()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    body->MovePosition(at);
    body->MoveRotation(facing);
  }
  car->transform.SetPosition(at);
  car->transform.SetRotation(facing);
  if (auto* watch = car->GetComponent<vehicle::StuckWatch>()) watch->Clear();
  if (vehicleCamera) vehicleCamera->Snap();
}

// Raises the warning after 1.2 s of unbroken backward driving; one frame that doesn't count as
// backward starts the time again. The course is the next checkpoint's forward direction, so
// checkpoints must face the way the race runs.
void RaceGameManager_In_OpenWorld::WatchDirection(float dt) {
  constexpr float kMoving = 3, kBackwards = -0.5f, kWarnAfter = 1.2f;
  const GameObject* next = PlayerNextCheckpoint();
  const auto* body = Player ? Player->GetComponent<engine::Rigidbody>() : nullptr;
  if (!next || !body || !RaceStart_Bool || playerFinished_) {
    wrongWay_ = false;
    wrongFor_ = 0;
    return;
  }
  Vector3 v = body->velocity();
  v.y = 0;
  Vector3 course = next->transform.Forward();
  course.y = 0;
  const float speed = glm::length(v), len = glm::length(course);
  // The first two tests also guard the divisions after them. A cosine below -0.5 means more than
  // 120 degrees off the course, so driving straight across the road doesn't count.
  const bool backwards =
      speed > kMoving && len > 1e-3f && glm::dot(v / speed, course / len) < kBackwards;
  wrongFor_ = backwards ? wrongFor_ + dt : 0;
  wrongWay_ = wrongFor_ >= kWarnAfter;
}

// The check for a running race is made here; PlaceAtLastCheckpoint moves the car whatever the
// race's state.
void RaceGameManager_In_OpenWorld::ResetCar() {
  if (!RaceStart_Bool || playerFinished_) return;
  PlaceAtLastCheckpoint();
}

void RaceGameManager_In_OpenWorld::NoteFinish(GameObject* car) {
  finish_.Note(car, raceTime_);
}

// Rivals keep their number from RaceCars whatever place they take, so the first line can read
// RIVAL 2. Cars without a noted finish time get dashes.
void RaceGameManager_In_OpenWorld::ShowResults() {
  const std::vector<GameObject*> cars = RaceCars();
  const std::vector<GameObject*> order =
      finish_.Standings(cars, [this](const GameObject* car) { return AlongOf(car); });
  std::string lines;
  for (size_t i = 0; i < order.size(); ++i) {
    const auto it = std::find(cars.begin(), cars.end(), order[i]);
    const std::string name =
        order[i] == Player.Get() ? "YOU" : fmt::format("RIVAL {}", it - cars.begin());
    const std::optional<float> finished = finish_.TimeOf(order[i]);
    const std::string time = finished ? FormatRaceTime(*finished) : "--:--.--";
    lines += fmt::format("{}. {:<8} {}\n", i + 1, name, time);
  }
  // Day and night races on the same level are recorded under separate modes.
  const char* mode = IsNight() ? "NightRace" : "DayRace";
  const std::string record = RecordLine(RecordTime(mode, LevelNu(), raceTime_));
  for (auto& t : ResultOrder)
    if (t) t->SetText(lines);
  for (auto& t : ResultTime)
    if (t) t->SetText(record);
}

}  // namespace game
