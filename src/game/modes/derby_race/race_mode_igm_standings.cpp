// Where everyone stands: the held start, the race clock, the live order and
// the results.
#include <fmt/format.h>
#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/derby_race/race_progress.h"
#include "game/shell/level_record.h"
#include "kits/adnet/ad_network.h"

namespace game {

using engine::GameObject;

namespace {
constexpr const char* kRecordMode = "Race";
// Slower than this the gap is measured at this pace (m/s).
constexpr float kGapPace = 10;

}  // namespace

// Remembers each car's RaceProgress, because the standings ask for it again and again. A change of
// the hierarchy version empties the list, since the stored pointers may no longer hold.
const RaceProgress* RaceModeIGM::ProgressOf(const GameObject* car) const {
  if (!car) return nullptr;
  const uint64_t version = GameObject::HierarchyVersion();
  if (progressVersion_ != version) {
    progressVersion_ = version;
    progressOf_.clear();
  }
  for (auto& [known, progress] : progressOf_)
    if (known == car) {
      // Switched off for removal: the next one on the car, as a search would find.
      if (progress && progress->destroyed()) progress = car->GetComponent<RaceProgress>();
      return progress;
    }
  const RaceProgress* found = car->GetComponent<RaceProgress>();
  // A null result is stored too, so a car without the component is not searched again until the
  // hierarchy changes.
  progressOf_.emplace_back(car, found);
  return found;
}

// Without an ad network nothing holds the start. StartLights asks this in the intro and again just
// before the green light.
bool RaceModeIGM::StartHeld() const {
  // The level's own loading cover lifts after a second of the fly-over, long
  // before the lights: only an advert can hide the start.
  const auto* ads = engine::Engine::Current().Find<adnet::AdNetwork>();
  return ads && ads->Presented();
}

// Counts from ReleaseCars until the deciding crossing, or until GameFinished is set.
void RaceModeIGM::StepRaceClock(float dt) {
  if (!released_ || finishSeen_ || GameFinished) return;
  raceTime_ += dt;
}

std::vector<GameObject*> RaceModeIGM::RaceCars() const {
  std::vector<GameObject*> cars;
  if (Player) cars.push_back(Player.Get());
  for (const auto& car : AICar)
    if (car) cars.push_back(car.Get());
  return cars;
}

// A car without progress gets -1, which is below any real value: a car that has passed nothing is
// at -0.999 at the lowest.
std::vector<GameObject*> RaceModeIGM::Standings() const {
  return finish_.Standings(RaceCars(), [this](const GameObject* car) {
    const RaceProgress* p = ProgressOf(car);
    return p ? p->Along() : -1.0f;
  });
}

int RaceModeIGM::PlayerPosition() const {
  return PlayerPosition(Standings());
}

// Places count from 1; 0 means the player is not in the list.
int RaceModeIGM::PlayerPosition(const std::vector<GameObject*>& order) const {
  const auto it = std::find(order.begin(), order.end(), Player.Get());
  return it == order.end() ? 0 : static_cast<int>(it - order.begin()) + 1;
}

int RaceModeIGM::CarsInRace() const {
  return static_cast<int>(RaceCars().size());
}

float RaceModeIGM::GapAhead() const {
  return GapAhead(Standings());
}

// Seconds to the car one place ahead, by straight-line distance: 30 m at 20 m/s is 1.5 s. Standing
// still, the pace is taken as 10 m/s, giving 3 s instead of a division by zero. The leader gets 0,
// which also keeps it - 1 within the list.
float RaceModeIGM::GapAhead(const std::vector<GameObject*>& order) const {
  const auto it = std::find(order.begin(), order.end(), Player.Get());
  if (it == order.end() || it == order.begin()) return 0;
  const GameObject* ahead = *(it - 1);
  const float metres = glm::length(ahead->transform.Position() - Player->transform.Position());
  const auto* body = Player->GetComponent<engine::Rigidbody>();
  const float pace = std::max(kGapPace, body ? glm::length(body->velocity()) : 0.0f);
  return metres / pace;
}

void RaceModeIGM::NoteFinish(GameObject* car) {
  finish_.Note(car, raceTime_);
}

// Builds one text line per car in standing order; a car with no noted finish gets dashes for its
// time. CheckPosition must note the player's finish first, or the player's own line would have
// dashes.
void RaceModeIGM::ShowResults() {
  std::string lines;
  const auto order = Standings();
  for (size_t i = 0; i < order.size(); ++i) {
    const GameObject* car = order[i];
    std::string name = car == Player.Get() ? "YOU" : "RIVAL";
    // A rival's number is its slot in AICar plus one, so it stays the same whatever place the car
    // takes.
    for (size_t o = 0; o < AICar.size(); ++o)
      if (AICar[o].Get() == car) name = fmt::format("RIVAL {}", o + 1);
    const std::optional<float> finished = finish_.TimeOf(car);
    const std::string time = finished ? FormatRaceTime(*finished) : "--:--.--";
    lines += fmt::format("{}. {:<8} {}\n", i + 1, name, time);
  }
  const std::string record = RecordLine(RecordTime(kRecordMode, currentLevel, raceTime_));
  for (auto& t : ResultOrder)
    if (t) t->SetText(lines);
  for (auto& t : ResultTime)
    if (t) t->SetText(record);
}

}  // namespace game
