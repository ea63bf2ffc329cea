#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

struct BuildEntry {
  std::string name;
  SceneBuilder build;
};

enum class LoadSceneMode { Single, Additive };

// The build list and the loaded scenes. Objects kept with DontDestroyOnLoad
// live in a scene of their own that no single load unloads; it is searched by
// the finds but not listed among the loaded scenes.
class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void SetBuildList(std::vector<BuildEntry> list) { buildList_ = std::move(list); }
  const std::vector<BuildEntry>& BuildList() const { return buildList_; }
  int BuildIndexOf(std::string_view name) const;

  // Synchronous loads. Called during a frame they happen at its end, so no
  // running component sees its own scene vanish; outside a frame at once.
  bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Asynchronous loads: null (and a logged error) for an unknown scene.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  // An empty scene, not from the build list (tests and tools).
  Scene& CreateScene(std::string name);

  Scene* ActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(std::string_view name) const;
  std::vector<Scene*> LoadedScenes() const;
  Scene& PersistentScene() { return *persistent_; }
  void KeepAcrossLoads(GameObject& object);

  // Finds over every loaded scene, persistent objects included.
  GameObject* Find(std::string_view name) const;     // active objects only
  GameObject* FindAny(std::string_view name) const;  // active or not
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;

  // Frames an asynchronous load spends below 0.9 before it can switch in.
  int asyncLoadFrames = 3;

  // Engine frame hooks.
  void AdvanceAsyncLoads();
  void RunPendingLoads();
  void UnloadAll();

 private:
  struct PendingLoad {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    int framesLeft;
    bool unload = false;
    std::string unloadName;
  };
  int ResolveIndex(std::string_view name) const;
  void DoLoad(int buildIndex, LoadSceneMode mode);
  void DoUnload(Scene* scene);

  std::vector<BuildEntry> buildList_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<PendingLoad> async_;
  std::vector<std::pair<int, LoadSceneMode>> deferred_;
};

}  // namespace engine
