#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace content {

// A driver's look, built from primitives: build, skin, clothes and headwear.
struct CharacterLook {
  std::string name;
  float height = 1.8f;  // metres
  float bulk = 1.0f;    // shoulder and waist width factor
  engine::Color skin{0.9f, 0.72f, 0.58f, 1};
  engine::Color hair{0.15f, 0.1f, 0.06f, 1};
  engine::Color shirt{0.2f, 0.3f, 0.7f, 1};
  engine::Color trousers{0.15f, 0.15f, 0.2f, 1};
  engine::Color shoes{0.08f, 0.08f, 0.08f, 1};
  enum class Headwear { None, Cap, Helmet, Bandana } headwear = Headwear::None;
  engine::Color headwearColor{0.8f, 0.1f, 0.1f, 1};
  bool jacket = false;  // open jacket over the shirt
  engine::Color jacketColor{0.1f, 0.1f, 0.1f, 1};
};

inline constexpr int kCharacterCount = 4;

// Every driver by character index "Char" + M names.
const std::vector<CharacterLook>& CharacterLooks();

// Builds driver m standing on `root`'s origin, facing +Z ("Head", "Torso",
// arms and legs below it). An index outside the list is logged and builds
// nothing.
void BuildCharacter(engine::GameObject& root, int m);

// A template per driver, for the levels' walking characters.
std::vector<engine::Prefab> CharacterTemplates();

}  // namespace content
