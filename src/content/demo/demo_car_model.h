#pragma once

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/material.h"

namespace content {

// The materials a demo car is drawn with.
struct CarLook {
  std::shared_ptr<engine::Material> body, glass, tyre;
};
CarLook MakeCarLook(const engine::Color& paint);

// A boxy car: body, see-through cabin and four wheels under one root that
// faces +Z, with a blob shadow. Nothing drives it; it has no physics.
engine::GameObject& BuildCarModel(engine::Scene& scene, std::string name, const CarLook& look);

// The same look on a car of the vehicle kit, driven by the player's keys
// (or the scene's on-screen vehicle buttons). Build it inside a scene build.
engine::GameObject& BuildDrivableCar(engine::Scene& scene, std::string name, const CarLook& look);

}  // namespace content
