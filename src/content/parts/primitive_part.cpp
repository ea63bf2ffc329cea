/*
 * Wraps engine::CreatePrimitive so one call makes the child and sets its local position, scale and
 * rotation; the Euler triple is converted to the stored rotation, and the returned reference
 * allows further changes.
 */
#include "content/parts/primitive_part.h"

namespace content {

engine::GameObject& PrimitivePart(engine::GameObject& parent, engine::PrimitiveType type,
                                  std::string name,
                                  const std::shared_ptr<engine::Material>& material,
                                  const engine::Vector3& position, const engine::Vector3& scale,
                                  const engine::Vector3& euler) {
  engine::GameObject& g = engine::CreatePrimitive(parent, type, std::move(name), material);
  g.transform.localPosition = position;
  g.transform.localScale = scale;
  g.transform.localRotation = engine::Euler(euler);
  return g;
}

}  // namespace content
