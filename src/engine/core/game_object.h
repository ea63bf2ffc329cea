#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;
class TypeInfo;
template <typename T>
constexpr unsigned char FrameHooksOf();  // component.h

// A named scene object with a tag, a layer, an active flag, a transform,
// components and owned children. Only activeInHierarchy counts for hooks.
class GameObject {
 public:
  GameObject(std::string name, Scene* scene);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  // Scenery that never moves: physics never re-reads its pose (after a move
  // by hand, PhysicsWorld::SyncTransforms picks it up).
  bool isStatic = false;
  int layer = 0;
  Transform transform{*this};

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <typename T, typename... A>
  T& AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    Attach(std::move(owned), FrameHooksOf<T>());
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(*c)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(*c)) out.push_back(t);
    return out;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  Component* GetComponentByType(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  GameObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject& AddChild(std::string childName);
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // Moves it after its siblings: drawn over them and first to catch a tap.
  void SetAsLastSibling();
  // A child by name, or by a path of names separated by '/'.
  GameObject* FindChild(std::string_view path) const;

  // Changes whenever any object gains or loses a component or a child, gets
  // another parent or is switched on or off: what was found by searching a
  // hierarchy still holds while it stays the same. Never 0.
  static uint64_t HierarchyVersion();

  Scene* scene() const { return scene_; }
  const std::shared_ptr<Life>& LifeToken() const { return life_; }
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class SceneManager;
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  static bool IsDead(const Component& c);
  static void HierarchyChanged();
  void Attach(std::unique_ptr<Component> c, unsigned char frameHooks);
  void PropagateActivation(bool nowActive);
  void MoveToScene(Scene* scene);

  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
  bool activeSelf_ = true;
  bool destroyPending_ = false;
};

// Destroys at the end of this frame (or after `delay` seconds of game time).
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);
// Keeps an object (a root) alive across single scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
