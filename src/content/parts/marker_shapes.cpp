/*
 * Builds booster, checkpoint and mission markers out of primitive parts in unlit black and white,
 * so they are told apart by shape and not by colour. Each public builder makes a root that cancels
 * its parent's scale, hangs the parts under a child of it and returns the root.
 */
#include "content/parts/marker_shapes.h"

#include <cmath>

#include "content/parts/primitive_part.h"
#include "engine/graphics/shader.h"
#include "kits/fx/colour_blind_marker.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

std::shared_ptr<engine::Material> Look(const char* name, const engine::Color& c) {
  return engine::Material::Create(name, c, engine::Shader::Find("Unlit/Color"));
}
std::shared_ptr<engine::Material> White() {
  return Look("MarkerWhite", {1, 1, 1, 1});
}
std::shared_ptr<engine::Material> Black() {
  return Look("MarkerBlack", {0.05f, 0.05f, 0.05f, 1});
}

// The shape's root: it keeps its own scale whatever its parent's is.
GameObject& MarkerRoot(GameObject& parent, const char* name, const Vector3& at) {
  GameObject& root = parent.AddChild(name);
  root.transform.localPosition = at;
  // A parent scaled (2, 1, 4) gives the root (0.5, 1, 0.25), so sizes come out unscaled. This
  // undoes the direct parent's scale alone, and the position stays in the parent's scaled units:
  // an x of 3 lands 6 away. A zero scale cannot be inverted and falls back to 1.
  const Vector3 s = parent.transform.localScale;
  root.transform.localScale = {s.x != 0 ? 1 / s.x : 1, s.y != 0 ? 1 / s.y : 1,
                               s.z != 0 ? 1 / s.z : 1};
  root.AddComponent<fx::ColourBlindMarker>();
  return root;
}

// A bar from `a` to `b` in the XZ plane of `parent`.
void Bar(GameObject& parent, const std::shared_ptr<engine::Material>& look, float ax, float az,
         float bx, float bz, float width, float y) {
  const float dx = bx - ax, dz = bz - az;
  const float length = std::sqrt(dx * dx + dz * dz);
  // The cube's length runs along Z, so yaw is measured from +Z towards +X, hence dx before dz.
  // From (0, 0) to (3, 4) the bar is 5 long, centred at (1.5, 2) and turned about 36.9 degrees.
  const float yaw = glm::degrees(std::atan2(dx, dz));
  PrimitivePart(parent, PrimitiveType::Cube, "Bar", look, {(ax + bx) / 2, y, (az + bz) / 2},
                {width, 0.05f, length}, {0, yaw, 0});
}

}  // namespace

GameObject& BoosterChevrons(GameObject& parent, const Vector3& at, float size) {
  GameObject& root = MarkerRoot(parent, "BoosterChevrons", at);
  GameObject& shape = root.AddChild("Chevrons");
  const auto white = White();
  const float h = size / 2, w = size * 0.12f;
  // Two chevrons pointing along +Z. With size 10 the arms start at x = -4 and 4 and meet in the
  // middle: from z -3 to 0, then from 1 to 4.
  for (float z : {-size * 0.3f, size * 0.1f}) {
    Bar(shape, white, -h * 0.8f, z, 0, z + h * 0.6f, w, 0);
    Bar(shape, white, h * 0.8f, z, 0, z + h * 0.6f, w, 0);
  }
  return root;
}

GameObject& CheckpointFlag(GameObject& parent, const Vector3& at, float height) {
  GameObject& root = MarkerRoot(parent, "CheckpointFlag", at);
  GameObject& flag = root.AddChild("Flag");
  PrimitivePart(flag, PrimitiveType::Cylinder, "FlagPost", White(), {0, height / 2, 0},
                {height * 0.05f, height, height * 0.05f});
  // A chequered cloth of two by three squares.
  const float cell = height * 0.14f;
  // For height 10 a cell is 1.4, so rows are centred at 9.3 and 7.9 and the cloth's top is level
  // with the height. Odd row-plus-column sums are black, which makes neighbours differ.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column)
      PrimitivePart(flag, PrimitiveType::Cube, "FlagCell", (row + column) % 2 ? Black() : White(),
                    {cell * (static_cast<float>(column) + 0.5f), height - cell * (row + 0.5f), 0},
                    {cell, cell, cell * 0.15f});
  return root;
}

GameObject& MissionIconAt(GameObject& parent, MissionIcon icon, const Vector3& at, float size) {
  GameObject& root = MarkerRoot(parent, "MissionIcon", at);
  GameObject& shape = root.AddChild("Icon");
  const auto white = White(), black = Black();
  switch (icon) {
    case MissionIcon::Drift:
      PrimitivePart(shape, PrimitiveType::Cube, "Diamond", white, {0, 0, 0},
                    {size * 0.7f, size * 0.7f, size * 0.7f}, {45, 0, 45});
      break;
    case MissionIcon::Parking:
      // A white board with a black "P".
      PrimitivePart(shape, PrimitiveType::Cube, "Board", white, {0, 0, 0},
                    {size, size, size * 0.1f});
      // Lettering goes on both faces. The strips span 0.06 to 0.08 of size from the middle, just
      // clear of the board's face at 0.05, so the surfaces do not flicker against each other.
      for (float z : {-1.0f, 1.0f}) {
        const float face = z * size * 0.07f;
        PrimitivePart(shape, PrimitiveType::Cube, "Stem", black, {-size * 0.2f, 0, face},
                      {size * 0.14f, size * 0.75f, size * 0.02f});
        PrimitivePart(shape, PrimitiveType::Cube, "Bowl", black, {size * 0.05f, size * 0.24f, face},
                      {size * 0.4f, size * 0.1f, size * 0.02f});
        PrimitivePart(shape, PrimitiveType::Cube, "Bowl", black, {size * 0.05f, 0, face},
                      {size * 0.4f, size * 0.1f, size * 0.02f});
        PrimitivePart(shape, PrimitiveType::Cube, "Bowl", black, {size * 0.22f, size * 0.12f, face},
                      {size * 0.1f, size * 0.3f, size * 0.02f});
      }
      break;
    case MissionIcon::Race:
      // Lowering the foot by half the size centres the flag on the icon's origin. The nested call
      // adds a second marker root with its own ColourBlindMarker.
      CheckpointFlag(shape, {-size * 0.2f, -size / 2, 0}, size);
      break;
    case MissionIcon::DayRace:
      PrimitivePart(shape, PrimitiveType::Wedge, "Triangle", white, {0, 0, 0},
                    {size * 0.2f, size, size}, {0, 90, 0});
      break;
  }
  return root;
}

}  // namespace content
