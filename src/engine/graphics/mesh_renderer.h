#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace engine {

// Draws a mesh with shared materials, one per sub-mesh (the last one repeats
// when there are fewer materials than sub-meshes). Switch it off with
// SetEnabled(false) to hide the object but keep it in play.
class MeshRenderer : public Component {
  TR_COMPONENT(MeshRenderer, Component)
 public:
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;

  std::shared_ptr<Material> material() const;
  // Replaces the first material (adds one when there is none).
  void SetMaterial(std::shared_ptr<Material> m);
  void SetMaterials(std::vector<std::shared_ptr<Material>> list) { materials = std::move(list); }
  // The material drawn for sub-mesh `index`; null when there is none.
  const Material* MaterialFor(size_t index) const;

  Bounds WorldBounds() const;
  // True when no material of it blends (transparent or additive).
  bool IsOpaque() const;
  // The nearest triangle of the mesh the world ray meets within maxDistance.
  std::optional<GroundHit> Raycast(const Ray& worldRay, float maxDistance) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename>
  friend class ComponentList;
  int listSlot_ = -1;
};

// A primitive object with a MeshRenderer of the shared primitive mesh, as
// scenery is built: position, scale and material in one call.
GameObject& CreatePrimitive(Scene& scene, PrimitiveType type, std::string name,
                            std::shared_ptr<Material> material = nullptr);
GameObject& CreatePrimitive(GameObject& parent, PrimitiveType type, std::string name,
                            std::shared_ptr<Material> material = nullptr);

}  // namespace engine
