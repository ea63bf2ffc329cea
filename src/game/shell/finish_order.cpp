/*
 * Keeps finishers and their times in two parallel lists that Note fills together, and builds the
 * standings from them and a distance callback for the cars still running.
 */
#include "game/shell/finish_order.h"

#include <algorithm>
#include <utility>

namespace game {

void FinishOrder::Note(engine::GameObject* car, float raceTime) {
  if (!car || Has(car)) return;
  cars_.emplace_back(*car);
  times_.push_back(raceTime);
}

bool FinishOrder::Has(const engine::GameObject* car) const {
  return TimeOf(car).has_value();
}

// Index i means the same car in both lists, so entries must be added or removed in pairs. A null
// car is never found, even if a stored reference is empty.
std::optional<float> FinishOrder::TimeOf(const engine::GameObject* car) const {
  for (size_t i = 0; i < cars_.size(); ++i)
    if (car && cars_[i].Get() == car) return times_[i];
  return std::nullopt;
}

std::vector<engine::GameObject*> FinishOrder::Standings(
    const std::vector<engine::GameObject*>& cars,
    const std::function<float(const engine::GameObject*)>& along) const {
  std::vector<engine::GameObject*> order;
  for (const auto& car : cars_)
    if (car) order.push_back(car.Get());
  // Each car's place along the course is read once, not at every comparison:
  // reading it walks the car's components.
  std::vector<std::pair<float, engine::GameObject*>> running;
  for (engine::GameObject* car : cars)
    if (std::find(order.begin(), order.end(), car) == order.end())
      running.emplace_back(along(car), car);
  // Stable, so cars level on distance keep their order in `cars`: distances 40, 90, 40 give the
  // second car, the first, then the third.
  std::stable_sort(running.begin(), running.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& entry : running) order.push_back(entry.second);
  return order;
}

}  // namespace game
