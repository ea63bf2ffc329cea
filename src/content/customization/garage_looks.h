#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/material.h"

namespace content {

// The three garage floors, by "FloorNu": polished tiles, epoxy, steel plate.
inline constexpr int kGarageFloorCount = 3;
std::vector<std::shared_ptr<engine::Material>> MakeGarageFloorMaterials();

// The garage light (the light switch steps it through off, 0.3 and 0.6).
struct GarageLightLook {
  engine::Color color{1.0f, 0.95f, 0.86f, 1};
  float intensity = 0.3f;  // as the scene starts it, the switch's middle level
  engine::Vector3 eulerAngles{55, -35, 0};
  engine::Color ambient{0.5f, 0.5f, 0.55f, 1};
};
const GarageLightLook& GarageLight();

}  // namespace content
