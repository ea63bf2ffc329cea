/*
 * Answers questions about the loaded scenes: which texture has a name, which light is the sun,
 * what surface lies below a point. The sun and ground searches walk lists that components join
 * while enabled, and keep no result between calls.
 */
#include "engine/graphics/graphics.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"

namespace engine {

Graphics& Graphics::Current() {
  return Engine::Current().Get<Graphics>();
}

void Graphics::RegisterTexture(std::shared_ptr<Texture> texture) {
  if (!texture || texture->name.empty()) {
    Log::Error("Graphics::RegisterTexture: a texture needs a name");
    return;
  }
  // The name is read once, as the key; renaming the texture later leaves it filed under the old
  // name.
  textures_[texture->name] = std::move(texture);
}

std::shared_ptr<Texture> Graphics::FindTexture(std::string_view name) const {
  auto it = textures_.find(std::string(name));
  return it == textures_.end() ? nullptr : it->second;
}

Light* Graphics::Sun() const {
  if (Light* chosen = renderSettings.sun.Get(); chosen && chosen->isActiveAndEnabled())
    return chosen;
  Light* best = nullptr;
  for (const Ref<Light>& ref : lights.Items()) {
    Light* l = ref.Get();
    if (!l || l->type != LightType::Directional) continue;
    // The strict comparison keeps the light found first when intensities are equal.
    if (!best || l->intensity > best->intensity) best = l;
  }
  return best;
}

namespace {
bool Under(const GameObject& g, const GameObject* root) {
  for (const GameObject* p = &g; p; p = p->Parent())
    if (p == root) return true;
  return false;
}
}  // namespace

std::optional<GroundHit> Graphics::GroundBelow(const Vector3& from, float maxDrop,
                                               const GameObject* ignoreRoot) const {
  if (groundQuery) return groundQuery(from, maxDrop, ignoreRoot);
  const Ray down{from, {0, -1, 0}};
  std::optional<GroundHit> best;
  for (const Ref<MeshRenderer>& ref : renderers.Items()) {
    const MeshRenderer* r = ref.Get();
    if (!r || !r->mesh || !r->IsOpaque()) continue;
    const Bounds box = r->WorldBounds();
    // Skips boxes outside the probe's height span: from y = 10 with maxDrop 3, a box must overlap
    // 7 to 10.
    if (from.y < box.Min().y || from.y - maxDrop > box.Max().y) continue;
    const Vector3 lo = box.Min(), hi = box.Max();
    if (from.x < lo.x || from.x > hi.x || from.z < lo.z || from.z > hi.z) continue;
    if (ignoreRoot && Under(r->gameObject(), ignoreRoot)) continue;
    // The best distance so far becomes the next limit, so replacing `best` without a comparison
    // relies on Raycast honouring that limit.
    if (auto hit = r->Raycast(down, best ? best->distance : maxDrop)) best = hit;
  }
  return best;
}

}  // namespace engine
