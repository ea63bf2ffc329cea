/*
 * Defines a scene as a name, a build index and the root objects it owns. Outside code can create
 * and read roots, while moving them between scenes is left to the friend classes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }

  GameObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class SceneManager;
  std::unique_ptr<GameObject> TakeRoot(GameObject* root);
  void AdoptRoot(std::unique_ptr<GameObject> root);

  std::string name_;
  // Scenes that do not come from the build list carry -1.
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
