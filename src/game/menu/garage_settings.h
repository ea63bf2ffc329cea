/*
 * Declares the component that dresses the garage floor from a list of materials.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"

namespace game {

// The garage floor's look, saved as "FloorNu".
class GarageSettings : public engine::Component {
  TR_COMPONENT(GarageSettings, engine::Component)
 public:
  engine::Ref<engine::MeshRenderer> GarageFloor;
  // The saved number is an index into this list, so reordering it changes which floor a player
  // gets.
  std::vector<std::shared_ptr<engine::Material>> GarageFloorMaterials;

  void Start() override;
  void SetGarageFloor(int floornu);
};

}  // namespace game
