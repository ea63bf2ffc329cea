#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/subsystem.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/render_settings.h"

namespace engine {

class BlobShadow;
class Camera;
class GameObject;
class Light;
class MeshRenderer;
class ParticleRenderer;
class Texture;

// Components that register while enabled, in a list with O(1) removal: each
// one remembers its slot.
template <typename T>
class ComponentList {
 public:
  void Add(T& c) {
    if (c.listSlot_ >= 0) return;
    c.listSlot_ = static_cast<int>(items_.size());
    items_.emplace_back(&c);
  }
  void Remove(T& c) {
    const int slot = c.listSlot_;
    if (slot < 0 || slot >= static_cast<int>(items_.size()) || items_[slot].Raw() != &c) return;
    c.listSlot_ = -1;
    items_[slot] = std::move(items_.back());
    items_.pop_back();
    if (slot < static_cast<int>(items_.size()))
      if (T* moved = items_[slot].Raw()) moved->listSlot_ = slot;
  }
  const std::vector<Ref<T>>& Items() const { return items_; }
  size_t Size() const { return items_.size(); }

 private:
  std::vector<Ref<T>> items_;
};

// Where a downward probe met a surface.
struct GroundHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
  float distance = 0;
};

// The scene side of drawing: every enabled renderer, camera, light, particle
// renderer and blob shadow of the loaded scenes, the render settings, the
// quality levels and the named textures UI images refer to. Headless runs keep
// it too, so tests read what would be drawn.
class Graphics : public Subsystem {
 public:
  static Graphics& Current();

  RenderSettings renderSettings;
  QualitySettings quality;

  ComponentList<MeshRenderer> renderers;
  ComponentList<Camera> cameras;
  ComponentList<Light> lights;
  ComponentList<ParticleRenderer> particles;
  ComponentList<BlobShadow> shadows;

  // Pictures by name for UI images and materials; a later one of the same
  // name replaces the earlier.
  void RegisterTexture(std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> FindTexture(std::string_view name) const;

  // The sun: RenderSettings::sun when it is an enabled light, else the
  // brightest enabled directional light; null when there is none.
  Light* Sun() const;

  // The first surface of an enabled opaque renderer straight below `from`,
  // within `maxDrop`, skipping renderers on `ignoreRoot` and its children.
  std::optional<GroundHit> GroundBelow(const Vector3& from, float maxDrop,
                                       const GameObject* ignoreRoot = nullptr) const;
  // When set, GroundBelow asks it instead of walking every renderer (a scene
  // of thousands installs a collider query).
  using GroundQuery = std::function<std::optional<GroundHit>(const Vector3& from, float maxDrop,
                                                             const GameObject* ignoreRoot)>;
  GroundQuery groundQuery;

 private:
  std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
