#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"

namespace content {

// A primitive child of `parent` with that material, placed in the parent's
// space: the piece every car, garage, driver, rim and stage is built from.
engine::GameObject& PrimitivePart(engine::GameObject& parent, engine::PrimitiveType type,
                                  std::string name,
                                  const std::shared_ptr<engine::Material>& material,
                                  const engine::Vector3& position, const engine::Vector3& scale,
                                  const engine::Vector3& euler = {0, 0, 0});

}  // namespace content
