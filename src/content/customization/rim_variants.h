#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/graphics/material.h"

namespace content {

enum class RimStyle { Spokes, Disc, Mesh, Split, Deep };

// One rim variant: its name, how it is built and its finish.
struct RimVariant {
  std::string name;
  RimStyle style = RimStyle::Spokes;
  int spokes = 5;
  engine::Color finish{0.8f, 0.8f, 0.82f, 1};
  bool chrome = false;  // reflective finish
};

inline constexpr int kRimVariantCount = 5;

// The five rim variants, by tyre index.
const std::vector<RimVariant>& RimVariants();

// One material per rim variant, for one set of cars to share.
std::vector<std::shared_ptr<engine::Material>> MakeRimMaterials();

// Builds every variant as a child of `wheel` ("rims0" to "rims4"), the wheel's
// axle along its X axis, `side` +1 on the right of the car, -1 on the left;
// variants after the first start hidden.
std::vector<engine::Ref<engine::GameObject>> BuildRimVariants(
    engine::GameObject& wheel, float radius, float width, float side,
    const std::vector<std::shared_ptr<engine::Material>>& materials);

}  // namespace content
