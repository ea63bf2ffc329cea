/*
 * Holds the root objects through owning pointers and hands that ownership in and out, so a root
 * can change scenes without being destroyed.
 */
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

GameObject& Scene::CreateObject(std::string name) {
  roots_.push_back(std::make_unique<GameObject>(std::move(name), this));
  return *roots_.back();
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(),
                         [&](const std::unique_ptr<GameObject>& r) { return r.get() == root; });
  // Null tells the caller that the object is no root here; the list is unchanged.
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  roots_.erase(it);
  return out;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
  roots_.push_back(std::move(root));
}

}  // namespace engine
