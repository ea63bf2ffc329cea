#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

// The cars that have crossed a race's finish, in the order they crossed, with
// their race times: what the standings and the results panel read, in every
// kind of race.
class FinishOrder {
 public:
  // The first crossing counts; a car that has finished already is ignored.
  void Note(engine::GameObject* car, float raceTime);
  bool Has(const engine::GameObject* car) const;
  std::optional<float> TimeOf(const engine::GameObject* car) const;
  // The finished cars in order, then the rest of `cars` farthest along first.
  std::vector<engine::GameObject*> Standings(
      const std::vector<engine::GameObject*>& cars,
      const std::function<float(const engine::GameObject*)>& along) const;

 private:
  std::vector<engine::Ref<engine::GameObject>> cars_;
  std::vector<float> times_;
};

}  // namespace game
