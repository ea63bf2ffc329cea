#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace content {

// What a race screen shows of the player's race, read from the race's
// controller each frame.
struct RaceReadout {
  int position = 0, cars = 0;
  int checkpoint = 0, checkpoints = 0;  // passed on this lap, of one lap
  int lap = 1, laps = 1;
  float time = 0;      // seconds since the start
  float gapAhead = 0;  // seconds to the car ahead; 0 when leading
  bool wrongWay = false;
  bool stuck = false;  // offer the reset
};

// The race's readout: position "2/4", lap and checkpoint, time, the gap to
// the car ahead, the wrong-way warning and the stuck hint.
class RaceReadoutHud : public engine::Component {
  TR_COMPONENT(RaceReadoutHud, engine::Component)
 public:
  // Nothing while there is no race to show (before the cars are made).
  std::function<std::optional<RaceReadout>()> read;
  engine::Ref<engine::Text> position, course, time, gap;
  engine::Ref<engine::GameObject> wrongWay, stuck;

  void Update() override;
};

// The readout built under `parent` (a HUD group that shows while racing),
// its panel's top-left corner `topLeftGap` in from the screen's.
RaceReadoutHud& BuildRaceReadout(engine::GameObject& parent, const engine::Vector2& topLeftGap);

// The mini-map: the track as a ring of dots, north up, and every car's dot
// (the player's first, in its own colour).
class RaceTrackMap : public engine::Component {
  TR_COMPONENT(RaceTrackMap, engine::Component)
 public:
  std::vector<engine::Vector3> track;
  // Asked for the track while `track` is empty (the level may be set up
  // after the map).
  std::function<std::vector<engine::Vector3>()> trackSource;
  std::function<std::vector<engine::Vector3>()> cars;
  engine::Vector2 size{220, 170};

  void Update() override;

 private:
  bool BuildTrack();
  engine::Vector2 MapPoint(const engine::Vector3& world) const;
  void Dot(const std::string& name, const engine::Vector2& at, float size,
           const engine::Color& color);
  engine::Vector3 low_{0}, high_{0};
  float scale_ = 1;
  bool built_ = false;
  std::vector<engine::Ref<engine::GameObject>> carDots_;
};

// A mini-map panel of that size under `parent`, `topLeftGap` in from the
// screen's top-left corner.
RaceTrackMap& BuildRaceTrackMap(engine::GameObject& parent, const engine::Vector2& topLeftGap,
                                const engine::Vector2& size);

// A beacon over the next checkpoint, moved there every frame; hidden while
// `next` gives nothing.
class NextCheckpointMarker : public engine::Component {
  TR_COMPONENT(NextCheckpointMarker, engine::Component)
 public:
  std::function<const engine::GameObject*()> next;
  // How far the checkpoints' middles float over the road.
  float groundBelow = 0.5f;

  void LateUpdate() override;
};

// The beacon object: a tall glowing post and a ring, built in `scene`.
NextCheckpointMarker& BuildNextCheckpointMarker(engine::Scene& scene);

}  // namespace content
