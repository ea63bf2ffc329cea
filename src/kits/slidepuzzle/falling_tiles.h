#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"

class b2World;
class b2Body;

namespace slidepuzzle {

// 2D bodies for the tiles of a board, on Box2D. Positions are board cells
// (one cell is one metre, x right, y up, the board's centre at 0); each step
// writes them back to the tiles' rectangles and turns. Bodies start
// kinematic, where the board puts them.
class FallingTiles : public engine::Component {
  TR_COMPONENT(FallingTiles, engine::Component)
 public:
  FallingTiles();
  ~FallingTiles() override;

  float cellSize = 100;  // board units a cell
  float gravity = -9.81f;

  void AddBody(engine::GameObject& tile);
  bool HasBody(const engine::GameObject& tile) const;
  void RemoveBody(const engine::GameObject& tile);
  bool IsKinematic(const engine::GameObject& tile) const;
  // Its collider only reports overlaps from now on.
  void MakeTrigger(const engine::GameObject& tile);
  // Dynamic and free to turn, pushed by an impulse (cells a second times its
  // mass) and an angular impulse in degrees a second.
  void Release(const engine::GameObject& tile, const engine::Vector2& impulse, float spinDegrees);
  engine::Vector2 Position(const engine::GameObject& tile) const;
  // Keeps the body where it is and stops it.
  void Hold(const engine::GameObject& tile, const engine::Vector2& position);
  size_t BodyCount() const { return bodies_.size(); }

  void Update() override;

 private:
  struct Body {
    engine::Ref<engine::GameObject> tile;
    b2Body* body;    // owned by world_
    float baseTurn;  // the picture's own turn, degrees
  };
  Body* Find(const engine::GameObject& tile);
  const Body* Find(const engine::GameObject& tile) const;
  void WriteBack(Body& b);

  std::unique_ptr<b2World> world_;
  std::vector<Body> bodies_;
  float pending_ = 0;
};

}  // namespace slidepuzzle
