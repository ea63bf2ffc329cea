/*
 * Keeps a mesh and its materials drawable by entering the component in the current engine's
 * renderer list while it is enabled. Material lookups fall back to null or the last entry instead
 * of failing. Bounds and ray hits are worked out at each call from the shared mesh and the
 * object's transform, so neither has a cache to refresh. The free functions at the end build an
 * object that already carries such a renderer.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/core/engine.h"

namespace engine {

TR_DEFINE_COMPONENT(MeshRenderer) {}

std::shared_ptr<Material> MeshRenderer::material() const {
  return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
  if (materials.empty())
    materials.push_back(std::move(m));
  else
    materials.front() = std::move(m);
}

const Material* MeshRenderer::MaterialFor(size_t index) const {
  if (materials.empty()) return nullptr;
  // Indices past the end take the last material: with 2 materials, sub-mesh 5 gets materials[1].
  // The empty check must come first, because size() - 1 is unsigned and would wrap.
  return materials[std::min(index, materials.size() - 1)].get();
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh) return {transform().Position(), {0, 0, 0}};
  return mesh->bounds().Transformed(transform().LocalToWorldMatrix());
}

bool MeshRenderer::IsOpaque() const {
  for (const auto& m : materials) {
    // Null slots are passed over, so an empty or all-null list counts as opaque.
    if (!m) continue;
    const ShaderKind k = m->shader().kind;
    if (k == ShaderKind::Transparent || k == ShaderKind::Additive) return false;
  }
  return true;
}

std::optional<GroundHit> MeshRenderer::Raycast(const Ray& worldRay, float maxDistance) const {
  if (!mesh) return std::nullopt;
  const Matrix4 toWorld = transform().LocalToWorldMatrix();
  const Matrix4 toLocal = glm::inverse(toWorld);
  // The w of 1 lets the transform's translation move the origin; the w of 0 keeps it out of the
  // direction.
  Ray local{Vector3(toLocal * Vector4(worldRay.origin, 1)),
            Vector3(toLocal * Vector4(worldRay.direction, 0))};
  const float stretch = glm::length(local.direction);
  if (stretch < 1e-12f) return std::nullopt;
  local.direction /= stretch;
  // Local distances are world distances times the stretch along the ray.
  const float localMax = maxDistance * stretch;
  // The box test spares the triangle loop, but a ray starting inside the bounds goes on whatever
  // RayBox returned.
  if (RayBox(local, mesh->bounds()) < 0 && !mesh->bounds().Contains(local.origin))
    return std::nullopt;
  const auto& v = mesh->vertices;
  const auto& idx = mesh->indices;
  float nearest = localMax;
  int hitTriangle = -1;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
    const float t = RayTriangle(local, v[idx[i]], v[idx[i + 1]], v[idx[i + 2]]);
    // nearest starts at localMax, so this one test enforces the range and keeps the closest hit.
    if (t >= 0 && t <= nearest) {
      nearest = t;
      hitTriangle = static_cast<int>(i);
    }
  }
  if (hitTriangle < 0) return std::nullopt;
  const size_t i = static_cast<size_t>(hitTriangle);
  const Vector3 faceNormal = glm::cross(v[idx[i + 1]] - v[idx[i]], v[idx[i + 2]] - v[idx[i]]);
  // The inverse transpose keeps the normal perpendicular to the face under uneven scaling.
  Vector3 n = glm::normalize(Vector3(glm::transpose(toLocal) * Vector4(faceNormal, 0)));
  // Faces hit from behind get a normal turned back towards the ray.
  if (glm::dot(n, worldRay.direction) > 0) n = -n;
  GroundHit hit;
  // At a uniform scale of 2 a unit world direction has stretch 0.5, so a local hit at 3 is 6 away
  // in the world.
  hit.distance = nearest / stretch;
  hit.point = worldRay.GetPoint(hit.distance);
  hit.normal = n;
  return hit;
}

void MeshRenderer::OnEnable() {
  Graphics::Current().renderers.Add(*this);
}
void MeshRenderer::OnDisable() {
  Graphics::Current().renderers.Remove(*this);
}

namespace {
GameObject& Dress(GameObject& g, PrimitiveType type, std::shared_ptr<Material> material) {
  auto& r = g.AddComponent<MeshRenderer>();
  r.mesh = Mesh::Shared(type);
  if (material) r.materials.push_back(std::move(material));
  return g;
}
}  // namespace

GameObject& CreatePrimitive(Scene& scene, PrimitiveType type, std::string name,
                            std::shared_ptr<Material> material) {
  return Dress(scene.CreateObject(std::move(name)), type, std::move(material));
}

GameObject& CreatePrimitive(GameObject& parent, PrimitiveType type, std::string name,
                            std::shared_ptr<Material> material) {
  return Dress(parent.AddChild(std::move(name)), type, std::move(material));
}

}  // namespace engine
