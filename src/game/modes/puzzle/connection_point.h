#pragma once

#include "engine/core/engine.h"

namespace game {

class Tile;

// One open side of a tile (an object tagged "connection_point", named
// "connection_point_1" or "_2"; a cross also has "_3" and "_4").
class ConnectionPoint : public engine::Component {
  TR_COMPONENT(ConnectionPoint, engine::Component)
 public:
  static constexpr char kTag[] = "connection_point";

  engine::Ref<Tile> parentTile;
  engine::Ref<Tile> connectedTile;

  void Awake() override;
  // This side now touches `other` (another connection point); then the
  // board's path check runs.
  void Enter(engine::GameObject& other);
  // It touches nothing any more; then the path check runs.
  void Exit();
  // 1 to 4, from the object's name.
  int Number() const;

 private:
  void MarkParent(bool on);
};

}  // namespace game
